/*
 * Exercises the day optimiser and the two arranging commands on random and patterned days.
 * DayOptimiser must return days that DayChecker finds no fault in and whose idle totals it agrees
 * with, must give the same day for the same seed, and must leave a day already at its minimum as
 * it was. A Window loads a Case into a Session with RecordingChecks and ScriptedPrompts. Through
 * it, OptimiseArrange and AutoArrange must refuse a blocked day with the ArrangeObstacles message
 * before asking anything, and OptimiseArrange is driven through start, timed runFor slices, stop,
 * finish and revert.
 */
#include "DayChecker.h"
#include "DayFixture.h"
#include "arrange/ArrangeLimits.h"
#include "arrange/ArrangeObstacles.h"
#include "arrange/AutoArrange.h"
#include "arrange/DayOptimiser.h"
#include "arrange/OptimiseArrange.h"
#include "arrange/OptimiseModel.h"
#include "model/GridChecks.h"
#include "model/Session.h"
#include "support/ScriptedPrompts.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// Enough steps for the small days here to reach their best; a run never goes further.
constexpr qint64 Steps = 30000;

// A day with its choosers: first shift only unless said.
struct Case {
    DaySnapshot day;
    ArrangeLimits::Choices choices;

    ArrangeLimits limits() const { return ArrangeLimits(day.rows(), day.columns(), choices); }

    // The rows of every class, written out from the choosers.
    QList<ClassRows> classRows() const {
        QList<ClassRows> rows;
        // The second shift applies only when it is ticked and both vt_sm_x and vt_sm_y are
        // positive; otherwise every column gets first-shift rows.
        const bool second = choices.secondShift && choices.vt_sm_x > 0 && choices.vt_sm_y > 0;
        for (int j = 1; j <= day.columns(); ++j) {
            // Columns past vt_sm_x have their rows moved down by vt_sm_y. With vt_sm_x 1, vt_sm_y
            // 2, cbox21 1, cbox22 4, cbox12 4 and cbox11 0 on six rows, column 1 gets {1, 4, 1}
            // and the other columns {3, 6, 4}.
            if (second && j > choices.vt_sm_x) {
                rows << ClassRows{choices.vt_sm_y + 1,
                                  std::min(choices.cbox22 + choices.vt_sm_y, day.rows()),
                                  choices.cbox21 + choices.vt_sm_y + 1};
            } else {
                // The last row is clipped to the day's height, and the third value, cbox11 + 1, is
                // the latest first row randomCase picks for a block.
                rows << ClassRows{1, std::min(choices.cbox12, day.rows()), choices.cbox11 + 1};
            }
        }
        return rows;
    }
};

// cbox22 gets the same last row; the second-shift case overrides it along with the other
// second-shift fields.
ArrangeLimits::Choices firstShift(int emptyAllowed, int lastRow) {
    ArrangeLimits::Choices c;
    c.cbox11 = emptyAllowed;
    c.cbox12 = lastRow;
    c.cbox22 = lastRow;
    return c;
}

