#pragma once

#include "app/pages/LessonMenu.h"
#include "editing/EntryOutcome.h"

#include <QObject>

#include <functional>

namespace kranvel {

class EditHistory;
class GridView;
class SubjectLockList;
class UserPrompts;
class WaitPicture;
struct Session;

// The locks of the day grid that are not keys: the lesson context menu PopupMenuRasp, the
// freeze toggles of the rows and the subject lock list with "Снять все блокировки".
class LockCommands : public QObject {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the main window around the commands that
    // work on many cells; the wait picture is centred over waitHost.
    // Every lock and unlock becomes a step of history.
    LockCommands(Session &session, UserPrompts &prompts, EditHistory &history, GridView *grid,
                 SubjectLockList *locks, std::function<void(bool)> formEnable, QWidget *waitHost);

    LessonMenu *menu() const { return m_menu; }
    WaitPicture *waitPicture() const { return m_wait; }

Q_SIGNALS:
    // A command changed the grid; the page shows it and applies the outcome.
    void handled(const kranvel::EntryOutcome &outcome);
    // "Расписание учителя" (reg 0) or "Перенести" (reg 1) on the lesson of cell (row, column).
    void teacherWeekRequested(int row, int column, int reg);
    void undoRequested();
    void redoRequested();
    // "Отсутствуют…" on the lesson of cell (row, column), and "Замена уроков…".
    void absentTeachersRequested(int row, int column);
    void coverRequested();

private:
    void openMenu(int row, int column, QPoint globalPos);
    void onCommand(LessonCommand command);
    // Runs a command on a block of cells with the window disabled, under the wait picture
    // when asked.
    void runRange(bool showWait, const std::function<void()> &command);
    void Zamoroz(int row);
    void sCheckListBox1ChangeCheck(int index, bool ticked);
    void N2Click();

    Session &m_session;
    UserPrompts &m_prompts;
    EditHistory &m_history;
    GridView *m_grid;
    std::function<void(bool)> m_formEnable;
    LessonMenu *m_menu;
    WaitPicture *m_wait;
    int m_menuRow = 0;
    int m_menuColumn = 0;
    bool m_menuOnLockPicture = false;
};

} // namespace kranvel
