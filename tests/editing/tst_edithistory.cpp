/*
 * Checks that every undoable edit of the day can be taken back and done again exactly, with a text
 * snapshot of the whole day as the yardstick. Each test builds a Day, ties an EditHistory to its
 * session and makes edits in one of three ways: wrapped in record(), bracketed by
 * beginTyping()/endTyping() around key-ups, or through LessonMoves and TeacherWeek, which are
 * handed the history. undoAndRedo runs each Action from a prepared state and compares dump()
 * before and after, twice over. The remaining tests cover step counting, dropped redo steps, the
 * cap, forgetting on restart() or follow(), and an open step that blocks undo.
 */
#include "SchoolFixture.h"

#include "arrange/AutoArrange.h"
#include "editing/CellLocks.h"
#include "editing/DayChecks.h"
#include "editing/EditHistory.h"
#include "editing/IdlePeriods.h"
#include "editing/LessonEntry.h"
#include "editing/LessonMoves.h"
#include "editing/RoomClashes.h"
#include "editing/RowFreeze.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"
#include "editing/TeacherWeek.h"
#include "timetable/DatedTimetables.h"
#include "timetable/SecondShift.h"
#include "timetable/WeeklyTemplate.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// The changes of the day that can be undone.
enum class Action {
    TypedLesson,
    TypedRoom,
    ClearedLesson,
    PickedSubject,
    PickedRoom,
    LockCell,
    UnlockCell,
    LockRange,
    UnlockRange,
    LockTeacher,
    UnlockTeacher,
    FreezeRow,
    TickSubject,
    RemoveAllLocks,
    DragMove,
    WeekdayMove,
    FillFromTemplate,
    ClearDay,
    ArrangementRun,
    // The step recorded is the revert itself, so prepare() has to run an arrangement first to give
    // it something to take back.
    Revert,
};

// The actions type and pick these same strings that the teachers are loaded with in Day, so an
// entered subject can match a teacher's subject text.
const QString Physics = QStringLiteral("Физика");
const QString Chemistry = QStringLiteral("Химия");
const QString English = QStringLiteral("Английский");
const QString Biology = QStringLiteral("Биология");

// Everything a step may change or check again, one line per cell.
QString dump(const Session &session) {
    QString text;
    const DayGrid &grid = session.grid;
    // Rows run from 1 to rowCount() and columns from 1 to klassvis(). A change in any printed
    // field makes the before and after strings differ, and QCOMPARE then shows the lines that
    // differ.
    for (int i = 1; i <= grid.rowCount(); ++i) {
        text += QStringLiteral("row %1 frozen %2\n").arg(i).arg(grid.row(i).frozen);
        for (int j = 1; j <= grid.klassvis(); ++j) {
            const GridCell &c = grid.cell(i, j);
            // The colour of an empty room text shows nothing.
            const Argb roomColor = c.room.isEmpty() ? colors::Black : c.roomColor;
            // Colours are printed in base 16, and the room colour is taken after the empty-room
            // rule above, so a colour left on an emptied room text does not count as a change.
            text += QStringLiteral("%1,%2 [%3|%4|%5] bg %6 fg %7 room %8 style %9 lock [%10] "
                                   "idle %11 [%12]\n")
                        .arg(i)
                        .arg(j)
                        .arg(c.lesson, c.room, c.teacher)
                        .arg(c.background, 0, 16)
                        .arg(c.lessonColor, 0, 16)
                        .arg(roomColor, 0, 16)
                        .arg(c.style)
                        .arg(c.lockLabel)
                        .arg(c.idleShown)
                        .arg(c.idleCount);
        }
    }
    // Every template day from 1 to 7 is dumped, with both its lesson table and its room table, so
    // a step that writes back into the template is caught too.
    for (int d = 1; d <= 7; ++d) {
        for (const TMasRecord2 *table :
             {&session.Setka[d].SetkaMasUr, &session.Setka[d].SetkaMasKab}) {
            // Row 0 is skipped and mid(1) drops element 0 of each row. For example, Monday's row
            // {"", Physics, Physics, ""} prints as "Физика|Физика|".
            for (qsizetype i = 1; i < table->size(); ++i)
                text += QStringLiteral("day %1 row %2: %3\n")
                            .arg(d)
                            .arg(i)
                            .arg(table->at(i).mid(1).join(QLatin1Char('|')));
        }
    }
    // The tick state of each subject lock is part of the day, so TickSubject and RemoveAllLocks
    // can be checked.
    for (const SubjectLockItem &item : session.subjectLocks)
        text += item.subject + (item.ticked ? QStringLiteral(" ticked\n") : QStringLiteral("\n"));
    // The note goes last and has no closing newline.
    return text + QStringLiteral("note ") + session.grid.note;
}

