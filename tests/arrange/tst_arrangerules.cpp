/*
 * Checks the arrangement rules one at a time on small hand-built days. It covers whether a class
 * column is compact within its allowed rows, whether any teacher is in two classes in one row,
 * which rows a teacher's lesson may go to, and how class columns are packed up or down. Each test
 * builds a Rig, so the rules see the same limits and teacher table as the working day. It then
 * compares returned values or the changed column patterns with the expected ones.
 */
#include "DayFixture.h"

#include "arrange/ArrangeRandom.h"
#include "arrange/ArrangeRules.h"
#include "arrange/DayItems.h"
#include "model/LessonNames.h"

#include <QPoint>
#include <QTest>

#include <set>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// A row set as designations ("1".."9", "A".."G") in increasing lesson order.
QString designations(quint32 rows) {
    // Bit k of the mask stands for row k, and bit 0 is never read. For a mask of rows 2, 5 and 6,
    // the loop appends the designations of 2, 5 and 6, giving "256", the form the svobodUr cases
    // list.
    QString text;
    for (int k = 1; k <= DayGrid::MaxLessonRows; ++k) {
        if (rows & (1u << k))
            text += OboznachUr(k);
    }
    return text;
}

// In the cases below, cbox11 acts as the number of empty leading rows a class may have and cbox12
// as the last row the rules look at. For example, firstShift(1, 6) accepts ".abcd." but not
// "..abc.".
ArrangeLimits::Choices firstShift(int cbox11, int cbox12) {
    ArrangeLimits::Choices c;
    c.cbox11 = cbox11;
    c.cbox12 = cbox12;
    return c;
}

// Second shift in force from class column 2 on, the first vt_sm_y rows left out.
ArrangeLimits::Choices secondShift(int vt_sm_y, int cbox21, int cbox22) {
    // First-shift classes get no empty lead and six rows. cbox21 and cbox22 play the matching
    // parts for the second shift, which begins after the first vt_sm_y rows. With vt_sm_y 2, a
    // class must start at row 3 unless cbox21 allows an empty lead.
    ArrangeLimits::Choices c;
    c.secondShift = true;
    c.vt_sm_x = 1;
    c.vt_sm_y = vt_sm_y;
    c.cbox11 = 0;
    c.cbox12 = 6;
    c.cbox21 = cbox21;
    c.cbox22 = cbox22;
    return c;
}

// A starting day with the rules over it and a working copy to change.
struct Rig {
    // Members are built in declaration order: limits needs the day's size, rules is given limits
    // and items.teachers(), and day comes from items. Moving a field above one it uses would hand
    // it an unbuilt member.
    Rig(const DaySnapshot &start, const ArrangeLimits::Choices &choices)
        : items(start)
        , limits(start.rows(), start.columns(), choices)
        , rules(limits, items.teachers())
        , day(items.initialDay()) {}

    // Returns the column of the current day in the same pattern form as the case data, so results
    // compare directly with expected strings.
    QString column(int j) const { return columnPattern(items.texts(day), j); }

    DayItems items;
    ArrangeLimits limits;
    ArrangeRules rules;
    ArrangeDay day;
};

} // namespace

class TestArrangeRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sootvKlassa_data();
    void sootvKlassa();
    void sootv_data();
    void sootv();
    void svobodUr_data();
    void svobodUr();
    void compaction_data();
    void compaction();
    void raspUpLeavesPassingClasses();
    void lateStartStaysInsideTheDay();
};

void TestArrangeRules::sootvKlassa_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<ArrangeLimits::Choices>("choices");
    QTest::addColumn<bool>("compact");

    // Each pattern is one class column from row 1 down. The row names use '.' for an empty cell,
    // '#' for a locked empty cell and a capital for a locked lesson. A locked lead counts toward
    // the start, as in "##abc.", but a gap among the lessons fails even when it is locked.
    QTest::newRow("rows 2-5, one empty lead allowed") << ".abcd." << firstShift(1, 6) << true;
    QTest::newRow("rows 3-5 start too late") << "..abc." << firstShift(1, 6) << false;
    QTest::newRow("rows 3-5 behind locked empty rows") << "##abc." << firstShift(1, 6) << true;
    QTest::newRow("lead partly unlocked") << "#.ab.." << firstShift(0, 6) << false;
    QTest::newRow("gap at row 3") << "ab.c.." << firstShift(1, 6) << false;
    QTest::newRow("locked empty gap") << "ab#c.." << firstShift(0, 6) << false;
    QTest::newRow("locked lesson inside") << "aBc..." << firstShift(0, 6) << true;
    QTest::newRow("no lesson") << "......" << firstShift(0, 6) << true;
    QTest::newRow("lessons after the last lesson unseen") << "abcd.e" << firstShift(0, 4) << true;
    // secondShift(2, 0, 4) leaves rows 1 and 2 out, so "##abc." starts exactly where the second
    // shift begins. With cbox22 2 in the last case, the 'c' of row 6 falls outside the checked
    // range.
    QTest::newRow("second shift starts at its first row")
        << "##abc." << secondShift(2, 0, 4) << true;
    QTest::newRow("second shift starts late") << "##.ab." << secondShift(2, 0, 4) << false;
    QTest::newRow("second shift empty lead allowed") << "##.ab." << secondShift(2, 1, 4) << true;
    QTest::newRow("second shift range end") << "##ab.c" << secondShift(2, 0, 2) << true;
}

