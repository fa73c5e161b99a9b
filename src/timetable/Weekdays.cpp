/*
 * Turns dates and weekday numbers into the Russian names and texts the timetable uses, and reads
 * the file-name date format back. Weekday numbers follow QDate::dayOfWeek, Monday = 1 to Sunday =
 * 7. The nominative names serve as weekday titles and the accusative ones as "on <day>" forms. The
 * short "dd.MM.yyyy" format both names and parses the files, so DateShort and parseDateShort are
 * inverse for valid dates.
 */
#include "timetable/Weekdays.h"

#include <array>

namespace kranvel {

namespace {

// Monday first, as QDate::dayOfWeek counts Monday = 1 ... Sunday = 7.
const std::array<QString, 7> &nominative() {
    static const std::array<QString, 7> names{
        QStringLiteral("Понедельник"), QStringLiteral("Вторник"), QStringLiteral("Среда"),
        QStringLiteral("Четверг"),     QStringLiteral("Пятница"), QStringLiteral("Суббота"),
        QStringLiteral("Воскресенье"),
    };
    return names;
}

const std::array<QString, 7> &accusative() {
    // These are the forms used after a preposition, in lower case.
    static const std::array<QString, 7> names{
        QStringLiteral("понедельник"), QStringLiteral("вторник"), QStringLiteral("среду"),
        QStringLiteral("четверг"),     QStringLiteral("пятницу"), QStringLiteral("субботу"),
        QStringLiteral("воскресенье"),
    };
    return names;
}

const QString &shortDateFormat() {
    static const QString format = QStringLiteral("dd.MM.yyyy");
    return format;
}

} // namespace

QString day(const QDate &date) {
    return daySet(date.dayOfWeek());
}

QString day2(const QDate &date) {
    return daySet2(date.dayOfWeek()); // 0 for an invalid date
}

QString daySet(int num) {
    // Any number outside 1..7, including 0 from an invalid date, gives an empty text.
    return num >= 1 && num <= 7 ? nominative().at(num - 1) : QString();
}

QString daySet2(int num) {
    return num >= 1 && num <= 7 ? accusative().at(num - 1) : QString();
}

int NumDnya(const QString &name) {
    const std::array<QString, 7> &names = nominative();
    for (int k = 0; k < 7; ++k) {
        // Only the exact nominative spelling matches, case included, so an accusative or
        // lower-case name gives 0.
        if (names.at(k) == name)
            return k + 1;
    }
    return 0;
}

QString DateShort(const QDate &date) {
    // An invalid date gives an empty text.
    return date.toString(shortDateFormat());
}

QString DataSlov(const QDate &date) {
    static const std::array<QString, 12> months{
        QStringLiteral("января"),  QStringLiteral("февраля"), QStringLiteral("марта"),
        QStringLiteral("апреля"),  QStringLiteral("мая"),     QStringLiteral("июня"),
        QStringLiteral("июля"),    QStringLiteral("августа"), QStringLiteral("сентября"),
        QStringLiteral("октября"), QStringLiteral("ноября"),  QStringLiteral("декабря"),
    };
    // This check keeps the month index below in range; a valid month 1..12 reads entry 0..11.
    if (!date.isValid())
        return QString();
    // The day has no leading zero and the year is padded to four digits. For example day 5 of
    // month 3 reads "5 марта …", and year 987 reads "0987".
    return QStringLiteral("%1 %2 %3 года")
        .arg(date.day())
        .arg(months.at(date.month() - 1))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate parseDateShort(const QString &text) {
    // The format needs two-digit day and month, so a name such as "1.2.2024" gives an invalid
    // date.
    return QDate::fromString(text, shortDateFormat());
}

} // namespace kranvel