// Three classes: Иванов teaches Физика in 5а and 5б, Петрова Химия in 5а and 6а and Биология
// in 5б, Сидоров and Орлова both teach Английский in 5а. The day has an Иванов clash in
// lesson 1, a room clash in lesson 2 and idle periods; Monday and Wednesday of the template
// hold lessons.
struct Day {
    Day() {
        s.teacher(QStringLiteral("Иванов"), 1, {{1, {Physics}}, {2, {Physics}}});
        s.teacher(QStringLiteral("Петрова"), 2,
                  {{1, {Chemistry}}, {2, {Biology}}, {3, {Chemistry}}});
        s.teacher(QStringLiteral("Сидоров"), 3, {{1, {English}}});
        s.teacher(QStringLiteral("Орлова"), 4, {{1, {English}}});
        // The pointer is to the checks member of this same Day, so a Day has to stay where it was
        // built; the tests only ever create it on the stack.
        s.session.checks = &checks;
        s.session.showIdle = true;
        s.session.targetDate = QDate(2025, 3, 12); // a Wednesday
        // Each day gets 7 rows of 4 empty texts, so rows 1 to 6 and class columns 1 to 3 can be
        // indexed directly; row 0 and element 0 are left unused.
        for (int d = 1; d <= 7; ++d) {
            s.session.Setka[d].SetkaMasUr = TMasRecord2(7, QStringList(4));
            s.session.Setka[d].SetkaMasKab = TMasRecord2(7, QStringList(4));
        }
        TSetkaMas &monday = s.session.Setka[1];
        monday.SetkaMasUr[1] = QStringList{"", Physics, Physics, ""};
        // Biology in 5б and Chemistry in 6а both belong to Петрова in the same lesson, and rooms
        // 31, 31 repeat one room in this lesson.
        monday.SetkaMasUr[2] = QStringList{"", English, Biology, Chemistry};
        // Петрова's Chemistry in lesson 4 leaves lesson 3 free between her lesson-2 lessons and
        // this one, which gives the idle periods.
        monday.SetkaMasUr[4] = QStringList{"", Chemistry, "", ""};
        monday.SetkaMasKab[2] = QStringList{"", "31", "31", "32"};
        TSetkaMas &wednesday = s.session.Setka[3];
        wednesday.SetkaMasUr[3] = QStringList{"", Chemistry, Physics, Chemistry};
        wednesday.SetkaMasKab[3] = QStringList{"", "12", "14", "16"};
        SetkaZapol(s.session, 1, 1);
        // The day is checked as after a load.
        PoiskUchit(s.session, QString(), 1);
        KabPoisk(s.session);
        Okna(s.session, 1);
    }

    // s is declared before checks, so checks is built from a session that already exists.
    SchoolFixture s{6, {"5а", "5б", "6а"}};
    DayChecks checks{s.session, s.prompts, {}};
};