// A day built arranged and then shuffled: every class one block, teachers T0 .. T19 never
// twice in a row, some lessons with two teachers, some lessons and empty cells locked where
// they stand; then the unlocked lessons of every class are scattered over its unlocked
// rows, also past the last allowed row. So an acceptable arrangement exists.
Case randomCase(quint32 seed) {
    QRandomGenerator random(seed);
    // Rows run from 6 to 8 and classes from 3 to 8; at most one empty lead row is allowed, and the
    // last allowed row is the last row or the one before it.
    const int rows = 6 + random.bounded(3);
    const int classes = 3 + random.bounded(6);
    const int emptyAllowed = random.bounded(2);
    const int lastRow = rows - random.bounded(2);
    Case c{DaySnapshot(rows, classes), firstShift(emptyAllowed, lastRow)};
    for (int j = 1; j <= classes; ++j) {
        const int start = 1 + random.bounded(emptyAllowed + 1);
        // start is at most emptyAllowed + 1, and bounded gives 0 to lastRow - start - 1, so the
        // block ends by lastRow. With lastRow 6 and start 2, n is 2 to 5 and the last lesson is in
        // row 6 at most.
        const int n = 2 + random.bounded(lastRow - start);
        for (int i = start; i < start + n; ++i) {
            QStringList free;
            // free keeps the names not used in this row by earlier classes. Seven earlier classes
            // with two teachers each take at most 14 of the 20, so six or more stay free.
            for (int t = 0; t < 20; ++t) {
                const QString name = QStringLiteral("T%1").arg(t);
                bool busy = false;
                for (int k = 1; k < j; ++k)
                    busy =
                        busy || c.day.cell(i, k).teacher.split(QStringLiteral(", ")).contains(name);
                if (!busy)
                    free << name;
            }
            SnapshotCell &cell = c.day.cell(i, j);
            cell.lesson = QStringLiteral("L%1.%2").arg(j).arg(i);
            cell.room = QStringLiteral("r%1.%2").arg(j).arg(i);
            const int a = random.bounded(int(free.size()));
            // takeAt removes the first teacher from free, so a second teacher added to the same
            // lesson always differs from it.
            cell.teacher = free.takeAt(a);
            if (random.bounded(6) == 0)
                cell.teacher += QStringLiteral(", ") + free.at(random.bounded(int(free.size())));
            if (random.bounded(10) == 0)
                cell.style = StyleLocked;
        }
        // When the block ends before the last row, that empty last cell is locked about one time
        // in four.
        if (start + n <= rows && random.bounded(4) == 0)
            c.day.cell(rows, j).style = StyleLocked;
    }
    // Scatter the unlocked lessons of every class over its unlocked rows.
    for (int j = 1; j <= classes; ++j) {
        // Locked cells, empty or not, keep their rows. The unlocked cells, empty ones included,
        // are shuffled among the unlocked rows, so lessons can land in gaps or past lastRow.
        QList<int> open;
        QList<SnapshotCell> lessons;
        for (int i = 1; i <= rows; ++i) {
            SnapshotCell &cell = c.day.cell(i, j);
            if (cell.style == StyleLocked)
                continue;
            open << i;
            lessons << cell;
        }
        // A Fisher–Yates shuffle drawn from the seeded generator, so one seed always gives the
        // same case.
        for (qsizetype k = lessons.size() - 1; k > 0; --k)
            lessons.swapItemsAt(k, random.bounded(int(k) + 1));
        for (qsizetype k = 0; k < open.size(); ++k)
            c.day.cell(open.at(k), j) = lessons.at(k);
    }
    return c;
}

// A class column of lessons from a pattern (see dayFromPatterns), teachers given per lesson
// letter; letters without a teacher keep "Tx".
Case patternCase(const QStringList &columns, const ArrangeLimits::Choices &choices,
                 const QMap<QChar, QString> &teachers = {}) {
    Case c{dayFromPatterns(columns), choices};
    for (int j = 1; j <= c.day.columns(); ++j) {
        for (int i = 1; i <= c.day.rows(); ++i) {
            SnapshotCell &cell = c.day.cell(i, j);
            // The teacher is chosen by the lesson's first character. Cells with an empty lesson,
            // or with a letter missing from the map, keep what dayFromPatterns gave them.
            if (!cell.lesson.isEmpty() && teachers.contains(cell.lesson.at(0)))
                cell.teacher = teachers.value(cell.lesson.at(0));
        }
    }
    return c;
}

// Stub checks that do nothing except count the calls to applySubjectLocks, which the revert test
// reads.
class RecordingChecks : public GridChecks {
public:
    void resolveTeachersAndMark() override {}
    void markRoomClashes() override {}
    void setSubjectLockTicks() override {}
    void applySubjectLocks() override { ++locksApplied; }
    void checkMissingTeachers() override {}
    void refreshIdleMarkers() override {}
    int locksApplied = 0;
};

// A session whose grid holds the day of a case, class headers "1", "2", ...
struct Window {
    // Headers are the class numbers, which is why the expected messages name classes 1, 2 and so
    // on. The session's checks point at this window's own RecordingChecks.
    explicit Window(const Case &c) {
        session.grid.resize(c.day.rows(), c.day.columns());
        for (int j = 1; j <= c.day.columns(); ++j)
            session.grid.setHeader(j, QString::number(j));
        c.day.show(session.grid);
        session.max_ur = c.day.rows();
        session.settings.secondShift = c.choices.secondShift;
        session.vt_sm_x = c.choices.vt_sm_x;
        session.vt_sm_y = c.choices.vt_sm_y;
        session.cbox11 = c.choices.cbox11;
        session.cbox12 = c.choices.cbox12;
        session.cbox21 = c.choices.cbox21;
        session.cbox22 = c.choices.cbox22;
        session.checks = &checks;
    }

