/*
 * Tests the mouse-driven moving of lessons in the day grid through LessonMoves. A left press on a
 * lesson, a move and a release decide a target row, and a later Timer1Timer tick performs the
 * exchange. Between release and that tick, animationStep can glide the target lesson towards the
 * vacated row. An exchange is recorded in an EditHistory when one is given, and the clash and idle
 * marks are recomputed afterwards. Other cases check refused drags: right clicks, a busy session,
 * locked lessons and drops that change nothing, plus the exchange of template tables for a chosen
 * weekday.
 */
#include "SchoolFixture.h"

#include "editing/EditHistory.h"
#include "editing/IdlePeriods.h"
#include "editing/LessonMoves.h"
#include "editing/TeacherMarks.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

// DisplayMode is used as a QTest data column, so QFETCH needs it registered as a metatype.
Q_DECLARE_METATYPE(kranvel::DisplayMode)

class TestLessonMoves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dropRow_data();
    void dropRow();
    void lessonTwoDraggedToFive_data();
    void lessonTwoDraggedToFive();
    void dropThatMovesNothing_data();
    void dropThatMovesNothing();
    void rightClickRule();
    void noDragWhileBusy();
    void lockedLessonStays();
    void templateTablesExchanged();
};

namespace {

// Names used both to build the fixture and to compare cell contents afterwards.
const QString Ivanov = QStringLiteral("Иванов");
const QString Petrova = QStringLiteral("Петрова");
const QString Physics = QStringLiteral("Физика");
const QString Chemistry = QStringLiteral("Химия");

// Two classes: Иванов teaches Физика in both, Петрова Химия in both. Column 1 has Физика in
// lesson 2 (room 31) and Химия in lesson 5 (room 32); column 2 has Физика in lesson 5, so
// moving lesson 2 of column 1 to 5 makes Иванов clash there.
SchoolFixture school() {
    // Six lesson rows and two class columns; the extra Химия in lesson 1 of column 1 gives Петрова
    // the gap between lessons 1 and 5 that the idle-marker check depends on.
    SchoolFixture s(6, {"5а", "5б"});
    s.teacher(Ivanov, 1, {{1, {Physics}}, {2, {Physics}}});
    s.teacher(Petrova, 2, {{1, {Chemistry}}, {2, {Chemistry}}});
    s.lesson(2, 1, Physics, QStringLiteral("31"));
    s.lesson(5, 1, Chemistry, QStringLiteral("32"));
    s.lesson(5, 2, Physics, QStringLiteral("33"));
    s.lesson(1, 1, Chemistry, QStringLiteral("12"));
    PoiskUchit(s.session, QString(), 1);
    return s;
}

// Presses lesson (i, column) 5 pixels below its top and drags it to the top of row `to`.
void drag(LessonMoves &moves, int i, int column, int to) {
    // The true argument is the not-busy flag that noDragWhileBusy switches off. The move keeps the
    // same 5-pixel grab offset, so the dragged lesson's top lands exactly on rowTop(to), as
    // lessonTwoDraggedToFive checks.
    QVERIFY(moves.UrokMouseDown(PressButton::Left, true, i, column, 5));
    QVERIFY(moves.UrokMouseMove(LessonMoves::rowTop(to) + 5));
}

} // namespace

// The expected rows fit banker's rounding of (top + 30) / 45, clamped to 1..6: 3.5 * 45 - 30 =
// 127.5 gives 157.5 / 45 = 3.5, which rounds to 4, while 82.5 gives 2.5, which rounds to 2.
void TestLessonMoves::dropRow_data() {
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("row");
    QTest::newRow("on row 3") << LessonMoves::rowTop(3) << 3;
    QTest::newRow("a little below row 3") << LessonMoves::rowTop(3) + 32 << 3;
    QTest::newRow("three quarters of a row down") << LessonMoves::rowTop(3) + 33 << 4;
    QTest::newRow("exactly half way rounds to even") << 3.5 * 45 - 30 << 4;
    QTest::newRow("half way from 2 to 3 rounds to even") << 2.5 * 45 - 30 << 2;
    // Tops far outside the grid clamp to the first row or to the row count passed in.
    QTest::newRow("above the first row") << -300.0 << 1;
    QTest::newRow("below the last row") << 5000.0 << 6;
}

void TestLessonMoves::dropRow() {
    QFETCH(double, top);
    QFETCH(int, row);
    QCOMPARE(LessonMoves::dropRow(top, 6), row);
}

void TestLessonMoves::lessonTwoDraggedToFive_data() {
    // With animate the target lesson glides over several calls to animationStep; without it the
    // exchange waits only for the next tick.
    QTest::addColumn<bool>("animate");
    QTest::newRow("gliding") << true;
    QTest::newRow("at the next tick") << false;
}