// Types text into lesson (or room) cell (i, j) key by key, as the grid does.
void type(Session &session, UserPrompts &prompts, EditHistory &history, int i, int j,
          const QString &text, bool room) {
    // Every key-up sent between beginTyping() and endTyping() belongs to one step;
    // typingIsOneStepPerCell expects two steps for two typed cells.
    history.beginTyping({i, j});
    QString &target = room ? session.grid.cell(i, j).room : session.grid.cell(i, j).lesson;
    // The text is built up character by character, and a key-up follows each one, so the handlers
    // see "Ф", "Фи" and so on, just as they do with real keys.
    target.clear();
    // An empty text still sends one key-up. Without it, clearing a cell would reach no handler at
    // all and would record nothing.
    if (text.isEmpty()) {
        if (room)
            KabKeyUp(session, EntryKey::Other, i, j);
        else
            UrokKeyUp(session, prompts, EntryKey::Other, i, j);
    }
    for (const QChar ch : text) {
        target += ch;
        if (room)
            KabKeyUp(session, EntryKey::Other, i, j);
        else
            UrokKeyUp(session, prompts, EntryKey::Other, i, j);
    }
    history.endTyping();
}

// Runs the arrangement to its end with its answers. A pass that takes StepCap steps has not
// ended, so a broken acceptance check fails the test instead of running on.
void arrangeDay(ScriptedPrompts &prompts, AutoArrange &arrange) {
    constexpr int StepCap = 2000;
    // The arrangement is started with 7 before the cap is set, then advanced until it reports
    // Finished; the cap is what keeps this loop from running without end.
    arrange.begin(7);
    arrange.setStepCap(StepCap);
    while (arrange.advance() != AutoArrange::Event::Finished) {
    }
    arrange.finish(prompts);
    // Each pass is checked. For example, with two passes where the second is not acceptable, the
    // message reads "pass 2 of 2 did not end in 2000 steps".
    for (qsizetype p = 0; p < arrange.passes().size(); ++p) {
        if (!arrange.passes().at(p).acceptable)
            QTest::qFail(qPrintable(QStringLiteral("pass %1 of %2 did not end in %3 steps")
                                        .arg(p + 1)
                                        .arg(arrange.passes().size())
                                        .arg(StepCap)),
                         __FILE__, __LINE__);
    }
}

// What the day holds before the action.
void prepare(Action action, Day &day, AutoArrange &arrange) {
    Session &session = day.s.session;
    switch (action) {
    // Cell (2, 1) is locked first so that the unlock in run() has something to change.
    case Action::UnlockCell:
        session.grid.lock(2, 1);
        break;
    case Action::UnlockRange:
        // Every cell from row 1 to row 6, columns 1 to 3, is locked. run() then unlocks only rows
        // 3 to 6, so undo has to bring back a partial range.
        BlokYach(session, 1, 1, 6, 3);
        break;
    case Action::UnlockTeacher:
        BlokUch(session, QStringLiteral("Петрова"), 1);
        break;
    case Action::RemoveAllLocks:
        // A ticked subject, a CheckList pass and one cell lock give the removal several kinds of
        // lock to clear at once.
        session.subjectLocks[subjectLockIndex(session, Biology)].ticked = true;
        CheckList(session, day.s.prompts, 0, 1, 6, -1);
        session.grid.lock(4, 1);
        break;
    case Action::ArrangementRun:
        // The run ticks "совпадения" itself; the day to compare is marked so.
        session.displayMode = DisplayMode::Clashes;
        break;
    case Action::Revert:
        // This run happens outside record(), so it is part of the state before the step and not a
        // step of its own.
        arrangeDay(day.s.prompts, arrange);
        break;
    default:
        break;
    }
}

