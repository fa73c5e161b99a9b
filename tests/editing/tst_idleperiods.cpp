/*
 * Checks Okna, which counts a teacher's free lessons between lessons in the grid and puts a count
 * marker on the cell before the gap. placeTeachers puts lesson and teacher texts into cells, where
 * one cell may name two teachers. The data rows then list every marker expected, in row order,
 * together with the total Okna returns in mode 1. Further tests cover modes 0 and 2, the row
 * search of TeacherRows::Okna_poiskur, and KolUrUUchVDen's per-day lesson count for a teacher.
 */
#include "SchoolFixture.h"

#include "editing/IdlePeriods.h"
#include "editing/TeacherRows.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestIdlePeriods : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markersAndTotal_data();
    void markersAndTotal();
    void modesZeroAndTwo();
    void gapSearch();
    void lessonsOfATeacher();
};

// Puts teacher texts into the grid: "row,column:teacher text".
static void placeTeachers(SchoolFixture &school, const QStringList &placements) {
    // Each entry reads "row,column:teacher text". For example, "2,1:A, B" puts lesson "Урок" and
    // teacher "A, B" into cell (2, 1).
    for (const QString &placement : placements) {
        const qsizetype colon = placement.indexOf(QLatin1Char(':'));
        const QStringList at = placement.left(colon).split(QLatin1Char(','));
        GridCell &cell = school.cell(at.at(0).toInt(), at.at(1).toInt());
        cell.lesson = QStringLiteral("Урок");
        cell.teacher = placement.mid(colon + 1);
    }
}

void TestIdlePeriods::markersAndTotal_data() {
    QTest::addColumn<QStringList>("teachers");
    QTest::addColumn<QStringList>("markers"); // "row,column:count" of every shown marker
    QTest::addColumn<int>("total");

    // Worked example: A teaches lessons 1, 2 and 5, so lessons 3 and 4 are free. The marker lands
    // on (2, 2), the lesson before the gap, with count 2, and the total is 2.
    QTest::newRow("lessons 1, 2 and 5")
        << QStringList{"1,1:A", "2,2:A", "5,1:A"} << QStringList{"2,2:2"} << 2;
    // A's gap after lesson 2 is 1 and B's is 3, so the shared cell shows "1,3" and the total is 1
    // + 3 = 4.
    QTest::newRow("both teachers of a pair")
        << QStringList{"2,1:A, B", "4,2:A", "6,3:B"} << QStringList{"2,1:1,3"} << 4;
    QTest::newRow("second teacher only")
        << QStringList{"2,1:A, B", "3,2:A", "6,3:B"} << QStringList{"2,1:3"} << 3;
    QTest::newRow("first teacher only")
        << QStringList{"2,1:A, B", "4,2:A", "3,3:B"} << QStringList{"2,1:1"} << 1;
    // Each gap is counted once per teacher: 2 + 1 for A and 3 for B, which makes 6.
    QTest::newRow("totals of two teachers")
        << QStringList{"1,1:A", "4,2:A", "6,1:A", "1,2:B", "5,3:B"}
        << QStringList{"1,1:2", "1,2:3", "4,2:1"} << 6;
    // Both lesson-1 cells of A show the one free lesson before lesson 3, so the total comes to 2.
    QTest::newRow("clash counts twice")
        << QStringList{"1,1:A", "1,2:A", "3,3:A"} << QStringList{"1,1:1", "1,2:1"} << 2;
    QTest::newRow("same name twice in a pair")
        << QStringList{"1,1:A, A", "3,3:A"} << QStringList{"1,1:1,1"} << 2;
    // "AB" is not A, so A has no later lesson and nothing is counted.
    QTest::newRow("next name that contains it")
        << QStringList{"1,1:A", "3,2:AB"} << QStringList{} << 0;
    QTest::newRow("no gaps") << QStringList{"1,1:A", "2,2:A", "3,3:A"} << QStringList{} << 0;
}