    // Reads the grid back, so a test can compare what a command left in the session with the
    // start.
    DaySnapshot day() const { return DaySnapshot::capture(session.grid); }

    Session session;
    RecordingChecks checks;
    ScriptedPrompts prompts;
};

// Lessons a, b of teacher A in the first class and c of teacher A in the second: the only
// lesson of each class must stand in row 1, so A is always in two classes at once.
const QStringList UnsolvableDay{"a.....", "b.....", "c.....", "d....."};
// Classes 1 and 2 each hold one lesson of A, and classes 3 and 4 one of B. With cbox11 0, each
// lesson is held to row 1, and both pairs clash.
const QMap<QChar, QString> UnsolvableTeachers{{'a', "A"}, {'b', "A"}, {'c', "B"}, {'d', "B"}};

} // namespace

// Registers Case with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Case)

class TestOptimise : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void returnedDaysPassTheChecker_data();
    void returnedDaysPassTheChecker();
    void sameSeedSameDay();
    void dayAtItsMinimumComesBackUnchanged_data();
    void dayAtItsMinimumComesBackUnchanged();
    void obstaclesAreNamed_data();
    void obstaclesAreNamed();
    void stopKeepsTheBestDayAndRevertRestoresTheStart();
    void unsolvableDayNamesTheClashes();
};

void TestOptimise::returnedDaysPassTheChecker_data() {
    QTest::addColumn<Case>("c");
    for (quint32 seed = 1; seed <= 16; ++seed)
        QTest::addRow("random %u", seed) << randomCase(seed);

    // Only rows 1 to 4 are allowed, yet classes 1 and 3 have lessons in rows 5 and 6 that must
    // move up.
    QTest::newRow("lessons past the last allowed row")
        << patternCase({"..ab.c", "a.bd..", "cd..ab"}, firstShift(0, 4),
                       {{'a', "A"}, {'b', "B"}, {'c', "C"}, {'d', "D"}});
    QTest::newRow("locked lessons and a locked empty lead") << patternCase(
        {"#Abc..", "Ab.c..", "c.Ab.."}, firstShift(0, 6), {{'a', "A"}, {'b', "B"}, {'c', "C"}});
    QTest::newRow("two teachers in one lesson") << patternCase(
        {"abc...", "bca..."}, firstShift(1, 6), {{'a', "A, B"}, {'b', "C"}, {'c', "D, A"}});
    // These choosers give the worked example in classRows: class 1 in rows 1 to 4, classes 2 and 3
    // from row 3.
    ArrangeLimits::Choices second = firstShift(0, 4);
    second.secondShift = true;
    second.vt_sm_x = 1;
    second.vt_sm_y = 2;
    second.cbox21 = 1;
    second.cbox22 = 4;
    QTest::newRow("second shift") << patternCase({"abcd..", "##dc.a", "##b.ad"}, second,
                                                 {{'a', "A"}, {'b', "B"}, {'c', "C"}, {'d', "D"}});
}

void TestOptimise::returnedDaysPassTheChecker() {
    QFETCH(Case, c);
    // ArrangeObstacles must find nothing in the way, so a failure below lies with the optimiser
    // rather than with the day.
    QVERIFY(ArrangeObstacles::find(OptimiseModel(c.day, c.limits()), {}).isEmpty());
    DayOptimiser optimiser(c.day, c.limits(), 7);
    OptimiseLimits limits;
    // An hour leaves the Steps cap to end the run.
    limits.time = std::chrono::hours(1);
    limits.steps = Steps;
    optimiser.run(limits);
    QVERIFY(optimiser.found());
    const DaySnapshot result = optimiser.bestDay();
    const DayChecker checker(c.day, c.classRows());
    QCOMPARE(checker.faults(result), QStringList());
    // Both idle totals must match DayChecker's own count, on the returned day and on the start
    // day.
    QCOMPARE(optimiser.bestIdle(), DayChecker::idleTotal(result));
    QCOMPARE(optimiser.startIdle(), DayChecker::idleTotal(c.day));
    // Scattered random days often break the checker's rules at the start. Only a start that
    // already passes must be judged acceptable and must not get worse.
    if (checker.faults(c.day).isEmpty()) {
        QVERIFY(optimiser.startAcceptable());
        QVERIFY(optimiser.bestIdle() <= optimiser.startIdle());
    }
}