void run(Action action, Day &day, EditHistory &history, AutoArrange &arrange) {
    Session &session = day.s.session;
    ScriptedPrompts &prompts = day.s.prompts;
    // Two yes answers are queued before every action, for any questions it asks, as in "lock
    // teacher after the question".
    prompts.answer({true, true});
    switch (action) {
    case Action::TypedLesson:
        type(session, prompts, history, 3, 2, Physics, false);
        break;
    case Action::TypedRoom:
        type(session, prompts, history, 1, 1, QStringLiteral("33"), true);
        break;
    case Action::ClearedLesson:
        type(session, prompts, history, 1, 2, QString(), false);
        break;
    case Action::PickedSubject:
        // The first argument of record() is the cell the action works at; range, row and whole-day
        // actions pass an empty position.
        history.record({5, 3}, [&] { ListBox4DblClick(session, prompts, 5, 3, Chemistry); });
        break;
    case Action::PickedRoom:
        history.record({2, 3}, [&] { ListBox1DblClick(session, 2, 3, QStringLiteral("31")); });
        break;
    case Action::LockCell:
        history.record({2, 1}, [&] { BlokUrYachejka(session, 2, 1); });
        break;
    case Action::UnlockCell:
        history.record({2, 1}, [&] { RazBlokUrYachejka(session, 2, 1); });
        break;
    case Action::LockRange:
        history.record({}, [&] { BlokYach(session, 1, 1, 6, 3); });
        break;
    case Action::UnlockRange:
        history.record({}, [&] { RazBlokYach(session, 3, 1, 6, 3); });
        break;
    case Action::LockTeacher:
        history.record({1, 1}, [&] { BlokUchNach(session, prompts, 1, 1); });
        break;
    case Action::UnlockTeacher:
        history.record({2, 3}, [&] { RazBlokUrUchitel(session, 2, 3); });
        break;
    case Action::FreezeRow:
        history.record({}, [&] { Zamoroz(session, prompts, 2, {}); });
        break;
    case Action::TickSubject:
        // The tick, chek_pderm and the change handler all run inside one lambda, so they form a
        // single step, as one click on the list would.
        history.record({}, [&] {
            const int index = subjectLockIndex(session, Chemistry);
            session.subjectLocks[index].ticked = true;
            session.chek_pderm = 1;
            sCheckListBox1ChangeCheck(session, prompts, index);
        });
        break;
    case Action::RemoveAllLocks:
        history.record({}, [&] { removeAllLocks(session); });
        break;
    case Action::DragMove: {
        // LessonMoves is given the history and records the drag itself, so this case does not use
        // record() here.
        LessonMoves moves(session, &history);
        moves.UrokMouseDown(PressButton::Left, true, 4, 1, 5);
        // The pointer moves 5 pixels below the top of row 6. The press at row 4 and the release
        // then make up the drag, and Timer1Timer completes it.
        moves.UrokMouseMove(LessonMoves::rowTop(6) + 5);
        moves.UrokMouseUp(false);
        moves.Timer1Timer();
        break;
    }
    case Action::WeekdayMove: {
        TeacherWeek week(session, &history);
        week.RaspisanieUcitelya(4, 1, 1);
        week.RaspUchSetki(QStringLiteral("Петрова"));
        week.shown();
        // A fixed seed makes the cell click repeatable from one test run to the next.
        QRandomGenerator random(1);
        week.StringGrid3CellClick(4, 4, random); // Thursday, lesson 5
        // Rectangle44Click has to report success, otherwise no step would exist for undo.
        QVERIFY(week.Rectangle44Click(true, prompts));
        break;
    }
    case Action::FillFromTemplate:
        history.record(
            {}, [&] { img_SB9Click(session, prompts); }, Recheck::WholeDay);
        break;
    case Action::ClearDay:
        history.record(
            {}, [&] { clearDay(session, prompts); }, Recheck::WholeDay);
        break;
    case Action::ArrangementRun:
        history.record({}, [&] { arrangeDay(prompts, arrange); });
        break;
    case Action::Revert:
        history.record({}, [&] { arrange.revert(prompts); });
        break;
    }
}

} // namespace

// Needed so that Action can be a data column in undoAndRedo_data() and be read back with QFETCH.
Q_DECLARE_METATYPE(Action)

class TestEditHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undoAndRedo_data();
    void undoAndRedo();
    void typingIsOneStepPerCell();
    void newStepDropsTheRedo();
    void historyBelongsToTheDay();
    void capped();
    void openStepBlocksUndo();
};

