/*
 * Checks the weekday and date wording helpers with Qt Test's data-driven rows, where each _data
 * slot fills a table and its twin fetches one row per run. Names and numbers 1 (Monday) to 7
 * (Sunday) are tested as round trips, short dates under several default locales, and long dates
 * with the month in words.
 */
#include "timetable/Weekdays.h"

#include <QLocale>
#include <QTest>

using namespace kranvel;

class TestWeekdays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesOfADate_data();
    void namesOfADate();
    void weekdayNumbers();
    void shortDateIgnoresTheLocale_data();
    void shortDateIgnoresTheLocale();
    void dateInWords_data();
    void dateInWords();
};

void TestWeekdays::namesOfADate_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("nominative");
    QTest::addColumn<QString>("accusative");
    QTest::addColumn<int>("number");
    QTest::newRow("Monday") << QDate(2025, 3, 10) << "Понедельник"
                            << "понедельник" << 1;
    QTest::newRow("Wednesday") << QDate(2025, 3, 12) << "Среда"
                               << "среду" << 3;
    QTest::newRow("Friday") << QDate(2025, 3, 14) << "Пятница"
                            << "пятницу" << 5;
    QTest::newRow("Saturday") << QDate(2025, 3, 15) << "Суббота"
                              << "субботу" << 6;
    QTest::newRow("Sunday") << QDate(2025, 3, 16) << "Воскресенье"
                            << "воскресенье" << 7;
}

void TestWeekdays::namesOfADate() {
    QFETCH(QDate, date);
    QFETCH(QString, nominative);
    QFETCH(QString, accusative);
    QFETCH(int, number);
    QCOMPARE(day(date), nominative);
    QCOMPARE(day2(date), accusative);
    // NumDnya accepts the capitalised form that day returns, and daySet maps the number back to
    // the same text, so the two undo each other for every weekday.
    QCOMPARE(NumDnya(day(date)), number);
    QCOMPARE(daySet(number), nominative);
}

void TestWeekdays::weekdayNumbers() {
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(NumDnya(daySet(n)), n);
    QCOMPARE(daySet(1), QStringLiteral("Понедельник"));
    QCOMPARE(daySet(7), QStringLiteral("Воскресенье"));
    // Matching is case-sensitive: the lower-case name gives 0 rather than 3, so 0 marks a name
    // that is not recognised.
    QCOMPARE(NumDnya(QStringLiteral("среда")), 0);
}

void TestWeekdays::shortDateIgnoresTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Russian") << "ru_RU";
    QTest::newRow("American") << "en_US";
    QTest::newRow("German") << "de_DE";
}

void TestWeekdays::shortDateIgnoresTheLocale() {
    QFETCH(QString, locale);
    // The default locale is saved and put back before any QCOMPARE, because a failing comparison
    // returns from the slot and would leave the changed locale in place for later rows and tests.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString text = DateShort(QDate(2025, 3, 5));
    const QDate back = parseDateShort(QStringLiteral("05.03.2025"));
    // Only the dd.MM.yyyy form is read, so an American-style date gives an invalid QDate whatever
    // the locale.
    const QDate none = parseDateShort(QStringLiteral("3/5/25"));
    QLocale::setDefault(before);
    QCOMPARE(text, QStringLiteral("05.03.2025"));
    QCOMPARE(back, QDate(2025, 3, 5));
    QVERIFY(!none.isValid());
}

void TestWeekdays::dateInWords_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("words");
    QTest::newRow("first of January") << QDate(2026, 1, 1) << QStringLiteral("1 января 2026 года");
    QTest::newRow("last of the year")
        << QDate(2025, 12, 31) << QStringLiteral("31 декабря 2025 года");
    // The day has no leading zero and the month is lower case: 9 May 2025 gives "9 мая 2025 года".
    QTest::newRow("May") << QDate(2025, 5, 9) << QStringLiteral("9 мая 2025 года");
    QTest::newRow("September") << QDate(2025, 9, 1) << QStringLiteral("1 сентября 2025 года");
}

void TestWeekdays::dateInWords() {
    QFETCH(QDate, date);
    QFETCH(QString, words);
    QCOMPARE(DataSlov(date), words);
}

QTEST_GUILESS_MAIN(TestWeekdays)
#include "tst_weekdays.moc"
