/*
 * Tests DayFindings::collect, which reads a day's grid into teacher clashes, room clashes, lesson
 * and idle counts per teacher, and lessons with no teacher. The helpers turn cell texts into grid
 * cells, and turn the findings and the grid marks into strings and sets. The data rows can then
 * check both the lists and the marks collect leaves on the grid.
 */
#include "SchoolFixture.h"

#include "editing/DayFindings.h"
#include "model/GridCells.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestDayFindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clashesAreWhatTheGridMarks_data();
    void clashesAreWhatTheGridMarks();
    void teachersLessonsAndIdle();
};

namespace {

// Fills cells given as "row,column|teacher text|room".
void place(SchoolFixture &school, const QStringList &cells) {
    // Each cell gets the lesson Урок so that it counts as a lesson cell; its teacher text may name
    // several teachers joined by ", ".
    for (const QString &text : cells) {
        const QStringList parts = text.split(QLatin1Char('|'));
        const QStringList at = parts.at(0).split(QLatin1Char(','));
        GridCell &cell = school.cell(at.at(0).toInt(), at.at(1).toInt());
        cell.lesson = QStringLiteral("Урок");
        cell.teacher = parts.at(1);
        cell.room = parts.at(2);
    }
}

// "row:name:column,column".
template <typename Entry, typename Name>
QStringList describe(const QList<Entry> &entries, Name name) {
    QStringList texts;
    for (const Entry &entry : entries) {
        QStringList columns;
        for (const int column : entry.columns)
            columns << QString::number(column);
        // Columns are joined in the order the entry holds them, so the expected texts such as
        // "1:A:1,2,3" also check that order.
        texts << QStringLiteral("%1:%2:%3").arg(entry.row).arg(name(entry), columns.join(','));
    }
    return texts;
}

// "row,column" of every cell the predicate holds for.
template <typename Predicate>
QSet<QString> cellsWhere(const DayGrid &grid, Predicate predicate) {
    QSet<QString> cells;
    forEachLessonCell(grid, [&](int i, int j, const GridCell &cell) {
        if (predicate(cell))
            cells << QStringLiteral("%1,%2").arg(i).arg(j);
    });
    return cells;
}

template <typename Entry>
QSet<QString> cellsOf(const QList<Entry> &entries) {
    QSet<QString> cells;
    for (const Entry &entry : entries) {
        for (const int column : entry.columns)
            cells << QStringLiteral("%1,%2").arg(entry.row).arg(column);
    }
    return cells;
}

} // namespace

// Each expected entry reads "row:name:columns", listed by row.
void TestDayFindings::clashesAreWhatTheGridMarks_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("teacherClashes");
    QTest::addColumn<QStringList>("roomClashes");

    QTest::newRow("one teacher in two classes")
        << QStringList{"2,1|A|", "2,3|A|", "3,2|A|"} << QStringList{"2:A:1,3"} << QStringList{};
    // Cells given out of column order still come out as one entry with columns 1,2,3.
    QTest::newRow("three classes, one entry")
        << QStringList{"1,3|A|", "1,1|A|", "1,2|A|"} << QStringList{"1:A:1,2,3"} << QStringList{};
    // Each teacher of a pair cell is checked, and only B appears twice in row 4.
    QTest::newRow("the second teacher of a pair")
        << QStringList{"4,1|A, B|", "4,2|B|"} << QStringList{"4:B:1,2"} << QStringList{};
    // Where one name begins the other, the test expects one clash under the shorter name covering
    // both cells.
    QTest::newRow("a name inside another name") << QStringList{"1,1|Иванов|", "1,2|Иванова|"}
                                                << QStringList{"1:Иванов:1,2"} << QStringList{};
    QTest::newRow("two teachers, two rows") << QStringList{"1,1|B|", "1,2|B|", "3,1|A|", "3,3|A|"}
                                            << QStringList{"1:B:1,2", "3:A:1,3"} << QStringList{};
    // A cell can hold two rooms joined by a backslash: 12 clashes in columns 1 and 2 and 14 in 2
    // and 3, giving two entries in one row.
    QTest::newRow("rooms alone and in pairs")
        << QStringList{"1,1||12", "1,2||12\\14", "1,3||14"} << QStringList{}
        << QStringList{"1:12:1,2", "1:14:2,3"};
    QTest::newRow("one room twice in a cell")
        << QStringList{"2,1||7/7", "2,3||9"} << QStringList{} << QStringList{"2:7:1,3"};
    // A teacher or room repeated in different rows is no clash.
    QTest::newRow("no clash") << QStringList{"1,1|A|12", "1,2|B|14", "2,1|B|12"} << QStringList{}
                              << QStringList{};
}

