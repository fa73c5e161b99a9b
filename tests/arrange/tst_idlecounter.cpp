/*
 * Checks that IdleCounter::total adds up, over all teachers, the empty rows between each teacher's
 * lessons on a six-row, two-class day. Each data row places lessons by row, class column and
 * teacher text, and gives the expected total.
 */
#include "arrange/DayItems.h"
#include "arrange/IdleCounter.h"

#include <QTest>

using namespace kranvel;

namespace {

// One lesson: its row, its class column and its teacher text.
struct Placed {
    int row;
    int column;
    QString teacher;
};

} // namespace

class TestIdleCounter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void total_data();
    void total();
};

void TestIdleCounter::total_data() {
    QTest::addColumn<QList<Placed>>("lessons");
    QTest::addColumn<int>("expected");

    QTest::newRow("lessons 1, 2 and 5")
        << QList<Placed>{{1, 1, "A"}, {2, 2, "A"}, {5, 1, "A"}} << 2;
    // A teaches rows 1, 4 and 6, leaving rows 2, 3 and 5 (3), and B rows 2 and 6, leaving rows 3
    // to 5 (3): 6 in all.
    QTest::newRow("gaps 2 and 1 of A, 3 of B")
        << QList<Placed>{{1, 1, "A"}, {4, 2, "A"}, {6, 1, "A"}, {2, 1, "B"}, {6, 2, "B"}} << 6;
    QTest::newRow("both teachers of a lesson")
        << QList<Placed>{{1, 1, "A, B"}, {3, 2, "A"}, {5, 1, "B"}} << 4;
    // A is in both classes in row 1 and again in row 3, and the single empty row 2 adds 2, not 1.
    QTest::newRow("a clash row counts twice")
        << QList<Placed>{{1, 1, "A"}, {1, 2, "A"}, {3, 1, "A"}} << 2;
    QTest::newRow("names compared exactly") << QList<Placed>{{1, 1, "A"}, {3, 2, "AB"}} << 0;
    QTest::newRow("next lesson follows at once") << QList<Placed>{{2, 1, "A"}, {3, 2, "A"}} << 0;
    QTest::newRow("no lessons") << QList<Placed>{} << 0;
}

void TestIdleCounter::total() {
    QFETCH(QList<Placed>, lessons);
    QFETCH(int, expected);
    DaySnapshot start(6, 2);
    for (const Placed &p : lessons) {
        // Every placed cell gets the same lesson text, so only the teacher text tells the lessons
        // apart.
        start.cell(p.row, p.column).lesson = QStringLiteral("L");
        start.cell(p.row, p.column).teacher = p.teacher;
    }
    const DayItems items(start);
    IdleCounter counter(items.teachers());
    QCOMPARE(counter.total(items.initialDay()), expected);
    // The counter keeps nothing from one count to the next.
    QCOMPARE(counter.total(items.initialDay()), expected);
}

QTEST_GUILESS_MAIN(TestIdleCounter)
#include "tst_idlecounter.moc"