void TestLessonMoves::lessonTwoDraggedToFive() {
    QFETCH(bool, animate);
    SchoolFixture s = school();
    // showIdle must be on for Okna to set idleShown on the cells of column 1.
    s.session.showIdle = true;
    Okna(s.session, 1);
    QVERIFY(s.cell(1, 1).idleShown); // Петрова: lessons 1 and 5
    // Copy of the grid taken before the move, so every cell can be compared with where it came
    // from.
    const DayGrid before = s.session.grid;
    // Passing the history makes the exchange undoable; the later tests pass none.
    EditHistory history(s.session);
    LessonMoves moves(s.session, &history);

    drag(moves, 2, 1, 5);
    QCOMPARE(moves.draggedTop(), LessonMoves::rowTop(5));
    const ReleaseOutcome release = moves.UrokMouseUp(animate);
    QVERIFY(release.moving);
    QCOMPARE(release.gliding, animate);
    // The release reports the teacher of the dragged lesson, not of the lesson it lands on.
    QCOMPARE(*release.outcome.teacherLabel, Ivanov);
    QCOMPARE(moves.state().y_num_kon, 2);
    QCOMPARE(moves.state().y_num_nach, 5);
    QCOMPARE(moves.state().mn_per_Ur, -14); // 135 pixels up in steps of 135 / 10, rounded

    if (animate) {
        // Lesson 5 glides up to row 2 in ten steps; the ticks meanwhile exchange nothing.
        int steps = 0;
        // animationStep returns true while glide steps remain; a tick during the glide must not
        // exchange anything yet.
        while (moves.animationStep()) {
            ++steps;
            QVERIFY(!moves.Timer1Timer());
        }
        QCOMPARE(steps, 10);
        // After ten steps of about 14 pixels the lesson ends at or just past row 2's top, by less
        // than one step.
        QVERIFY(moves.state().y_nach <= LessonMoves::rowTop(2));
        QVERIFY(moves.state().y_nach > LessonMoves::rowTop(2) - 14);
        // The grid itself is untouched until the tick performs the exchange.
        QCOMPARE(s.cell(2, 1).lesson, Physics);
    }
    // Both branches reach here with peremesen at 2, meaning an exchange is pending; the tick
    // resets it to 0.
    QCOMPARE(moves.state().peremesen, 2);
    // The tick returns an outcome that moves the focus to the lesson cell at the drop target.
    const std::optional<EntryOutcome> exchanged = moves.Timer1Timer();
    QVERIFY(exchanged);
    QCOMPARE(moves.state().peremesen, 0);
    QCOMPARE(exchanged->focus, FocusTarget::LessonCell);
    QCOMPARE(exchanged->cell, (CellPos{5, 1}));

    // Exactly rows 2 and 5 of column 1 changed places, with their rooms and teachers.
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // Maps each cell to its source before the move: row 2 of column 1 came from 5, row 5
            // from 2, everything else from itself.
            const int from = j == 1 && i == 2 ? 5 : j == 1 && i == 5 ? 2 : i;
            QCOMPARE(s.cell(i, j).lesson, before.cell(from, j).lesson);
            QCOMPARE(s.cell(i, j).room, before.cell(from, j).room);
            QCOMPARE(s.cell(i, j).teacher, before.cell(from, j).teacher);
            QCOMPARE(s.cell(i, j).style, before.cell(from, j).style);
        }
    }
    // The marks are redone: Иванов now clashes in lesson 5, the idle markers are recounted.
    QCOMPARE(s.cell(5, 1).background, colorr[1]);
    QCOMPARE(s.cell(5, 2).background, colorr[1]);
    QCOMPARE(s.cell(2, 1).background, colors::White);
    QVERIFY(!s.cell(1, 1).idleShown); // Петрова: lessons 1 and 2 now
    // One step of history takes the day back.
    QCOMPARE(history.undoCount(), 1);
    // Undo restores both the lessons and their marks in one step.
    QVERIFY(history.undo());
    QCOMPARE(s.cell(2, 1).lesson, Physics);
    QCOMPARE(s.cell(5, 1).lesson, Chemistry);
    QCOMPARE(s.cell(5, 1).background, colors::White);
}

void TestLessonMoves::dropThatMovesNothing_data() {
    QTest::addColumn<bool>("lockTarget");
    QTest::addColumn<int>("to");
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<bool>("ivanovMarked");
    // A drop on the lesson's own row and a drop on a locked row both move nothing. In
    // SelectedTeacher mode such a release acts as a click and marks Иванов's lessons.
    QTest::newRow("own row") << false << 2 << DisplayMode::Clashes << false;
    QTest::newRow("locked row") << true << 5 << DisplayMode::Clashes << false;
    QTest::newRow("a click shows the teacher")
        << false << 2 << DisplayMode::SelectedTeacher << true;
}