void TestDayFindings::clashesAreWhatTheGridMarks() {
    QFETCH(QStringList, cells);
    QFETCH(QStringList, teacherClashes);
    QFETCH(QStringList, roomClashes);
    SchoolFixture school(6, {"5а", "5б", "6а"});
    // The teachers are registered with no subjects and one colour each; place then writes their
    // names straight into the cells.
    school.teacher(QStringLiteral("A"), 1, {});
    school.teacher(QStringLiteral("B"), 2, {});
    school.teacher(QStringLiteral("Иванов"), 3, {});
    school.teacher(QStringLiteral("Иванова"), 4, {});
    place(school, cells);
    school.session.displayMode = DisplayMode::None;

    const DayFindings findings = DayFindings::collect(school.session);
    QCOMPARE(describe(findings.teacherClashes, [](const auto &e) { return e.teacher; }),
             teacherClashes);
    QCOMPARE(describe(findings.roomClashes, [](const auto &e) { return e.room; }), roomClashes);
    QCOMPARE(findings.hasClash(), !teacherClashes.isEmpty() || !roomClashes.isEmpty());

    // The lists name exactly the cells the grid shows marked.
    const DayGrid &grid = school.session.grid;
    // Teacher clash cells carry a white lessonColor and room clash cells a red roomColor, and no
    // other cell may carry these marks.
    QCOMPARE(cellsOf(findings.teacherClashes),
             cellsWhere(grid, [](const GridCell &c) { return c.lessonColor == colors::White; }));
    QCOMPARE(cellsOf(findings.roomClashes),
             cellsWhere(grid, [](const GridCell &c) { return c.roomColor == colors::Red; }));
}

void TestDayFindings::teachersLessonsAndIdle() {
    SchoolFixture school(6, {"5а", "5б", "6а"});
    // Б: lessons 1, 2 and 5 (idle 2); А: lessons 1 and 3, one of them with В (idle 1);
    // В: one lesson without idle; a lesson without a teacher in 6а.
    place(school, {"1,1|Б|", "2,2|Б|", "5,3|Б|", "1,2|А|", "3,1|А, В|"});
    // A lesson with no teacher text, which collect lists in withoutTeacher.
    school.cell(4, 3).lesson = QStringLiteral("Химия");

    const DayFindings findings = DayFindings::collect(school.session);
    QStringList teachers;
    int sum = 0;
    for (const DayFindings::TeacherDay &teacher : findings.teachers) {
        teachers
            << QStringLiteral("%1 %2 %3").arg(teacher.name).arg(teacher.lessons).arg(teacher.idle);
        sum += teacher.idle;
    }
    // Teachers come sorted by name, each with their lessons and idle periods; Б at 1, 2 and 5
    // leaves 3 and 4 idle.
    QCOMPARE(teachers, (QStringList{"А 2 1", "Б 3 2", "В 1 0"}));
    // idleTotal is the sum of the per-teacher idle counts, 1 + 2 + 0.
    QCOMPARE(findings.idleTotal, 3);
    QCOMPARE(sum, findings.idleTotal);
    QCOMPARE(findings.withoutTeacher.size(), 1);
    QCOMPARE(findings.withoutTeacher.first().row, 4);
    QCOMPARE(findings.withoutTeacher.first().column, 3);
    QCOMPARE(findings.withoutTeacher.first().lesson, QStringLiteral("Химия"));
}

QTEST_GUILESS_MAIN(TestDayFindings)
#include "tst_dayfindings.moc"
