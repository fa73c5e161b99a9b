/*
 * Tests of the hours report, which counts how often each lesson appears per class over stored days
 * or over the template week. Each test builds a WorkspaceSchool, writes day files in Windows-1251
 * with the helpers below, then reads them through DatedHoursRun step by step or through datedHours
 * in one call. The result is a HoursTable with one row per lesson, a count per school class and a
 * list of skipped days. The tests cover date ranges, missing and damaged files, the one-time
 * conversion of the older '|' format, matching classes by shown name and the order of rows.
 */
#include "model/AllowedText.h"
#include "reports/DatedHoursRun.h"
#include "reports/HoursReport.h"
#include "timetable/WorkspaceSchool.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestHoursReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneDayInTheRange();
    void daysAddUpAndDaysWithoutFilesAreSilent();
    void olderFormatIsConvertedOnceAndCounted();
    void spacesAfterTheVersionKeepTheFile();
    void classesMatchedByShownName_data();
    void classesMatchedByShownName();
    void rowsInCodeUnitOrder();
    void damagedDayIsSkippedAndNamed_data();
    void damagedDayIsSkippedAndNamed();
    void endBeforeStartCountsNothing();
    void progressAfterEveryDate();
    void templateWeekCountsAllSevenDays();
};

namespace {

// Path of a day's file relative to the workspace, named after the date as dd.MM.yyyy.
QString dayFile(const QDate &date) {
    return QStringLiteral("r_data/") + date.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(".ini");
}

void writeFile(const WorkspaceSchool &school, const QDate &date, const QByteArray &bytes) {
    QFile file(school.ws.filePath(dayFile(date)));
    // The file is closed when it leaves scope, so the bytes are on disk before the report reads
    // them.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A stored day in the current format: lessons[r][c] is lesson r + 1 of file class c.
void writeDay(const WorkspaceSchool &school, const QDate &date, const QStringList &classes,
              const QList<QStringList> &lessons) {
    // The version line, then the lesson and class counts each ended by '#': three lessons of two
    // classes give 3#2#.
    QString text = QStringLiteral("ver.2.0\r\n%1#%2#\r\n").arg(lessons.size()).arg(classes.size());
    text += classes.join(QLatin1Char('#')) + QStringLiteral("#\r\n");
    // One line per lesson with its cells in file-class order, each followed by '#'; an empty
    // string is an empty cell.
    for (const QStringList &row : lessons)
        text += row.join(QLatin1Char('#')) + QStringLiteral("#\r\n");
    // After the lesson lines, one line of empty cells per lesson with one '#' per class; a blank
    // line ends the file.
    for (qsizetype r = 0; r < lessons.size(); ++r)
        text += QString(QStringLiteral("#")).repeated(classes.size()) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    // Day files are stored in Windows-1251, not UTF-8.
    writeFile(school, date, toWindows1251(text));
}

QByteArray fileBytes(const WorkspaceSchool &school, const QDate &date) {
    return school.fileBytes(dayFile(date));
}

// The table as texts, one line per row: "lesson:count,count,...".
QStringList lines(const HoursTable &table) {
    QStringList out;
    for (const HoursRow &row : table.rows()) {
        QStringList counts;
        for (const int n : row.counts)
            counts << QString::number(n);
        out << row.lesson + QLatin1Char(':') + counts.join(QLatin1Char(','));
    }
    return out;
}

// Every day of the tests is reached from this Monday with addDays.
const QDate Monday(2025, 3, 3);

} // namespace

void TestHoursReport::oneDayInTheRange() {
    WorkspaceSchool school({"5а", "5б"}, 6);
    writeDay(school, Monday, {"5а", "5б"},
             {{"Математика", "Физика"}, {"Физика", ""}, {"Математика", "Химия"}});
    // The next day's file lies outside the one-day range and must not be counted.
    writeDay(school, Monday.addDays(1), {"5а", "5б"}, {{"История", "История"}});

    DatedHoursRun run(school.session, school.ws.db(), Monday, Monday);
    // A start equal to the end is a range of one day.
    QCOMPARE(run.dayCount(), 1);
    QCOMPARE(run.date(), Monday);
    // step reads the current date and returns true while there was one to read; after the only day
    // the run is at its end.
    QVERIFY(run.step());
    QVERIFY(run.atEnd());
    const HoursTable table = run.finish();
    QCOMPARE(table.headerTexts(), (QStringList{"Предмет", "5а", "5б"}));
    // Математика is lesson 1 and lesson 3 of 5а, so 2; the empty cell of 5б's second lesson counts
    // for nothing.
    QCOMPARE(lines(table), (QStringList{"Математика:2,0", "Физика:1,1", "Химия:0,1"}));
    // rowTexts shows a zero count as an empty cell.
    QCOMPARE(table.rowTexts(0), (QStringList{"Математика", "2", ""}));
    QVERIFY(table.skipped().isEmpty());
}

void TestHoursReport::daysAddUpAndDaysWithoutFilesAreSilent() {
    WorkspaceSchool school({"5а", "5б"}, 6);
    writeDay(school, Monday, {"5а", "5б"}, {{"Математика", "Физика"}});
    // The Thursday adds Математика once to each class.
    writeDay(school, Monday.addDays(3), {"5а", "5б"}, {{"Математика", ""}, {"", "Математика"}});

    // The range has seven dates, five of them without a file; those are neither counted nor listed
    // as skipped.
    const HoursTable table = datedHours(school.session, school.ws.db(), Monday, Monday.addDays(6));
    // Математика: Monday 1 plus Thursday 1 for 5а, Thursday 1 for 5б.
    QCOMPARE(lines(table), (QStringList{"Математика:2,1", "Физика:0,1"}));
    QVERIFY(table.skipped().isEmpty());
}

void TestHoursReport::olderFormatIsConvertedOnceAndCounted() {
    WorkspaceSchool school({"5а", "5б"}, 6);
    // Two lesson lines with a row label, two room lines, the note and the end line.
    writeFile(school, Monday,
              toWindows1251(QStringLiteral("1|Математика|Физика|\r\n2|Химия| |\r\n12|14|\r\n"
                                           "|\r\nЗаметка|\r\n~end~\r\n")));
    // The second day is in the current format, so both formats add up in one run.
    writeDay(school, Monday.addDays(1), {"5а", "5б"}, {{"Математика", ""}});

    const HoursTable first = datedHours(school.session, school.ws.db(), Monday, Monday.addDays(1));
    // Математика 2 is the old Monday file plus Tuesday; the single space in the old file's second
    // row counts as no lesson.
    QCOMPARE(lines(first), (QStringList{"Математика:2,0", "Физика:0,1", "Химия:1,0"}));
    const QByteArray converted = fileBytes(school, Monday);
    // The file is rewritten as ver.2.0 with six lessons and two classes, though the old file held
    // only two lesson rows.
    QVERIFY(converted.startsWith("ver.2.0\r\n6#2#\r\n"));
    // The original bytes are kept under the same name with .old appended.
    QVERIFY(school.fileBytes(dayFile(Monday) + ".old").startsWith("1|"));

    // From now on the file is in the current format and stays as it is.
    const HoursTable second = datedHours(school.session, school.ws.db(), Monday, Monday.addDays(1));
    QCOMPARE(lines(second), lines(first));
    // The second run leaves the converted bytes exactly as they were.
    QCOMPARE(fileBytes(school, Monday), converted);
}

void TestHoursReport::spacesAfterTheVersionKeepTheFile() {
    WorkspaceSchool school({"5а", "5б"}, 6);
    const QByteArray bytes = toWindows1251(
        QStringLiteral("ver.2.0  \r\n1#2#\r\n5а#5б#\r\nМатематика#Физика#\r\n##\r\n\r\n"));
    writeFile(school, Monday, bytes);
    const HoursTable table = datedHours(school.session, school.ws.db(), Monday, Monday);
    QCOMPARE(lines(table), (QStringList{"Математика:1,0", "Физика:0,1"}));
    // The bytes are unchanged: the file is read in the current format, not converted.
    QCOMPARE(fileBytes(school, Monday), bytes);
}

void TestHoursReport::classesMatchedByShownName_data() {
    QTest::addColumn<QStringList>("fileClasses");
    QTest::addColumn<QStringList>("schoolClasses");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QStringList>("expected");
    // The file's lessons are "Л1" in its first column, "Л2" in its second, and so on.
    QTest::newRow("deleted and added class")
        << QStringList{"5а", "7в"} << QStringList{"5а", "5б"} << false << QStringList{"Л1:1,0"};
    QTest::newRow("reordered classes") << QStringList{"5а", "5б"} << QStringList{"5б", "5а"}
                                       << false << QStringList{"Л1:0,1", "Л2:1,0"};
    QTest::newRow("letter case only, lower case shown")
        << QStringList{"5А", "5б"} << QStringList{"5а", "5Б"} << false
        << QStringList{"Л1:1,0", "Л2:0,1"};
    QTest::newRow("letter case only, capitals shown")
        << QStringList{"5А", "5б"} << QStringList{"5а", "5Б"} << true
        << QStringList{"Л1:1,0", "Л2:0,1"};
    // Both file columns show as 5а; only the first one's Л1 is counted, and Л2 appears nowhere.
    QTest::newRow("two file columns of one name: the first counts")
        << QStringList{"5а", "5А"} << QStringList{"5а"} << false << QStringList{"Л1:1"};
}

void TestHoursReport::classesMatchedByShownName() {
    QFETCH(QStringList, fileClasses);
    QFETCH(QStringList, schoolClasses);
    QFETCH(bool, capitals);
    QFETCH(QStringList, expected);
    WorkspaceSchool school(schoolClasses, 6);
    // capitalClassLetters decides whether class names are shown in capitals or small letters, and
    // matching goes by that shown form.
    school.session.settings.capitalClassLetters = capitals;
    QStringList row;
    for (int c = 1; c <= fileClasses.size(); ++c)
        row << QStringLiteral("Л%1").arg(c);
    writeDay(school, Monday, fileClasses, {row});

    const HoursTable table = datedHours(school.session, school.ws.db(), Monday, Monday);
    QCOMPARE(lines(table), expected);
    QStringList shown;
    for (const QString &name : schoolClasses)
        shown << (capitals ? name.toUpper() : name.toLower());
    QCOMPARE(table.classes(), shown);
}

void TestHoursReport::rowsInCodeUnitOrder() {
    WorkspaceSchool school({"5а"}, 8);
    writeDay(school, Monday, {"5а"},
             {{"физика"}, {"Физика"}, {"Физ-ра"}, {"Ф"}, {"Art"}, {"Ёлка"}, {"История"}, {"я"}});
    const HoursTable table = datedHours(school.session, school.ws.db(), Monday, Monday);
    // физика and Физика stay two rows, so lesson names are compared with their letter case kept.
    QStringList order;
    for (const HoursRow &row : table.rows())
        order << row.lesson;
    // Latin before Cyrillic, "Ё" (U+0401) before "А"..."я", capitals before small letters, a
    // text before the longer texts it begins.
    QCOMPARE(order,
             (QStringList{"Art", "Ёлка", "История", "Ф", "Физ-ра", "Физика", "физика", "я"}));
}

void TestHoursReport::damagedDayIsSkippedAndNamed_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    QTest::newRow("second line without numbers")
        << QByteArray("ver.2.0\r\nшесть#два#\r\n5а#\r\nМатематика#\r\n") << false;
    QTest::newRow("first line in neither format")
        << QByteArray("ver.2.O\r\n6#1#\r\n5а#\r\nМатематика#\r\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    // A folder at the file's path cannot be read as a file.
    QTest::newRow("a folder of the file's name") << QByteArray() << true;
}

void TestHoursReport::damagedDayIsSkippedAndNamed() {
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    WorkspaceSchool school({"5а"}, 6);
    writeDay(school, Monday, {"5а"}, {{"Математика"}});
    const QDate damaged = Monday.addDays(1);
    // mkpath creates the folder with the day file's name, r_data included.
    if (directory)
        QVERIFY(QDir(school.ws.path()).mkpath(dayFile(damaged)));
    else
        writeFile(school, damaged, toWindows1251(QString::fromUtf8(content)));
    writeDay(school, Monday.addDays(2), {"5а"}, {{"Математика"}});

    const HoursTable table = datedHours(school.session, school.ws.db(), Monday, Monday.addDays(2));
    // Monday and Wednesday still count; the damaged Tuesday adds nothing.
    QCOMPARE(lines(table), QStringList{"Математика:2"});
    QCOMPARE(table.skipped().size(), 1);
    // The damaged date alone is listed, with a non-empty reason.
    QCOMPARE(table.skipped().first().date, damaged);
    QVERIFY(!table.skipped().first().reason.isEmpty());
    // A damaged file is not rewritten as if it were an older one.
    if (!directory)
        QCOMPARE(fileBytes(school, damaged), toWindows1251(QString::fromUtf8(content)));
}

void TestHoursReport::endBeforeStartCountsNothing() {
    WorkspaceSchool school({"5а"}, 6);
    writeDay(school, Monday, {"5а"}, {{"Математика"}});
    // The end lies one day before the start.
    DatedHoursRun run(school.session, school.ws.db(), Monday, Monday.addDays(-1));
    QCOMPARE(run.dayCount(), 0);
    QVERIFY(run.atEnd());
    // step returns false when no date is left.
    QVERIFY(!run.step());
    QVERIFY(run.finish().rows().isEmpty());
}

void TestHoursReport::progressAfterEveryDate() {
    WorkspaceSchool school({"5а"}, 6);
    writeDay(school, Monday.addDays(1), {"5а"}, {{"Математика"}});
    QList<QPair<int, int>> calls;
    datedHours(school.session, school.ws.db(), Monday, Monday.addDays(3),
               [&calls](int done, int total) {
                   calls.append({done, total});
               });
    // One call per date, the three without files included, with done counting up to the total of
    // 4.
    QCOMPARE(calls, (QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

void TestHoursReport::templateWeekCountsAllSevenDays() {
    WorkspaceSchool school({"5а", "5б"}, 6);
    // The template week is Setka[day], days 1 to 7; in SetkaMasUr the second index picks the
    // class, 1 for 5а and 2 for 5б.
    TSetka &setka = school.session.Setka;
    setka[1].SetkaMasUr[1][1] = QStringLiteral("Математика");
    setka[3].SetkaMasUr[2][1] = QStringLiteral("Математика");
    setka[6].SetkaMasUr[6][2] = QStringLiteral("Физика");
    // Day 7 counts too, giving Математика 3 in 5а and Физика 2 in 5б.
    setka[7].SetkaMasUr[1][1] = QStringLiteral("Математика");
    setka[7].SetkaMasUr[1][2] = QStringLiteral("Физика");
    const HoursTable table = templateWeekHours(school.session);
    QCOMPARE(table.headerTexts(), (QStringList{"Предмет", "5а", "5б"}));
    QCOMPARE(lines(table), (QStringList{"Математика:3,0", "Физика:0,2"}));
}

QTEST_GUILESS_MAIN(TestHoursReport)
#include "tst_hoursreport.moc"