void TestOptimise::sameSeedSameDay() {
    const Case c = randomCase(3);
    DayOptimiser first(c.day, c.limits(), 11);
    DayOptimiser second(c.day, c.limits(), 11);
    first.advance(5000);
    second.advance(5000);
    QCOMPARE(first.bestDay(), second.bestDay());
}

void TestOptimise::dayAtItsMinimumComesBackUnchanged_data() {
    QTest::addColumn<Case>("c");
    QTest::addColumn<int>("idle");
    QTest::newRow("no idle period")
        << patternCase({"abc...", "bca...", "cab..."}, firstShift(0, 6)) << 0;
    // A teaches in rows 1 and 3, both locked: one idle period that nothing removes; b and c
    // could change places at no gain.
    QTest::newRow("an idle period that must stay")
        << patternCase({"A.....", "bcA...", "cb...."}, firstShift(0, 6)) << 1;
}

void TestOptimise::dayAtItsMinimumComesBackUnchanged() {
    QFETCH(Case, c);
    QFETCH(int, idle);
    DayOptimiser optimiser(c.day, c.limits(), 5);
    QVERIFY(optimiser.startAcceptable());
    // After the full step budget the optimiser must still hold the start day itself, not another
    // day with the same idle total.
    optimiser.advance(Steps);
    QCOMPARE(optimiser.bestIdle(), idle);
    QCOMPARE(optimiser.bestDay(), c.day);
}

void TestOptimise::obstaclesAreNamed_data() {
    QTest::addColumn<Case>("c");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("passesToo"); // the passes raise "максимум уроков" instead
    // Six lessons against a last row of 5. AutoArrange is not asked about this one, since its
    // passes raise a different message.
    QTest::newRow("class with more lessons than rows")
        << patternCase({"abcdef", "a....."}, firstShift(0, 5))
        << QStringLiteral("В классе 1 6 уроков, а разрешенных уроков всего 5") << false;
    // The locked empty cell in row 3 leaves runs of only two free rows within rows 1 to 5, too few
    // for three lessons.
    QTest::newRow("class without room for one block")
        << patternCase({"ab#c..", "a....."}, firstShift(0, 5))
        << QStringLiteral("Уроки класса 1 нельзя поставить подряд в разрешенные уроки") << true;
    QTest::newRow("locked lesson past the last row")
        << patternCase({"ab...C", "d....."}, firstShift(0, 5))
        << QStringLiteral("Заблокированный урок «c» в классе 1 на 6-м уроке не может войти в "
                          "сплошной ряд уроков класса")
        << true;
    // With no empty lead allowed, the two lessons must fill rows 1 and 2, so the locked one in row
    // 3 cannot join them.
    QTest::newRow("locked lesson too late to start")
        << patternCase({"..Ab..", "d....."}, firstShift(0, 6))
        << QStringLiteral("Заблокированный урок «a» в классе 1 на 3-м уроке не может войти в "
                          "сплошной ряд уроков класса")
        << true;
    // The locked lessons sit in rows 1 and 4, but the class has only two lessons, so no unbroken
    // run holds both.
    QTest::newRow("locked lessons too far apart")
        << patternCase({"A..B..", "d....."}, firstShift(5, 6))
        << QStringLiteral("Заблокированные уроки класса 1 не могут войти в один сплошной ряд "
                          "уроков")
        << true;
    // Both locked lessons in row 1 share a teacher, listed second in class 2's text. The capitals
    // A and C take their teachers from keys 'a' and 'c'.
    QTest::newRow("one teacher, two locked lessons in a row")
        << patternCase({"Ab....", "Cd....", "e....."}, firstShift(0, 6),
                       {{'a', "Иванов И.И."}, {'c', "Петров П.П., Иванов И.И."}})
        << QStringLiteral("У учителя Иванов И.И. два заблокированных урока на 1-м уроке: в "
                          "классах 1 и 2")
        << true;
    // A has a, b and c in class 1, d in class 2 and f in class 3: 5 lessons against 4 allowed
    // rows.
    QTest::newRow("teacher with more lessons than rows")
        << patternCase({"abc...", "de....", "fg...."}, firstShift(0, 4),
                       {{'a', "A"}, {'b', "A"}, {'c', "A"}, {'d', "A"}, {'f', "A"}})
        << QStringLiteral("У учителя A 5 уроков, а разрешенных уроков в дне всего 4") << true;
    // With an empty message the test returns before starting either command.
    QTest::newRow("nothing in the way")
        << patternCase({"abc...", "bca..."}, firstShift(0, 6)) << QString() << true;
}

