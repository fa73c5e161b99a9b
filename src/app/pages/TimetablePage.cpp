/*
 * Builds the timetable page: a clickable caption above a tool panel that starts hidden, then the
 * date bar and the day grid. It also creates the handler objects that work on the shared Session
 * and EditHistory, and wires their signals together. Tool buttons and their keys end in onTool,
 * which does nothing until setDatabase has given a database. Handler results come back as an
 * EntryOutcome to showOutcome, which refreshes the grid and moves the focus, frame and teacher
 * label. The date pickers act only while Session::vibor_dat is 1, and their loads run one
 * event-loop turn after the picker closes.
 */
#include "app/pages/TimetablePage.h"

#include "app/grid/GridView.h"
#include "app/pages/CoverCommands.h"
#include "app/pages/DisplayOptionHandlers.h"
#include "app/pages/LessonEntryHandlers.h"
#include "app/pages/LessonMoveHandlers.h"
#include "app/pages/LockCommands.h"
#include "app/pages/TeacherWeekCommands.h"
#include "app/panels/ArrangeControls.h"
#include "app/panels/DateBar.h"
#include "app/panels/MissingTeacherPanel.h"
#include "app/panels/MissingTeacherWarning.h"
#include "app/panels/NotesPanel.h"
#include "app/panels/SubjectLockList.h"
#include "app/panels/TeacherHoursPanel.h"
#include "app/panels/WeekCountCallout.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/WaitPicture.h"
#include "app/widgets/WeekdayStrip.h"
#include "editing/GridBounds.h"
#include "editing/MissingTeachers.h"
#include "export/DocumentExport.h"
#include "model/UserPrompts.h"
#include "reports/TeacherHours.h"
#include "server/Publishing.h"
#include "server/ServerConversation.h"
#include "timetable/DatedTimetables.h"
#include "timetable/SecondShift.h"
#include "timetable/Weekdays.h"
#include "timetable/WeeklyTemplate.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace kranvel {

namespace {

// The toggle's two captions. The panel starts hidden, so the label is created with PanelClosed,
// and setToolPanelShown swaps between them.
const QString PanelClosed = QStringLiteral("▽ Панель инструментов");
const QString PanelOpen = QStringLiteral("△ Панель инструментов");

} // namespace