void TestArrangeRules::sootvKlassa() {
    QFETCH(QString, pattern);
    QFETCH(ArrangeLimits::Choices, choices);
    QFETCH(bool, compact);
    // The class under test is column 2, so that the second-shift rows apply to it.
    const Rig rig(dayFromPatterns({QString(pattern.size(), QLatin1Char('.')), pattern}), choices);
    QCOMPARE(rig.rules.SootvKlassa(rig.day, 2), compact);
    // Column 1 is all empty cells, which the "no lesson" case shows always passes, so every choice
    // set must accept it.
    QVERIFY(rig.rules.SootvKlassa(rig.day, 1));
}

void TestArrangeRules::sootv_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<bool>("lockAll");
    QTest::addColumn<bool>("noClash");

    // Each inner list is one lesson row, one entry per class, with a cell's teachers separated by
    // ", ". A clash needs an exact name match: "A" and "AB" differ, and the third name "C" in "A,
    // B, C" finds no match.
    QTest::newRow("A, B and B") << QList<QStringList>{{"A, B", "B"}} << 1 << false << false;
    QTest::newRow("A and AB are different names")
        << QList<QStringList>{{"A", "AB"}} << 1 << false << true;
    QTest::newRow("same teacher") << QList<QStringList>{{"A", "", "A"}} << 1 << false << false;
    QTest::newRow("first name against second")
        << QList<QStringList>{{"A, B", "C, A"}} << 1 << false << false;
    QTest::newRow("different teachers")
        << QList<QStringList>{{"A", "B", "C, D"}} << 1 << false << true;
    QTest::newRow("third name matches nothing")
        << QList<QStringList>{{"A, B, C", "C"}} << 1 << false << true;
    QTest::newRow("locked lessons take part")
        << QList<QStringList>{{"A", "A"}} << 1 << true << false;
    QTest::newRow("rows after the last row unseen")
        << QList<QStringList>{{"A", "B"}, {"C", "C"}} << 1 << false << true;
}

void TestArrangeRules::sootv() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, lastRow);
    QFETCH(bool, lockAll);
    QFETCH(bool, noClash);
    DaySnapshot start = dayOfTeachers(rows);
    // With lockAll false, the loop condition fails on its first test and the day stays unlocked.
    for (int i = 1; lockAll && i <= start.rows(); ++i) {
        for (int j = 1; j <= start.columns(); ++j)
            start.cell(i, j).style = StyleLocked;
    }
    // firstShift(0, lastRow) limits the clash check to rows 1..lastRow; the last case puts its
    // only clash in row 2 with lastRow 1.
    Rig rig(start, firstShift(0, lastRow));
    QCOMPARE(rig.rules.Sootv(rig.day), noClash);
}

void TestArrangeRules::svobodUr_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QPoint>>("locks"); // (row, column)
    QTest::addColumn<bool>("stuck");
    QTest::addColumn<QStringList>("results");

    // Teacher A teaches class 2 in row 4 and class 1 in row 1; AB is another teacher.
    const QList<QStringList> day{{"A", "", ""}, {"", "", "B"},  {"", "", ""},
                                 {"", "A", ""}, {"", "", "AB"}, {"", "", ""}};
    // A is busy in row 1 (class 1) and row 4 (class 2 itself), and row 3 of class 2 is locked.
    // That leaves rows 2, 5 and 6 free, since AB in row 5 is another teacher.
    QTest::newRow("free rows") << day << QList<QPoint>{{3, 2}} << false << QStringList{"256"};
    // With an empty ring, the answer varies with the seed: here only the single busy rows 1 and 4
    // come out, never the free mask.
    QTest::newRow("stuck: a row where A is busy")
        << day << QList<QPoint>{{3, 2}} << true << QStringList{"1", "4"};

    // Row 4 of class 2 is locked: A is busy there, but it is never chosen; a draw beyond
    // the busy rows keeps the free rows.
    const QList<QStringList> lockedBusy{{"A", "", ""},  {"", "", ""}, {"", "", ""},
                                        {"", "X", "A"}, {"", "", ""}, {"", "", ""}};
    QTest::newRow("stuck, busy row locked")
        << lockedBusy << QList<QPoint>{{4, 2}} << true << QStringList{"1", "2356"};

    // Two lessons of A in row 1 count twice.
    const QList<QStringList> twice{{"A", "", "A"}, {"", "", ""}, {"", "", ""},
                                   {"", "A", ""},  {"", "", ""}, {"", "", ""}};
    QTest::newRow("stuck, a row counted per lesson")
        << twice << QList<QPoint>{} << true << QStringList{"1", "4", "2356"};

    // Every row is busy or locked: the empty result sends the lesson to a busy row.
    const QList<QStringList> full{{"A", "", ""}, {"A", "", ""}, {"", "A", ""}};
    QTest::newRow("nothing free") << full << QList<QPoint>{} << false << QStringList{"1", "2", "3"};
}