void TestEditHistory::undoAndRedo_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Mode>("mode");
    // Each row pairs an action with the Mode the session is put in, so the same action is also
    // tried on the template where rows ask for it.
    QTest::newRow("typed lesson") << Action::TypedLesson << Mode::Timetable;
    QTest::newRow("typed lesson in the template") << Action::TypedLesson << Mode::Template;
    QTest::newRow("typed room") << Action::TypedRoom << Mode::Timetable;
    QTest::newRow("typed room in the template") << Action::TypedRoom << Mode::Template;
    QTest::newRow("cleared lesson") << Action::ClearedLesson << Mode::Timetable;
    QTest::newRow("picked subject") << Action::PickedSubject << Mode::Template;
    QTest::newRow("picked room") << Action::PickedRoom << Mode::Timetable;
    QTest::newRow("lock cell") << Action::LockCell << Mode::Timetable;
    QTest::newRow("unlock cell") << Action::UnlockCell << Mode::Timetable;
    QTest::newRow("lock range") << Action::LockRange << Mode::Timetable;
    QTest::newRow("unlock range") << Action::UnlockRange << Mode::Timetable;
    QTest::newRow("lock teacher after the question") << Action::LockTeacher << Mode::Timetable;
    QTest::newRow("unlock teacher") << Action::UnlockTeacher << Mode::Timetable;
    QTest::newRow("freeze row") << Action::FreezeRow << Mode::Timetable;
    QTest::newRow("tick a subject") << Action::TickSubject << Mode::Timetable;
    QTest::newRow("remove all locks") << Action::RemoveAllLocks << Mode::Timetable;
    QTest::newRow("drag move") << Action::DragMove << Mode::Timetable;
    QTest::newRow("drag move in the template") << Action::DragMove << Mode::Template;
    QTest::newRow("move to another weekday") << Action::WeekdayMove << Mode::Template;
    QTest::newRow("fill from the template") << Action::FillFromTemplate << Mode::Timetable;
    QTest::newRow("clear the day") << Action::ClearDay << Mode::Timetable;
    QTest::newRow("clear the template day") << Action::ClearDay << Mode::Template;
    QTest::newRow("arrangement run") << Action::ArrangementRun << Mode::Timetable;
    QTest::newRow("revert of a run") << Action::Revert << Mode::Timetable;
}

void TestEditHistory::undoAndRedo() {
    QFETCH(Action, action);
    QFETCH(Mode, mode);
    Day day;
    Session &session = day.s.session;
    session.mode = mode;
    EditHistory history(session);
    // restart() comes before prepare(), but prepare() makes its changes without record(), so the
    // history holds only the action's step.
    history.restart();
    AutoArrange arrange(session);
    prepare(action, day, arrange);
    const QString before = dump(session);
    run(action, day, history, arrange);
    const QString after = dump(session);
    // An action that changed nothing would let the undo and redo comparisons below pass without
    // testing anything.
    QVERIFY2(after != before, "the action changed nothing");
    QCOMPARE(history.undoCount(), 1);

    // Undo, redo, undo, redo: the whole day as before and after the action each time.
    QVERIFY(history.undo());
    QCOMPARE(dump(session), before);
    QVERIFY(history.redo());
    QCOMPARE(dump(session), after);
    QVERIFY(history.undo());
    QCOMPARE(dump(session), before);
    QVERIFY(history.redo());
    QCOMPARE(dump(session), after);
}

