/*
 * Turns the lesson context menu, the row freeze toggles and the subject lock list of the day grid
 * into lock and unlock operations on the session. openMenu stores the clicked cell and whether it
 * was locked, and onCommand later reuses that cell. Commands that do not change locks, such as
 * help, undo and redo, and the requests for a teacher's week, absent teachers and cover, are only
 * forwarded as signals. Lock changes are wrapped in EditHistory steps and followed by the handled
 * signal so that the page redraws. Commands over a block of cells run through runRange with the
 * form disabled.
 */
#include "app/pages/LockCommands.h"

#include "app/grid/GridView.h"
#include "app/panels/SubjectLockList.h"
#include "app/widgets/WaitPicture.h"
#include "editing/CellLocks.h"
#include "editing/EditHistory.h"
#include "editing/GridBounds.h"
#include "editing/RowFreeze.h"
#include "editing/SubjectLocks.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/SecondShift.h"

namespace kranvel {

namespace {

// Shown by the Help command.
const QString HelpText = QStringLiteral(
    "Если предмет ведется в двух кабинетах, то разделите номера кабинетов знаком / или "
    "\\\rНапример 31/20 или 31\\20");

} // namespace

LockCommands::LockCommands(Session &session, UserPrompts &prompts, EditHistory &history,
                           GridView *grid, SubjectLockList *locks,
                           std::function<void(bool)> formEnable, QWidget *waitHost)
    : QObject(grid)
    , m_session(session)
    , m_prompts(prompts)
    , m_history(history)
    , m_grid(grid)
    , m_formEnable(std::move(formEnable))
    , m_menu(new LessonMenu(grid))
    , m_wait(new WaitPicture(waitHost)) {
    connect(grid, &GridView::lessonContextMenuRequested, this, &LockCommands::openMenu);
    connect(grid, &GridView::freezeToggleClicked, this, &LockCommands::Zamoroz);
    connect(m_menu, &LessonMenu::commandChosen, this, &LockCommands::onCommand);
    connect(locks, &SubjectLockList::tickChanged, this, &LockCommands::sCheckListBox1ChangeCheck);
    connect(locks, &SubjectLockList::removeAllRequested, this, &LockCommands::N2Click);
}

void LockCommands::openMenu(int row, int column, QPoint globalPos) {
    // The menu opens only over lesson cells.
    if (!isLessonCell(m_session.grid, row, column))
        return;
    m_menuRow = row;
    m_menuColumn = column;
    // The lock state is taken when the menu opens, not when a command is chosen.
    m_menuOnLockPicture = m_session.grid.cell(row, column).locked();
    m_menu->popup(globalPos);
}

void LockCommands::onCommand(LessonCommand command) {
    // Undo and redo concern the day, not the cell the menu was opened on.
    if (command == LessonCommand::Undo) {
        Q_EMIT undoRequested();
        return;
    }
    if (command == LessonCommand::Redo) {
        Q_EMIT redoRequested();
        return;
    }
    const int r = m_menuRow;
    const int c = m_menuColumn;
    // The stored cell is checked again before use.
    if (!isLessonCell(m_session.grid, r, c))
        return;
    // klassvis and the row count give the far ends of the block commands.
    const int klassvis = m_session.grid.klassvis();
    const int maxUr = m_session.grid.rowCount();
    switch (command) {
    case LessonCommand::Help:
        m_prompts.inform(HelpText);
        return;
    case LessonCommand::TeacherWeek:
    case LessonCommand::MoveLesson:
        // MoveLesson sends reg 1 and TeacherWeek sends reg 0.
        Q_EMIT teacherWeekRequested(r, c, command == LessonCommand::MoveLesson ? 1 : 0);
        return;
    case LessonCommand::AbsentTeachers:
        Q_EMIT absentTeachersRequested(r, c);
        return;
    case LessonCommand::Cover:
        Q_EMIT coverRequested();
        return;
    default:
        break;
    }
    EntryOutcome outcome;
    // A history step is opened around every remaining command, even one that changes nothing, such
    // as a lock chosen on a lock picture.
    m_history.begin({r, c});
    switch (command) {
    case LessonCommand::LockCell:
        // Only a lesson cell can be locked from the menu, not its lock picture.
        if (!m_menuOnLockPicture)
            outcome = BlokUrYachejka(m_session, r, c);
        break;
    case LessonCommand::LockTeacher:
        if (!m_menuOnLockPicture)
            outcome = BlokUchNach(m_session, m_prompts, r, c);
        break;
    case LessonCommand::LockUpRight:
        runRange(true, [&] { BlokYach(m_session, 1, c, r, klassvis); });
        break;
    case LessonCommand::LockDownLeft:
        // Locking down-left runs without the wait picture, unlike the other block commands.
        runRange(false, [&] { BlokYach(m_session, r, 1, maxUr, c); });
        break;
    case LessonCommand::UnlockCell:
        outcome = RazBlokUrYachejka(m_session, r, c);
        break;
    case LessonCommand::UnlockUpRight:
        runRange(true, [&] { RazBlokYach(m_session, 1, c, r, klassvis); });
        break;
    case LessonCommand::UnlockDownLeft:
        runRange(true, [&] { RazBlokYach(m_session, r, 1, maxUr, c); });
        break;
    case LessonCommand::UnlockTeacher:
        outcome = RazBlokUrUchitel(m_session, r, c);
        break;
    default:
        break;
    }
    m_history.commit({r, c});
    Q_EMIT handled(outcome);
}

// The form stays disabled for the whole command. hide is called even when the wait picture was not
// shown.
void LockCommands::runRange(bool showWait, const std::function<void()> &command) {
    m_formEnable(false);
    if (showWait)
        m_wait->showNow();
    command();
    m_wait->hide();
    m_formEnable(true);
}

void LockCommands::Zamoroz(int row) {
    // Only a focused lesson cell is passed on. Other parts of the grid leave focusedLesson empty,
    // and history records a default CellPos.
    const CellRef focused = m_grid->focusedCell();
    std::optional<CellPos> focusedLesson;
    if (focused.isValid() && focused.part == CellPart::Lesson)
        focusedLesson = CellPos{focused.row, focused.column};
    m_formEnable(false);
    m_history.record(focusedLesson.value_or(CellPos()), [&] {
        kranvel::Zamoroz(
            m_session, m_prompts, row, [this] { VtorayaSmenaBlok(m_session, 0); }, focusedLesson);
    });
    m_formEnable(true);
    // Freezing yields no cell outcome, only a redraw.
    Q_EMIT handled({});
}

void LockCommands::sCheckListBox1ChangeCheck(int index, bool ticked) {
    // Indexes outside the subject lock list are ignored.
    if (index < 0 || index >= m_session.subjectLocks.size())
        return;
    m_history.record({}, [&] {
        // The tick is set inside the recorded step, so it is undone together with whatever
        // sCheckListBox1ChangeCheck changes.
        m_session.subjectLocks[index].ticked = ticked;
        kranvel::sCheckListBox1ChangeCheck(m_session, m_prompts, index);
    });
    // The page shows the ticks again: a "Нет" to the clash question took this one back.
    Q_EMIT handled({});
}

void LockCommands::N2Click() {
    // Removing every lock is a single history step.
    m_history.record({}, [this] { removeAllLocks(m_session); });
    Q_EMIT handled({});
}

} // namespace kranvel
