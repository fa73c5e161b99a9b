#include "timetable/Weekdays.h"

#include <array>

namespace kranvel {

namespace {

// Sunday first, as the weekday of a date is counted Sunday = 1 ... Saturday = 7.
const std::array<QString, 7> &accusativeSundayFirst() {
    static const std::array<QString, 7> names{
        QStringLiteral("воскресенье"), QStringLiteral("понедельник"), QStringLiteral("вторник"),
        QStringLiteral("среду"),       QStringLiteral("четверг"),     QStringLiteral("пятницу"),
        QStringLiteral("субботу"),
    };
    return names;
}

const std::array<QString, 7> &nominativeSundayFirst() {
    static const std::array<QString, 7> names{
        QStringLiteral("Воскресенье"), QStringLiteral("Понедельник"), QStringLiteral("Вторник"),
        QStringLiteral("Среда"),       QStringLiteral("Четверг"),     QStringLiteral("Пятница"),
        QStringLiteral("Суббота"),
    };
    return names;
}

const std::array<QString, 7> &nominativeMondayFirst() {
    static const std::array<QString, 7> names{
        QStringLiteral("Понедельник"), QStringLiteral("Вторник"), QStringLiteral("Среда"),
        QStringLiteral("Четверг"),     QStringLiteral("Пятница"), QStringLiteral("Суббота"),
        QStringLiteral("Воскресенье"),
    };
    return names;
}

// 0 for Sunday ... 6 for Saturday.
int sundayFirstIndex(const QDate &date) {
    return date.dayOfWeek() % 7;
}

const QString &shortDateFormat() {
    static const QString format = QStringLiteral("dd.MM.yyyy");
    return format;
}

} // namespace

QString day(const QDate &date) {
    return date.isValid() ? nominativeSundayFirst().at(sundayFirstIndex(date)) : QString();
}

QString day2(const QDate &date) {
    return date.isValid() ? accusativeSundayFirst().at(sundayFirstIndex(date)) : QString();
}

QString daySet(int num) {
    return num >= 1 && num <= 7 ? nominativeMondayFirst().at(num - 1) : QString();
}

int NumDnya(const QString &name) {
    const std::array<QString, 7> &names = nominativeMondayFirst();
    for (int k = 0; k < 7; ++k) {
        if (names.at(k) == name)
            return k + 1;
    }
    return 0;
}

QString DateShort(const QDate &date) {
    return date.toString(shortDateFormat());
}

QDate parseDateShort(const QString &text) {
    return QDate::fromString(text, shortDateFormat());
}

} // namespace kranvel