void TestEditHistory::typingIsOneStepPerCell() {
    Day day;
    Session &session = day.s.session;
    EditHistory history(session);
    // The snapshot is taken before any typing, so undoing every step has to return to exactly this
    // state.
    const QString setup = dump(session);
    type(session, day.s.prompts, history, 3, 1, Physics, false);
    type(session, day.s.prompts, history, 3, 2, Physics, false);
    QCOMPARE(history.undoCount(), 2);
    // A lock from the cell being typed in closes the typed edit first.
    history.beginTyping({5, 1});
    session.grid.cell(5, 1).lesson = Biology;
    UrokKeyUp(session, day.s.prompts, EntryKey::Other, 5, 1);
    history.record({5, 1}, [&] { UrokKeyUp(session, day.s.prompts, EntryKey::F4, 5, 1); });
    // Four steps: the two typed cells, the typing at (5, 1) that the lock closes, and the lock
    // itself.
    QCOMPARE(history.undoCount(), 4);
    QVERIFY(session.grid.cell(5, 1).locked());
    // Undoing all four steps empties the history, so a fifth undo returns false.
    for (int k = 0; k < 4; ++k)
        QVERIFY(history.undo());
    QCOMPARE(dump(session), setup);
    QVERIFY(!history.undo());
}

void TestEditHistory::newStepDropsTheRedo() {
    Day day;
    EditHistory history(day.s.session);
    history.record({1, 1}, [&] { BlokUrYachejka(day.s.session, 1, 1); });
    QVERIFY(history.undo());
    // After the undo, the step can be redone until a new step comes along.
    QCOMPARE(history.redoCount(), 1);
    history.record({2, 1}, [&] { BlokUrYachejka(day.s.session, 2, 1); });
    QVERIFY(!history.canRedo());
    // A step that changes nothing is no step.
    history.record({3, 1}, [&] { RazBlokUrYachejka(day.s.session, 3, 1); });
    QCOMPARE(history.undoCount(), 1);
}

void TestEditHistory::historyBelongsToTheDay() {
    Day day;
    Session &session = day.s.session;
    EditHistory history(session);
    history.restart();
    history.record({1, 1}, [&] { BlokUrYachejka(session, 1, 1); });
    // Saving under the same date keeps the history; under another date forgets it.
    history.follow();
    QCOMPARE(history.undoCount(), 1);
    // Moving the target date by one day makes follow() treat the session as a different day.
    session.targetDate = session.targetDate.addDays(1);
    history.follow();
    QCOMPARE(history.undoCount(), 0);
    // Loading another day forgets it too.
    history.record({1, 1}, [&] { RazBlokUrYachejka(session, 1, 1); });
    history.restart();
    QVERIFY(!history.canUndo());
    // A grid of another shape is not touched by an old step.
    history.record({1, 1}, [&] { BlokUrYachejka(session, 1, 1); });
    // Resizing the grid to 7 rows makes the old step no longer fit; undo refuses it and the step
    // is dropped as well.
    session.grid.resize(7, 3);
    QVERIFY(!history.undo());
    QCOMPARE(history.undoCount(), 0);
}

void TestEditHistory::capped() {
    Day day;
    // The history is capped at 3 steps.
    EditHistory history(day.s.session, 3);
    for (int i = 1; i <= 5; ++i)
        history.record({i, 3}, [&] { BlokUrYachejka(day.s.session, i, 3); });
    QCOMPARE(history.undoCount(), 3);
    while (history.undo()) {
    }
    // The two oldest steps are gone: rows 1 and 2 stay locked.
    QVERIFY(day.s.session.grid.cell(1, 3).locked());
    QVERIFY(day.s.session.grid.cell(2, 3).locked());
    QVERIFY(!day.s.session.grid.cell(3, 3).locked());
}

void TestEditHistory::openStepBlocksUndo() {
    Day day;
    EditHistory history(day.s.session);
    history.record({1, 1}, [&] { BlokUrYachejka(day.s.session, 1, 1); });
    // While an arrangement's step is open, nothing is undone and typing opens nothing.
    history.begin();
    QVERIFY(!history.canUndo());
    QVERIFY(!history.undo());
    history.beginTyping({2, 2});
    // A typing bracket inside the open step neither closes it nor opens a step of its own.
    history.endTyping();
    QVERIFY(history.isOpen());
    // Once the step is committed, undo works again.
    history.commit();
    QVERIFY(history.undo());
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
