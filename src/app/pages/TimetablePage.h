#pragma once

#include "app/grid/GridCellRef.h"
#include "app/panels/ToolPanel.h"
#include "editing/EditHistory.h"
#include "editing/EntryOutcome.h"
#include "model/Session.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace kranvel {

class CoverCommands;
class Database;
class DateBar;
class DisplayOptionHandlers;
class GridView;
class LessonEntryHandlers;
class LessonMoveHandlers;
class LockCommands;
class MissingTeacherPanel;
class MissingTeacherWarning;
struct MissingTeacherList;
class NotesList;
class ServerConversation;
class TeacherWeekCommands;
class TeacherHoursPanel;
class UserPrompts;
class WeekCountCallout;

// The page Tab_1 of the timetable and template tabs: the tool panel toggle LabPanInstr, the
// tool panel sPanel8, the top bar Panel5 and the day grid; it runs the commands of the tool
// buttons, the date pickers, the weekday strip and the second-shift sliders, and shows what
// the lesson entry, the display options and the locks did to the grid.
class TimetablePage : public QWidget {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the tab strip and the pages; the page's
    // in-window panels open over panelHost.
    TimetablePage(Session &session, UserPrompts &prompts, std::function<void(bool)> formEnable,
                  QWidget *panelHost, QWidget *parent);

    void setDatabase(Database *db) { m_db = db; }
    // The conversation with the school server and the notes list the notes panel shows.
    void setServer(ServerConversation *server, NotesList *notes);

    GridView *grid() const { return m_grid; }
    ToolPanel *tools() const { return m_tools; }
    DateBar *dateBar() const { return m_dateBar; }
    QLabel *panelToggle() const { return m_panelToggle; }
    LessonEntryHandlers *entry() const { return m_entry; }
    LockCommands *locks() const { return m_locks; }
    LessonMoveHandlers *moves() const { return m_moves; }
    TeacherWeekCommands *teacherWeek() const { return m_week; }
    // The undo history of the day or template weekday shown.
    EditHistory &history() { return m_history; }
    WeekCountCallout *callout() const { return m_callout; }
    MissingTeacherWarning *missingTeacherWarning() const { return m_warning; }
    MissingTeacherPanel *missingTeacherPanel() const { return m_netUch; }
    TeacherHoursPanel *teacherHoursPanel() const { return m_teacherHours; }
    CoverCommands *cover() const { return m_cover; }

    // Puts the session's three dates into the pickers without their handlers reacting.
    void showDates();
    // The tool buttons, bars and note of the mode.
    void applyMode(Mode mode);
    // The hints of the tool buttons and the weekday of the target date.
    void TextKnop();
    // The notes panel and the width of the tool area.
    void ShirMenu();
    // The grid and the teacher label after a change of the model.
    void refresh();
    // The selection frame and the day's note as after a build: hidden without classes.
    void placeFrameAndMemo();
    // Shows or hides the tool panel and sets the toggle's caption.
    void setToolPanelShown(bool shown);
    // The controls an automatic arrangement must not see changed while it runs, and the
    // grid, which is read-only during a run; Revert is usable when revertUsable.
    void EnabledKomponent(bool arrangementIdle, bool revertUsable);
    // Hides what belongs to the moment: the pick lists, the week-count callout and the
    // missing-teacher warning (on a mode switch).
    void hideTransients();
    // NetUchit's result: the warning blinks while lessons lack a teacher.
    void showMissingTeachers(const MissingTeacherList &list);
    // Focuses lesson cell (1, 1) when it is shown, with the frame and the teacher label.
    void focusFirstCell();
    // Ctrl+Z and Ctrl+Y: the last change of the grid undone or made again, with its marks;
    // nothing while a lesson moves or an arrangement runs.
    void undo();
    void redo();

Q_SIGNALS:
    void panelToggleClicked();
    // img_SB8: the hours report window is to open.
    void hoursReportRequested();
    // The cover panel's "Автоподбор дня": the arrangement is to start.
    void arrangementRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onTool(Tool tool);
    void img_SB1Click();
    // The teachers of the day with their lessons, or "Ничего не найдено".
    void img_SB3Click();
    // img_SB2Click and img_SB12Click: writes the document with the pages disabled and the
    // waiting picture shown, then opens it with the desktop shell.
    void exportDocument(Tool tool);
    void sDateTimePicker1ClPicker();
    void sDateTimePicker2ClPicker();
    void sDateTimePicker3ClPicker();
    void rctSetClick(int day);
    void goToCell(const CellRef &cell);
    // Shows the grid after a handler and applies its focus, frame, label and counts.
    void showOutcome(const EntryOutcome &outcome);
    void showWeekCount(const WeekCount &count, CellPos cell);
    void Img_MiganClick();
    // ServerConekt, once the server is there.
    void signIn();
    // After an undo or redo: the grid shown again and the focus on the step's cell.
    void showHistoryStep(std::optional<CellPos> focus);
    // The undo and redo buttons and menu items usable as the history allows.
    void showHistoryState();
    // Frames the lesson the cover panel shows and scrolls it into sight.
    void showCoverLesson(int row, int column);

    Session &m_session;
    UserPrompts &m_prompts;
    std::function<void(bool)> m_formEnable;
    Database *m_db = nullptr;
    ServerConversation *m_server = nullptr;
    EditHistory m_history;
    QLabel *m_panelToggle;
    ToolPanel *m_tools;
    DateBar *m_dateBar;
    GridView *m_grid;
    LessonEntryHandlers *m_entry;
    DisplayOptionHandlers *m_options;
    LockCommands *m_locks;
    WeekCountCallout *m_callout;
    MissingTeacherWarning *m_warning;
    MissingTeacherPanel *m_netUch;
    LessonMoveHandlers *m_moves;
    TeacherWeekCommands *m_week;
    TeacherHoursPanel *m_teacherHours;
    CoverCommands *m_cover;
};

} // namespace kranvel