void TestLessonMoves::dropThatMovesNothing() {
    QFETCH(bool, lockTarget);
    QFETCH(int, to);
    QFETCH(DisplayMode, mode);
    QFETCH(bool, ivanovMarked);
    SchoolFixture s = school();
    s.session.displayMode = mode;
    if (lockTarget)
        s.session.grid.lock(to, 1);
    const DayGrid before = s.session.grid;
    EditHistory history(s.session);
    LessonMoves moves(s.session, &history);

    drag(moves, 2, 1, to);
    const ReleaseOutcome release = moves.UrokMouseUp(true);
    QVERIFY(!release.moving);
    QVERIFY(!moves.moving());
    QVERIFY(!moves.pressed());
    // A refused drop returns the dragged lesson to its starting top.
    QCOMPARE(moves.draggedTop(), LessonMoves::rowTop(2)); // snapped back
    QVERIFY(!moves.Timer1Timer());
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(s.cell(i, 1).lesson, before.cell(i, 1).lesson);
    // Only the SelectedTeacher row expects Иванов's cells in (2, 1) and (5, 2) to carry colorr[1].
    QCOMPARE(s.cell(2, 1).background == colorr[1], ivanovMarked);
    QCOMPARE(s.cell(5, 2).background == colorr[1], ivanovMarked);
    // Nothing moved, so nothing was recorded.
    QCOMPARE(history.undoCount(), 0);
}

void TestLessonMoves::rightClickRule() {
    SchoolFixture s = school();
    LessonMoves moves(s.session);
    // A right press is refused and leaves no press pending.
    QVERIFY(!moves.UrokMouseDown(PressButton::Right, true, 2, 1, 5));
    QVERIFY(!moves.pressed());
    // The left press right after the context menu starts no drag; the one after it does.
    QVERIFY(!moves.UrokMouseDown(PressButton::Left, true, 2, 1, 5));
    QVERIFY(!moves.UrokMouseMove(200));
    // The release result is ignored here; it only ends the swallowed left click.
    moves.UrokMouseUp(false);
    QVERIFY(moves.UrokMouseDown(PressButton::Left, true, 2, 1, 5));
    QVERIFY(moves.pressed());
}

void TestLessonMoves::noDragWhileBusy() {
    SchoolFixture s = school();
    LessonMoves moves(s.session);
    // While an arrangement runs nothing can be dragged.
    QVERIFY(!moves.UrokMouseDown(PressButton::Left, false, 2, 1, 5));
    QVERIFY(!moves.UrokMouseMove(200));
    QVERIFY(!moves.UrokMouseUp(false).moving);
    // Nor while another move is under way.
    drag(moves, 2, 1, 5);
    // The first drag is still pending, so a second press is refused until the glide ends and the
    // tick performs the exchange.
    QVERIFY(moves.UrokMouseUp(true).moving);
    QVERIFY(!moves.UrokMouseDown(PressButton::Left, true, 1, 1, 5));
    while (moves.animationStep()) {
    }
    QVERIFY(moves.Timer1Timer());
    QVERIFY(moves.UrokMouseDown(PressButton::Left, true, 1, 1, 5));
}

void TestLessonMoves::lockedLessonStays() {
    SchoolFixture s = school();
    s.session.grid.lock(2, 1);
    LessonMoves moves(s.session);
    // Pressing a locked lesson is accepted, but moving it is refused.
    QVERIFY(moves.UrokMouseDown(PressButton::Left, true, 2, 1, 5));
    QVERIFY(!moves.UrokMouseMove(LessonMoves::rowTop(5)));
    QVERIFY(!moves.UrokMouseUp(false).moving);
}

void TestLessonMoves::templateTablesExchanged() {
    SchoolFixture s = school();
    // In template mode the move works on the per-weekday tables in Setka chosen by vibr_den_set,
    // not on the grid.
    s.session.mode = Mode::Template;
    s.session.vibr_den_set = 3;
    TSetkaMas &day = s.session.Setka[3];
    day.SetkaMasUr = TMasRecord2(7, QStringList(3));
    day.SetkaMasKab = TMasRecord2(7, QStringList(3));
    day.SetkaMasUr[2][1] = Physics;
    day.SetkaMasKab[2][1] = QStringLiteral("31");
    day.SetkaMasUr[5][1] = Chemistry;
    day.SetkaMasKab[5][1] = QStringLiteral("32");
    // Day 2 gets a copy of the lesson table to show that only the selected day is exchanged.
    s.session.Setka[2].SetkaMasUr = day.SetkaMasUr;
    LessonMoves moves(s.session);

    drag(moves, 2, 1, 5);
    const ReleaseOutcome release = moves.UrokMouseUp(false);
    QVERIFY(release.outcome.weekCount); // the week count of the dragged subject
    // Физика appears once in day 3's table, so its count for that day is 1.
    QCOMPARE(release.outcome.weekCount->perDay[3], 1);
    // The release was without animation, so the very next tick exchanges both the lesson and the
    // room tables.
    QVERIFY(moves.Timer1Timer());
    QCOMPARE(day.SetkaMasUr[5][1], Physics);
    QCOMPARE(day.SetkaMasKab[5][1], QStringLiteral("31"));
    QCOMPARE(day.SetkaMasUr[2][1], Chemistry);
    QCOMPARE(day.SetkaMasKab[2][1], QStringLiteral("32"));
    // Other weekdays stay as they were.
    QCOMPARE(s.session.Setka[2].SetkaMasUr[2][1], Physics);
}

QTEST_GUILESS_MAIN(TestLessonMoves)
#include "tst_lessonmoves.moc"