void TestArrangeRules::svobodUr() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QPoint>, locks);
    QFETCH(bool, stuck);
    QFETCH(QStringList, results);
    DaySnapshot start = dayOfTeachers(rows);
    // x holds the row and y the column, matching the (row, column) note on the locks column.
    for (const QPoint &p : locks)
        start.cell(p.x(), p.y()).style = StyleLocked;
    // cbox12 equals the row count, so every row of the day is searched.
    Rig rig(start, firstShift(0, start.rows()));
    // The id comes from the teacher table of the same DayItems the rules were built on; the rules
    // are asked about teacher A in class 2.
    const int uch = rig.items.teachers().id(QStringLiteral("A"));

    FreeSlotRing ring;
    // Only the stuck cases leave the ring empty; otherwise it holds the masks of rows 1 and 2. The
    // cases fix only the outcomes, not how the ring is read.
    if (!stuck) {
        ring.push(1u << 1);
        ring.push(1u << 2);
    }
    std::set<QString> seen;
    // A hundred seeds gather every distinct answer. The set comparison fails both when an expected
    // answer never appears and when any other answer does.
    for (quint32 seed = 0; seed < 100; ++seed) {
        ArrangeRandom random(seed);
        seen.insert(designations(rig.rules.SvobodUr(rig.day, 2, uch, ring, random)));
    }
    QCOMPARE(seen, std::set<QString>(results.cbegin(), results.cend()));
}

void TestArrangeRules::compaction_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("move");
    QTest::addColumn<ArrangeLimits::Choices>("choices");
    QTest::addColumn<QString>("expected");

    // Up packs the unlocked lessons, in their order, into the unlocked rows from the top and skips
    // locked rows. In ".aB.c.", a goes to row 1, c to row 2, and B stays in row 3. A lesson past
    // cbox12, like the 'c' of row 6 with cbox12 4, stays put.
    QTest::newRow("up around a locked empty row") << ".a#.b."
                                                  << "up" << firstShift(0, 6) << "ab#...";
    QTest::newRow("up around a locked lesson") << ".aB.c."
                                               << "up" << firstShift(0, 6) << "acB...";
    QTest::newRow("up inside the range only") << "a..b.c"
                                              << "up" << firstShift(0, 4) << "ab...c";
    // Down places the block after the allowed empty lead: with cbox11 1, "abc..." becomes
    // ".abc..". With cbox11 0 it packs to the top as Up does, and a block already two rows down
    // with cbox11 2 is left alone.
    QTest::newRow("down to the allowed start") << "abc..."
                                               << "down" << firstShift(1, 6) << ".abc..";
    QTest::newRow("down around a locked lesson") << "a.B..c"
                                                 << "down" << firstShift(0, 6) << "acB...";
    QTest::newRow("down with two empty leads") << "..ab.."
                                               << "down" << firstShift(2, 6) << "..ab..";
    QTest::newRow("down in the second shift") << "##a.b."
                                              << "down" << secondShift(2, 0, 4) << "##ab..";
}

void TestArrangeRules::compaction() {
    QFETCH(QString, pattern);
    QFETCH(QString, move);
    QFETCH(ArrangeLimits::Choices, choices);
    QFETCH(QString, expected);
    const QString empty(pattern.size(), QLatin1Char('.'));
    Rig rig(dayFromPatterns({empty, pattern}), choices);
    // Any move other than "up" runs the down compaction.
    if (move == QLatin1String("up"))
        rig.rules.RaspKlassUp(rig.day, 2);
    else
        rig.rules.RaspKlassDown(rig.day, 2);
    QCOMPARE(rig.column(2), expected);
    // Only the class passed in may change; column 1 must stay all empty.
    QCOMPARE(rig.column(1), empty);
}

void TestArrangeRules::raspUpLeavesPassingClasses() {
    // With cbox12 4, column 1 is already packed within rows 1 to 4, since its 'd' in row 6 lies
    // outside the range. Columns 2 and 3 have gaps, and only they change.
    Rig rig(dayFromPatterns({"abc..d", ".a.b..", "a.b..."}), firstShift(0, 4));
    rig.rules.RaspUp(rig.day);
    QCOMPARE(rig.column(1), QStringLiteral("abc..d"));
    QCOMPARE(rig.column(2), QStringLiteral("ab...."));
    QCOMPARE(rig.column(3), QStringLiteral("ab...."));
}

void TestArrangeRules::lateStartStaysInsideTheDay() {
    // Second-shift rows 3 .. 3 + 6 reach past the six rows of the day; a block starting at
    // row 5 must not push a lesson out of the day.
    Rig rig(dayFromPatterns({"......", "##abc."}), secondShift(2, 4, 6));
    // The expected result keeps all three lessons inside the day, in rows 4 to 6.
    rig.rules.RaspKlassDown(rig.day, 2);
    QCOMPARE(rig.column(2), QStringLiteral("##.abc"));
}

QTEST_GUILESS_MAIN(TestArrangeRules)
#include "tst_arrangerules.moc"