void TestOptimise::obstaclesAreNamed() {
    QFETCH(Case, c);
    QFETCH(QString, message);
    QFETCH(bool, passesToo);
    Window window(c);
    QCOMPARE(ArrangeObstacles::find(window.session), message);

    // Either method refuses the day with the message, before its question.
    OptimiseArrange optimise(window.session);
    AutoArrange passes(window.session);
    if (message.isEmpty())
        return;
    QVERIFY(!optimise.start(window.prompts, 1));
    // ScriptedPrompts keeps every message, so after both refusals the list holds the same text
    // twice.
    QCOMPARE(window.prompts.messageTexts(), QStringList(message));
    QVERIFY(window.prompts.questions.isEmpty());
    if (!passesToo)
        return;
    QVERIFY(!passes.start(window.prompts, 1));
    QCOMPARE(window.prompts.messageTexts(), QStringList({message, message}));
    QVERIFY(window.prompts.questions.isEmpty());
    QVERIFY(!optimise.isRunning() && !passes.isRunning());
}

void TestOptimise::stopKeepsTheBestDayAndRevertRestoresTheStart() {
    const Case c = randomCase(9);
    Window window(c);
    window.session.max_prohod = 1;
    const DaySnapshot start = window.day();
    OptimiseArrange optimise(window.session);
    // Answers yes to the question start asks before it begins.
    window.prompts.answer({true});
    QVERIFY(optimise.start(window.prompts, 3));
    QVERIFY(optimise.isRunning());
    optimise.setStepCap(Steps);
    // Runs in 1 ms slices, at most 1000 of them, until an acceptable day is found; each slice must
    // report the run still going.
    for (int slice = 0; slice < 1000 && !optimise.found(); ++slice)
        QVERIFY(optimise.runFor(std::chrono::milliseconds(1)));
    QVERIFY(optimise.found());

    optimise.stop();
    // Once stopped, runFor reports nothing left to run.
    QVERIFY(!optimise.runFor(std::chrono::milliseconds(1)));
    optimise.finish(window.prompts);
    QVERIFY(!optimise.isRunning());
    const DaySnapshot result = window.day();
    // After finish the grid must hold a day the checker accepts, and the message must give the
    // idle totals of the start day and of that day.
    QCOMPARE(DayChecker(start, c.classRows()).faults(result), QStringList());
    const int idle = DayChecker::idleTotal(result);
    QCOMPARE(window.prompts.lastMessage(), QStringLiteral("Готово!\r\nОкон было %1, стало %2")
                                               .arg(DayChecker::idleTotal(start))
                                               .arg(idle));

    // Revert asks its own question, answered yes here. It must restore the start day, after which
    // nothing is left to revert.
    QVERIFY(optimise.canRevert());
    window.prompts.answer({true});
    QVERIFY(optimise.revert(window.prompts));
    QCOMPARE(window.day(), start);
    QCOMPARE(window.prompts.lastMessage(), QStringLiteral("Готово"));
    // Across start, finish and revert, applySubjectLocks ran exactly once.
    QCOMPARE(window.checks.locksApplied, 1);
    QVERIFY(!optimise.canRevert());
}

void TestOptimise::unsolvableDayNamesTheClashes() {
    Window window(patternCase(UnsolvableDay, firstShift(0, 6), UnsolvableTeachers));
    OptimiseArrange optimise(window.session);
    optimise.setStepCap(2000);
    window.prompts.answer({true});
    // No acceptable day exists, so the 2000-step cap ends the run and runFor then returns false.
    // finish names the teachers and classes whose lessons still clash.
    QVERIFY(optimise.start(window.prompts, 1));
    while (optimise.runFor(std::chrono::milliseconds(50))) {
    }
    optimise.finish(window.prompts);
    QVERIFY(!optimise.found());
    QCOMPARE(window.prompts.lastMessage(),
             QStringLiteral("Не удалось развести уроки учителей A, B в классах 1, 2, 3, 4.\r\n"
                            "Сделайте несколько перестановок вручную и повторите автоподбор "
                            "еще раз"));
}

QTEST_GUILESS_MAIN(TestOptimise)
#include "tst_optimise.moc"
