/*
 * Checks ClashScan::find on small days built from teacher text per cell. Each data row gives the
 * rows of teachers, the cells to lock, the last row passed to the limits as cbox12, the order and
 * choice passed to find, and the cell expected back. The test builds a DaySnapshot with
 * dayOfTeachers and marks the locked cells. It then derives DayItems and ArrangeLimits from it and
 * asks a ClashScan for a clash in the initial day.
 */
#include "DayFixture.h"

#include "arrange/ClashScan.h"
#include "arrange/DayItems.h"

#include <QPoint>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestClashScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void find_data();
    void find();
};

// In the first two rows, with no locks and order 1, choice 1 reports the right-hand lesson of the
// pair, (1, 2), and choice 2 the left-hand one, (1, 1). In every locked row below, the expected
// cell is never a locked one.
void TestClashScan::find_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QPoint>>("locks"); // (row, column)
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QPoint>("moved"); // (ii, jj); (0, 0) when nothing is found

    using Rows = QList<QStringList>;
    using Locks = QList<QPoint>;
    const Rows pair{{"A", "A"}};
    QTest::newRow("right-hand lesson") << pair << Locks{} << 1 << 1 << 1 << QPoint(1, 2);
    QTest::newRow("left-hand lesson") << pair << Locks{} << 1 << 1 << 2 << QPoint(1, 1);
    QTest::newRow("locked partner: the left one moves")
        << pair << Locks{{1, 2}} << 1 << 2 << 1 << QPoint(1, 1);
    QTest::newRow("locked start: its partner moves")
        << pair << Locks{{1, 1}} << 1 << 1 << 2 << QPoint(1, 2);
    QTest::newRow("locked start, columns backward")
        << pair << Locks{{1, 1}} << 1 << 3 << 2 << QPoint(1, 2);
    QTest::newRow("two locked lessons left alone")
        << pair << Locks{{1, 1}, {1, 2}} << 1 << 1 << 1 << QPoint(0, 0);
    QTest::newRow("two locked, then an unlocked one")
        << Rows{{"A", "A", "A"}} << Locks{{1, 1}, {1, 2}} << 1 << 1 << 2 << QPoint(1, 3);
    QTest::newRow("locked start, past a locked partner to an unlocked one")
        << Rows{{"A", "AB", "A"}} << Locks{{1, 1}, {1, 2}} << 1 << 1 << 1 << QPoint(1, 3);
    QTest::newRow("locked start, past a locked partner, columns backward")
        << Rows{{"A", "C", "AB", "A"}} << Locks{{1, 1}, {1, 3}} << 1 << 3 << 2 << QPoint(1, 4);
    QTest::newRow("a name inside another text clashes")
        << Rows{{"A", "AB"}} << Locks{} << 1 << 1 << 1 << QPoint(1, 2);
    QTest::newRow("second name") << Rows{{"C, B", "", "B"}} << Locks{} << 1 << 1 << 2
                                 << QPoint(1, 1);
    QTest::newRow("looks right whatever the direction")
        << Rows{{"A", "B", "A"}} << Locks{} << 1 << 2 << 1 << QPoint(1, 3);
    QTest::newRow("columns forward: first start from the left")
        << Rows{{"A", "B", "B", "A"}} << Locks{} << 1 << 1 << 1 << QPoint(1, 4);
    QTest::newRow("columns backward: first start from the right")
        << Rows{{"A", "B", "B", "A"}} << Locks{} << 1 << 3 << 1 << QPoint(1, 3);
    const Rows twoRows{{"A", "A"}, {"B", "B"}};
    QTest::newRow("rows forward") << twoRows << Locks{} << 2 << 3 << 2 << QPoint(1, 1);
    QTest::newRow("rows backward") << twoRows << Locks{} << 2 << 4 << 2 << QPoint(2, 1);
    // lastRow 1 keeps the scan to row 1, where A and B differ, so the clash of C in row 2 is not
    // reported.
    QTest::newRow("rows after BotRigh unseen")
        << Rows{{"A", "B"}, {"C", "C"}} << Locks{} << 1 << 1 << 1 << QPoint(0, 0);
}

void TestClashScan::find() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QPoint>, locks);
    QFETCH(int, lastRow);
    QFETCH(int, order);
    QFETCH(int, choice);
    QFETCH(QPoint, moved);

    DaySnapshot start = dayOfTeachers(rows);
    for (const QPoint &p : locks)
        start.cell(p.x(), p.y()).style = StyleLocked;
    const DayItems items(start);
    ArrangeLimits::Choices choices;
    choices.cbox12 = lastRow;
    // Only cbox12 is set; the other choosers keep their defaults.
    const ArrangeLimits limits(start.rows(), start.columns(), choices);
    ClashScan scan(limits, items.teachers());

    const Clash clash = scan.find(items.initialDay(), order, choice);
    // QPoint::isNull is true only for (0, 0), so that expected point alone stands for no clash.
    QCOMPARE(clash.found, !moved.isNull());
    QCOMPARE(QPoint(clash.ii, clash.jj), moved);
}

QTEST_GUILESS_MAIN(TestClashScan)
#include "tst_clashscan.moc"