void TestIdlePeriods::markersAndTotal() {
    QFETCH(QStringList, teachers);
    QFETCH(QStringList, markers);
    QFETCH(int, total);
    SchoolFixture school(8, {"5а", "5б", "5в"});
    placeTeachers(school, teachers);
    // A stale marker on a cell with no lesson must be cleared, because no expected marker lists
    // (7, 3).
    school.cell(7, 3).idleShown = true;
    school.cell(7, 3).idleCount = QStringLiteral("9");

    QCOMPARE(Okna(school.session, 1), total);
    QStringList shown;
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const GridCell &cell = school.cell(i, j);
            // A marker is shown exactly when it holds a count.
            QCOMPARE(cell.idleShown, !cell.idleCount.isEmpty());
            if (cell.idleShown)
                shown << QStringLiteral("%1,%2:%3").arg(i).arg(j).arg(cell.idleCount);
        }
    }
    QCOMPARE(shown, markers);
}

void TestIdlePeriods::modesZeroAndTwo() {
    // Teacher A gives lessons 2 and 4, the second one in a second-shift class starting at
    // lesson 3: the free lesson between the shifts is idle.
    SchoolFixture school(8, {"5а", "9а"});
    school.session.vt_sm_x = 1;
    school.session.vt_sm_y = 2;
    placeTeachers(school, {"2,1:A", "4,2:A"});

    // Mode 2 already returns the total of 1, but it does not show a marker that has no count yet.
    QCOMPARE(Okna(school.session, 2), 1);
    QVERIFY(!school.cell(2, 1).idleShown);

    // Mode 1 writes the count "1" on cell (2, 1); after that, mode 2 shows it.
    Okna(school.session, 1);
    QCOMPARE(school.cell(2, 1).idleCount, QStringLiteral("1"));
    QCOMPARE(Okna(school.session, 2), 1);
    QVERIFY(school.cell(2, 1).idleShown);

    // Mode 0 returns 0 and both hides and empties the marker.
    QCOMPARE(Okna(school.session, 0), 0);
    QVERIFY(!school.cell(2, 1).idleShown);
    QVERIFY(school.cell(2, 1).idleCount.isEmpty());
}

void TestIdlePeriods::gapSearch() {
    SchoolFixture school(8, {"5а", "5б"});
    // A has lessons in rows 2, 3 (as the second name of the pair) and 7; Б is in row 3 only.
    placeTeachers(school, {"2,1:A", "3,2:Б, A", "7,1:A"});
    const TeacherRows rows(school.session.grid);
    // The expected values follow the placements: from row 4, A's next lesson in row 7 gives 3;
    // from row 1, Б's lesson in row 3 gives 2. Row 3 holds A itself, and rows 8 and 9 have nothing
    // after them, so each gives -1.
    QCOMPARE(rows.Okna_poiskur(3, u"A"), -1);
    QCOMPARE(rows.Okna_poiskur(4, u"A"), 3);
    QCOMPARE(rows.Okna_poiskur(1, u"Б"), 2);
    QCOMPARE(rows.Okna_poiskur(8, u"A"), -1);
    QCOMPARE(rows.Okna_poiskur(9, u"A"), -1);
    QCOMPARE(rows.Okna_poiskur(1, u"В"), -1);
}

void TestIdlePeriods::lessonsOfATeacher() {
    SchoolFixture school(8, {"5а", "5б"});
    placeTeachers(school, {"1,1:Андреев", "2,1:Андреев, Борисов", "3,1:Борисов, Андреев",
                           "4,1:Андреев, Андреев", "5,1:Андреева", "6,1:Борисов"});
    QCOMPARE(KolUrUUchVDen(school.session, QStringLiteral("Андреев")), 4);
    QCOMPARE(KolUrUUchVDen(school.session, QStringLiteral("Борисов")), 3);
    QCOMPARE(KolUrUUchVDen(school.session, QStringLiteral("Андреева")), 1);
    QCOMPARE(KolUrUUchVDen(school.session, QString()), 0);
}

QTEST_GUILESS_MAIN(TestIdlePeriods)
#include "tst_idleperiods.moc"