// Members are built in the order the header declares them. That order keeps m_history, m_tools,
// m_dateBar and m_grid ahead of the handlers that receive them, such as m_locks taking the tool
// panel's subject lock list and m_warning being parented to the date bar.
TimetablePage::TimetablePage(Session &session, UserPrompts &prompts,
                             std::function<void(bool)> formEnable, QWidget *panelHost,
                             QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_prompts(prompts)
    , m_formEnable(formEnable)
    , m_history(session)
    , m_panelToggle(new QLabel(PanelClosed, this))
    , m_tools(new ToolPanel(session, this))
    , m_dateBar(new DateBar(this))
    , m_grid(new GridView(session, this))
    , m_entry(new LessonEntryHandlers(session, prompts, m_history, m_grid, this))
    , m_options(new DisplayOptionHandlers(session, m_tools))
    , m_locks(new LockCommands(session, prompts, m_history, m_grid, m_tools->subjectLockList(),
                               formEnable, panelHost))
    , m_callout(new WeekCountCallout(this))
    , m_warning(new MissingTeacherWarning(m_dateBar))
    , m_netUch(new MissingTeacherPanel(formEnable, panelHost))
    , m_moves(new LessonMoveHandlers(session, m_history, m_grid))
    , m_week(new TeacherWeekCommands(session, prompts, m_history, formEnable, panelHost))
    , m_teacherHours(new TeacherHoursPanel(formEnable, panelHost))
    , m_cover(new CoverCommands(session, prompts, m_history, formEnable, panelHost)) {
    setObjectName(QStringLiteral("Tab_1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panelToggle);
    layout->addWidget(m_tools);
    layout->addWidget(m_dateBar);
    // Only the grid gets stretch 1, so it takes all spare height while the caption, tool panel and
    // date bar keep their own.
    layout->addWidget(m_grid, 1);

    m_panelToggle->setObjectName(QStringLiteral("LabPanInstr"));
    QFont toggleFont(QStringLiteral("Century Gothic"));
    toggleFont.setPixelSize(22);
    m_panelToggle->setFont(toggleFont);
    m_panelToggle->setStyleSheet(QStringLiteral("color: #0061B0; padding: 2px 8px;"));
    m_panelToggle->setCursor(Qt::PointingHandCursor);
    // Clicks on the caption arrive in eventFilter, since the label has no click signal of its own.
    m_panelToggle->installEventFilter(this);
    // Hidden to match the PanelClosed caption set above.
    m_tools->hide();

    connect(m_tools, &ToolPanel::toolClicked, this, &TimetablePage::onTool);
    // The keys of the tool buttons work wherever the keyboard is on the page, with the tool
    // panel shown or not, and only where the button could be pressed: not for a button the
    // mode hides, nor while the buttons are disabled.
    for (Tool tool : m_tools->tools()) {
        // Undo and redo have their keys with the history below.
        if (tool == Tool::Undo || tool == Tool::Redo)
            continue;
        ToolButton *button = m_tools->button(tool);
        // One shortcut per button, made with the key sequence the button carries and owned by the
        // page.
        auto *shortcut = new QShortcut(button->shortcut(), this);
        connect(shortcut, &QShortcut::activated, this, [this, tool, button] {
            // Checked on each activation, so buttons that placeButtons later hides or
            // EnabledKomponent later disables are respected without touching the shortcuts.
            if (!button->isHidden() && button->isEnabled())
                onTool(tool);
        });
    }
    // Ties a picker to a Session date member and a page step. When the picker closes, the chosen
    // date is stored in that member and the step is queued. For example, the copy-from picker
    // closing on a date sets copyFromDate and then runs sDateTimePicker1ClPicker.
    const auto deferOnClose = [this](DatePicker *picker, QDate Session::*date,
                                     void (TimetablePage::*step)()) {
        connect(picker, &DatePicker::pickerClosed, this, [this, date, step](QDate chosen) {
            // showDates sets vibor_dat to 0 while it fills the pickers, so closes during that time
            // store nothing and queue nothing.
            if (m_session.vibor_dat != 1)
                return;
            m_session.*date = chosen;
            // The picker finishes closing first; its operation runs afterwards.
            QTimer::singleShot(0, this, step);
        });
    };
    deferOnClose(m_tools->copyFromPicker(), &Session::copyFromDate,
                 &TimetablePage::sDateTimePicker1ClPicker);
    deferOnClose(m_tools->editPicker(), &Session::editDate,
                 &TimetablePage::sDateTimePicker2ClPicker);
    deferOnClose(m_dateBar->targetPicker(), &Session::targetDate,
                 &TimetablePage::sDateTimePicker3ClPicker);
    // A click in the date bar's weekday strip goes to rctSetClick with the day number.
    connect(m_dateBar->weekdays(), &WeekdayStrip::dayClicked, this, &TimetablePage::rctSetClick);

    // The new slider value reaches the session only when a database is set; the grid is refreshed
    // either way.
    connect(m_grid, &GridView::shiftColumnsChanged, this, [this](int value) {
        if (m_db)
            TrackBar1Change(m_session, *m_db, value);
        refresh();
    });
    connect(m_grid, &GridView::shiftRowsChanged, this, [this](int value) {
        if (m_db)
            TrackBar2Change(m_session, *m_db, value);
        refresh();
    });

    // Every handler reports through the same showOutcome, so refresh, focus and counts are handled
    // in one place.
    connect(m_entry, &LessonEntryHandlers::handled, this, &TimetablePage::showOutcome);
    connect(m_options, &DisplayOptionHandlers::handled, this, &TimetablePage::showOutcome);
    connect(m_locks, &LockCommands::handled, this, &TimetablePage::showOutcome);
    // The week-count callout goes away as soon as the mouse moves over the grid area.
    connect(m_grid, &GridView::areaMouseMoved, m_callout, &QWidget::hide);
    connect(m_warning, &MissingTeacherWarning::clicked, this, &TimetablePage::Img_MiganClick);

    // Lessons dragged within their column and moved to another weekday of the template.
    connect(m_moves, &LessonMoveHandlers::dragStarted, this, [this] {
        // Pick lists and the callout are closed when a drag starts, before the lesson moves.
        m_entry->hidePickLists();
        m_callout->hide();
    });
    connect(m_moves, &LessonMoveHandlers::handled, this, &TimetablePage::showOutcome);
    // The lock menu's teacher-week item goes straight to m_week; its moves come back through
    // showOutcome like the other handlers.
    connect(m_locks, &LockCommands::teacherWeekRequested, m_week,
            &TeacherWeekCommands::RaspisanieUcitelya);
    connect(m_week, &TeacherWeekCommands::lessonMoved, this, &TimetablePage::showOutcome);

    // The absent teachers of the day and the cover of their lessons.
    connect(m_tools, &ToolPanel::absentTeachersClicked, this, [this] {
        // Only the text before the first ", " is passed. A label "A, B" gives "A", a label without
        // a comma passes whole, and an empty label passes empty.
        m_cover->chooseAbsent(m_session.teacherLabel.section(QStringLiteral(", "), 0, 0));
    });
    connect(m_tools, &ToolPanel::coverClicked, m_cover, &CoverCommands::openCover);
    connect(m_locks, &LockCommands::absentTeachersRequested, this, [this](int row, int column) {
        // The same first-name rule is applied to the clicked cell's teacher text.
        m_cover->chooseAbsent(
            m_session.grid.cell(row, column).teacher.section(QStringLiteral(", "), 0, 0));
    });
    connect(m_locks, &LockCommands::coverRequested, m_cover, &CoverCommands::openCover);
    connect(m_cover, &CoverCommands::handled, this, &TimetablePage::showOutcome);
    connect(m_cover, &CoverCommands::lessonShown, this, &TimetablePage::showCoverLesson);
    connect(m_cover, &CoverCommands::arrangementRequested, this,
            &TimetablePage::arrangementRequested);

    // The history: a typed edit is one step per cell, taken when the cell is left.
    connect(m_grid, &GridView::textAboutToChange, this, [this](const CellRef &cell) {
        // Opened before the text changes and closed when the cell is left, so all typing in one
        // cell becomes a single undo step.
        m_history.beginTyping({cell.row, cell.column});
    });
    connect(m_grid, &GridView::editCellLeft, this, [this] {
        m_history.endTyping();
        showHistoryState();
    });
    connect(m_locks, &LockCommands::undoRequested, this, &TimetablePage::undo);
    connect(m_locks, &LockCommands::redoRequested, this, &TimetablePage::redo);
    // QKeySequence::Undo is the platform's standard undo key; redo is given both Ctrl+Y and
    // Ctrl+Shift+Z explicitly.
    auto *undoKey = new QShortcut(QKeySequence::Undo, this);
    auto *redoKey = new QShortcut(this);
    redoKey->setKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Window context makes the keys work while focus is anywhere in the window that holds the
    // page.
    for (QShortcut *shortcut : {undoKey, redoKey})
        shortcut->setContext(Qt::WindowShortcut);
    connect(undoKey, &QShortcut::activated, this, &TimetablePage::undo);
    connect(redoKey, &QShortcut::activated, this, &TimetablePage::redo);
    // Sets the undo and redo controls from the history as it starts.
    showHistoryState();
}

void TimetablePage::setServer(ServerConversation *server, NotesList *notes) {
    // May be null; signIn, Publish and Withdraw then do nothing.
    m_server = server;
    m_tools->notesPanel()->setNotes(notes);
}

void TimetablePage::signIn() {
    if (m_server)
        m_server->ServerConekt();
}

void TimetablePage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Any open pick list is closed on each resize, after the base class has handled the event.
    m_entry->hidePickLists();
}

bool TimetablePage::eventFilter(QObject *watched, QEvent *event) {
    // Only a left-button release on the caption is consumed and reported; presses, other buttons
    // and other watched objects pass to the base class. The page only emits panelToggleClicked;
    // showing the panel is setToolPanelShown's work.
    if (watched == m_panelToggle && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Q_EMIT panelToggleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// F8 and F9 released outside the cells (the cells handle their own) tick their display
// option as a click on it does.
void TimetablePage::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F8 || event->key() == Qt::Key_F9) {
        // F8 ticks Clashes and F9 ticks SelectedTeacher; any other key goes to the base class.
        m_tools->tickDisplayOption(event->key() == Qt::Key_F8 ? DisplayMode::Clashes
                                                              : DisplayMode::SelectedTeacher);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TimetablePage::showDates() {
    // The old guard value is saved and restored rather than set to 1, so a caller that had it at
    // another value keeps that value.
    const int guard = m_session.vibor_dat;
    m_session.vibor_dat = 0;
    m_tools->copyFromPicker()->setDate(m_session.copyFromDate);
    m_tools->editPicker()->setDate(m_session.editDate);
    m_dateBar->targetPicker()->setDate(m_session.targetDate);
    m_session.vibor_dat = guard;
}

void TimetablePage::applyMode(Mode mode) {
    // Entering the tab loads the day or the weekday anew.
    m_history.restart();
    m_tools->placeButtons(mode);
    m_locks->menu()->setTemplateItemsShown(mode == Mode::Template);
    m_locks->menu()->setTimetableItemsShown(mode == Mode::Timetable);
    m_dateBar->setMode(mode);
    // TextKnop, ShirMenu and placeFrameAndMemo read m_session.mode rather than the argument, so
    // they follow the session's mode.
    TextKnop();
    ShirMenu();
    placeFrameAndMemo();
}

void TimetablePage::TextKnop() {
    m_tools->TextKnop(m_session.mode, m_session.targetDate);
    // day() gives the label the weekday of the target date.
    m_dateBar->weekdayLabel()->setText(day(m_session.targetDate));
}

void TimetablePage::ShirMenu() {
    // Passes true only in Timetable mode with useServer set in the settings.
    m_tools->ShirMenu(m_session.mode == Mode::Timetable && m_session.settings.useServer);
}

void TimetablePage::refresh() {
    // Ends with showHistoryState, so the undo controls match the history after every model change.
    m_grid->refresh();
    m_tools->arrangeControls()->showChoices();
    m_dateBar->setTeacher(m_session.teacherLabel);
    m_tools->subjectLockList()->sync();
    showHistoryState();
}

void TimetablePage::showHistoryState() {
    const bool undoable = m_history.canUndo();
    const bool redoable = m_history.canRedo();
    // The same two flags drive the buttons and the lock menu's items, so the two never disagree.
    m_tools->button(Tool::Undo)->setEnabled(undoable);
    m_tools->button(Tool::Redo)->setEnabled(redoable);
    m_locks->menu()->setHistoryItemsEnabled(undoable, redoable);
}

void TimetablePage::undo() {
    // While a move is under way, or the grid is read-only during an arrangement, undo does nothing
    // and the history is not touched.
    if (m_moves->busy() || m_grid->readOnly())
        return;
    showHistoryStep(m_history.undo());
}

void TimetablePage::redo() {
    if (m_moves->busy() || m_grid->readOnly())
        return;
    showHistoryStep(m_history.redo());
}

void TimetablePage::showHistoryStep(std::optional<CellPos> focus) {
    hideTransients();
    refresh();
    // With no cell for the step, or one that is no longer a lesson cell, the grid is only
    // refreshed.
    if (!focus || !isLessonCell(m_session.grid, focus->row, focus->column))
        return;
    // A locked cell gets focus on its room part instead of its lesson part.
    const bool locked = m_session.grid.cell(focus->row, focus->column).locked();
    goToCell({focus->row, focus->column, locked ? CellPart::Room : CellPart::Lesson});
}

void TimetablePage::showCoverLesson(int row, int column) {
    // A cell outside the lesson area is ignored.
    if (!isLessonCell(m_session.grid, row, column))
        return;
    m_grid->RamkaKoord(row, column);
    const QPoint centre = m_grid->cellCentre({row, column, CellPart::Lesson});
    // ensureVisible keeps a margin of 80 pixels across and 60 down around the cell centre.
    m_grid->scrollArea()->ensureVisible(centre.x(), centre.y(), 80, 60);
}

void TimetablePage::placeFrameAndMemo() {
    // A klassvis() of 0 or less means no classes; the memo additionally needs Timetable mode.
    const bool classes = m_session.grid.klassvis() >= 1;
    m_grid->setFrameShown(classes);
    m_grid->setMemoShown(classes && m_session.mode == Mode::Timetable);
}

void TimetablePage::focusFirstCell() {
    const DayGrid &grid = m_session.grid;
    // Rows and columns count from 1 here. Nothing happens with no classes, no rows, or a locked
    // first cell.
    if (grid.klassvis() < 1 || grid.rowCount() < 1 || grid.cell(1, 1).locked())
        return;
    goToCell({1, 1, CellPart::Lesson});
}

void TimetablePage::goToCell(const CellRef &cell) {
    m_grid->focusCell(cell);
    m_grid->RamkaKoord(cell.row, cell.column);
    // The focused cell's teacher text becomes the session's teacher label, which the date bar then
    // shows.
    m_session.teacherLabel = m_session.grid.cell(cell.row, cell.column).teacher;
    m_dateBar->setTeacher(m_session.teacherLabel);
}

void TimetablePage::setToolPanelShown(bool shown) {
    m_entry->hidePickLists();
    // Pick lists close first, since showing or hiding the panel above shifts the grid within the
    // layout.
    m_panelToggle->setText(shown ? PanelOpen : PanelClosed);
    m_tools->setVisible(shown);
}

void TimetablePage::EnabledKomponent(bool arrangementIdle, bool revertUsable) {
    // With arrangementIdle false the grid turns read-only, which also blocks undo and redo.
    // revertUsable is passed separately so Revert can stay usable after a run.
    m_grid->setFreezeTogglesEnabled(arrangementIdle);
    m_grid->setReadOnly(!arrangementIdle);
    m_tools->arrangeControls()->setIdle(arrangementIdle, revertUsable);
    m_tools->setGroupsEnabled(arrangementIdle);
    m_tools->subjectLockList()->setEnabled(arrangementIdle);
    m_grid->memo()->setEnabled(arrangementIdle);
    m_dateBar->targetPicker()->setEnabled(arrangementIdle);
    m_dateBar->weekdays()->setEnabled(arrangementIdle);
}

void TimetablePage::onTool(Tool tool) {
    // Every tool, including those that never touch the database, is ignored until setDatabase has
    // given one.
    if (!m_db)
        return;
    switch (tool) {
    case Tool::Save:
        // The history is told to follow only when saveDay reports success.
        if (saveDay(m_session, *m_db, m_prompts))
            m_history.follow();
        break;
    case Tool::Clear:
        // Recorded through the history with Recheck::WholeDay, so the whole-day change becomes one
        // undo step.
        m_history.record(
            {}, [this] { clearDay(m_session, m_prompts); }, Recheck::WholeDay);
        break;
    case Tool::FromTemplate:
        m_history.record(
            {}, [this] { img_SB9Click(m_session, m_prompts); }, Recheck::WholeDay);
        break;
    // The cases that return skip the closing refresh; only Save, Clear and FromTemplate reach it.
    case Tool::OpenFolder:
        img_SB1Click();
        return;
    case Tool::Undo:
        undo();
        return;
    case Tool::Redo:
        redo();
        return;
    case Tool::HoursReport:
        Q_EMIT hoursReportRequested();
        return;
    case Tool::TeacherHours:
        img_SB3Click();
        return;
    case Tool::WordExport:
    case Tool::SpreadsheetExport:
        exportDocument(tool);
        return;
    case Tool::Publish:
        if (m_server)
            img_SB13Click(m_session, *m_server, m_prompts);
        return;
    case Tool::Withdraw:
        if (m_server)
            img_SB14Click(m_session, *m_server, m_prompts);
        return;
    }
    refresh();
}

void TimetablePage::img_SB1Click() {
    // Opens "setka" in Template mode, otherwise "raspisanie", inside the session's adr folder,
    // through the desktop shell.
    const QString folder =
        m_session.mode == Mode::Template ? QStringLiteral("setka") : QStringLiteral("raspisanie");
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(m_session.adr).filePath(folder)));
}

void TimetablePage::img_SB3Click() {
    const QList<TeacherHours> rows = teacherHoursOfDay(m_session);
    // An empty result shows the message instead of an empty panel.
    if (rows.isEmpty()) {
        m_prompts.inform(QStringLiteral("Ничего не найдено"));
        return;
    }
    m_teacherHours->open(rows);
}

void TimetablePage::exportDocument(Tool tool) {
    WaitPicture *wait = m_locks->waitPicture();
    // Handed to the export function. true disables the pages and shows the wait picture at once;
    // false hides the picture and enables the pages again.
    const BusySignal busy = [this, wait](bool on) {
        if (on) {
            m_formEnable(false);
            wait->showNow();
        } else {
            wait->hide();
            m_formEnable(true);
        }
    };
    // SpreadsheetExport uses img_SB2Click and WordExport uses img_SB12Click.
    const QString path = tool == Tool::SpreadsheetExport
                             ? img_SB2Click(m_session, m_prompts, busy)
                             : img_SB12Click(m_session, m_prompts, busy);
    // Without a program for the file the desktop shell opens nothing; that is no error.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TimetablePage::sDateTimePicker1ClPicker() {
    // Nothing changes when there is no database or the date fails to open. On success the history
    // starts anew for the newly opened day.
    if (!m_db || !openDate(m_session, *m_db, m_prompts, m_session.copyFromDate, OpenRole::CopyFrom))
        return;
    m_history.restart();
    refresh();
    focusFirstCell();
}

void TimetablePage::sDateTimePicker2ClPicker() {
    // Unlike the copy-from step, opening the edit date also puts the dates back into the pickers,
    // updates the hints and signs in to the server.
    if (!m_db || !openDate(m_session, *m_db, m_prompts, m_session.editDate, OpenRole::Edit))
        return;
    m_history.restart();
    showDates();
    TextKnop();
    refresh();
    focusFirstCell();
    signIn();
}

void TimetablePage::sDateTimePicker3ClPicker() {
    // The target date loads nothing: it only updates the hints and the weekday label, then signs
    // in.
    TextKnop();
    signIn();
}

void TimetablePage::rctSetClick(int day) {
    // Qualified so the namespace function of the same name runs, not this member, which would call
    // itself.
    kranvel::rctSetClick(m_session, day);
    m_history.restart();
    // The history restarts after the weekday loads; then the strip marks the day and drops its
    // badges.
    m_dateBar->weekdays()->setActiveDay(day);
    m_dateBar->weekdays()->hideBadges();
    refresh();
}

void TimetablePage::showOutcome(const EntryOutcome &outcome) {
    refresh();
    if (outcome.focus != FocusTarget::Stay) {
        // LessonCell focuses the lesson part; any other target except Stay focuses the room part.
        const CellPart part =
            outcome.focus == FocusTarget::LessonCell ? CellPart::Lesson : CellPart::Room;
        m_grid->focusCell({outcome.cell.row, outcome.cell.column, part});
        m_grid->RamkaKoord(outcome.cell.row, outcome.cell.column);
    }
    // A label is copied only when the handler supplied one; otherwise the current label stays.
    if (outcome.teacherLabel) {
        m_session.teacherLabel = *outcome.teacherLabel;
        m_dateBar->setTeacher(m_session.teacherLabel);
    }
    if (outcome.displayModeChanged) {
        // The option is shown as ticked without its change handler starting from (1, 1).
        m_session.radio_but_click = 1;
        m_tools->showDisplayOptions();
        // Cleared again at once, so later clicks by the user run the handler.
        m_session.radio_but_click = 0;
    }
    if (outcome.weekCount)
        showWeekCount(*outcome.weekCount, outcome.countCell);
}

void TimetablePage::showWeekCount(const WeekCount &count, CellPos cell) {
    WeekdayStrip *days = m_dateBar->weekdays();
    // perDay is read at indices 1 to 7, so it must hold at least eight entries. Each day gets its
    // badge, zeros included.
    for (int day = 1; day <= 7; ++day)
        days->setBadge(day, count.perDay.at(day));
    // The callout appears only with a positive total, placed over the lesson part of the cell in
    // page coordinates.
    if (count.total > 0)
        m_callout->showOver(m_grid->cellRectIn({cell.row, cell.column, CellPart::Lesson}, this),
                            count.calloutText());
}

void TimetablePage::hideTransients() {
    // Also used on a mode switch.
    m_entry->hidePickLists();
    m_callout->hide();
    m_warning->stop();
}

void TimetablePage::showMissingTeachers(const MissingTeacherList &list) {
    // The memo is always replaced; the blinking follows list.warning alone.
    m_netUch->setList(list.memo);
    if (list.warning)
        m_warning->start();
    else
        m_warning->stop();
}

void TimetablePage::Img_MiganClick() {
    // The warning stops before the panel opens.
    m_warning->stop();
    m_netUch->open();
}

} // namespace kranvel
