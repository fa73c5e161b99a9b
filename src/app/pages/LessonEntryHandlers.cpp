/*
 * Turns the grid view's signals into calls of the lesson entry functions on the session, and emits
 * each outcome through handled for the page to apply. F4 and F5, and choices from the two pick
 * lists, run inside the edit history; other keys, clicks and the lock picture run directly. The
 * pick lists are children of the page, are placed over a cell when opened and remember that cell,
 * which the choice handlers read back. m_closedByClick carries state from a single click to the
 * double click that follows it, so a double click on a cell whose list was open closes the list
 * instead of reopening it.
 */
#include "app/pages/LessonEntryHandlers.h"

#include "app/grid/CellEditor.h"
#include "app/grid/GridView.h"
#include "app/grid/PickList.h"
#include "editing/EditHistory.h"
#include "editing/GridBounds.h"
#include "editing/LessonEntry.h"
#include "editing/PickLists.h"
#include "editing/WeekCounts.h"
#include "model/Session.h"

namespace kranvel {

namespace {

// Return and keypad Enter both map to Enter; any key not listed, Escape included, becomes Other.
EntryKey entryKey(int key) {
    switch (key) {
    case Qt::Key_F4:
        return EntryKey::F4;
    case Qt::Key_F5:
        return EntryKey::F5;
    case Qt::Key_F8:
        return EntryKey::F8;
    case Qt::Key_F9:
        return EntryKey::F9;
    case Qt::Key_Up:
        return EntryKey::Up;
    case Qt::Key_Down:
        return EntryKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EntryKey::Enter;
    case Qt::Key_Delete:
        return EntryKey::Delete;
    default:
        return EntryKey::Other;
    }
}

// The keys CellEditor reports as leaving the cell.
EntryKey leavingKey(int key) {
    // Any key other than Left, Right and Backtab falls through to Tab.
    switch (key) {
    case Qt::Key_Left:
        return EntryKey::Left;
    case Qt::Key_Right:
        return EntryKey::Right;
    case Qt::Key_Backtab:
        return EntryKey::Backtab;
    default:
        return EntryKey::Tab;
    }
}

} // namespace

LessonEntryHandlers::LessonEntryHandlers(Session &session, UserPrompts &prompts,
                                         EditHistory &history, GridView *grid, QWidget *page)
    : QObject(page)
    , m_session(session)
    , m_prompts(prompts)
    , m_history(history)
    , m_grid(grid)
    , m_page(page)
    , m_subjects(new PickList(QStringLiteral("ListBox4"), page))
    , m_rooms(new PickList(QStringLiteral("ListBox1"), page)) {
    connect(grid, &GridView::lessonKeyReleased, this, &LessonEntryHandlers::UrokKeyUp);
    connect(grid, &GridView::roomKeyReleased, this, &LessonEntryHandlers::KabKeyUp);
    connect(grid, &GridView::lessonLeavingKeyReleased, this,
            [this](int row, int column, int key) { onLessonKey(row, column, leavingKey(key)); });
    connect(grid, &GridView::roomLeavingKeyReleased, this,
            [this](int row, int column, int key) { onRoomKey(row, column, leavingKey(key)); });
    connect(grid, &GridView::pickListRequested, this, &LessonEntryHandlers::openForKeyboard);
    connect(grid, &GridView::cellClicked, this, &LessonEntryHandlers::RaspClick);
    connect(grid, &GridView::roomMouseReleased, this, &LessonEntryHandlers::KabMouseUp);
    connect(grid, &GridView::lessonDoubleClicked, this, &LessonEntryHandlers::RaspUrDblClick);
    connect(grid, &GridView::roomDoubleClicked, this, &LessonEntryHandlers::RaspKabDblClick);
    connect(grid, &GridView::lockPictureClicked, this, &LessonEntryHandlers::RaspImgClick);
    // The lists are placed from the cell's rectangle when they open, so on scrolling both are
    // hidden.
    connect(grid, &GridView::scrolled, this, &LessonEntryHandlers::hidePickLists);
    connect(m_subjects, &PickList::chosen, this, &LessonEntryHandlers::ListBox4DblClick);
    connect(m_rooms, &PickList::chosen, this, &LessonEntryHandlers::ListBox1DblClick);
    // Both lists share one dismiss handler, which gets its list from the captured pointer.
    for (PickList *list : {m_subjects, m_rooms})
        connect(list, &PickList::dismissed, this, [this, list] { onDismissed(list); });
}

void LessonEntryHandlers::hidePickLists() {
    m_subjects->hide();
    m_rooms->hide();
}

// Runs after handled, so the page reacts first. The editor gets the focus back only if it had it
// before the gesture, the outcome asks to Stay, and the editor is visible but no longer focused.
void LessonEntryHandlers::keepEditorFocus(bool hadFocus, EntryOutcome &outcome) {
    CellEditor *editor = m_grid->editor();
    if (hadFocus && outcome.focus == FocusTarget::Stay && editor->isVisible() &&
        !editor->hasFocus())
        editor->setFocus(Qt::OtherFocusReason);
}

void LessonEntryHandlers::UrokKeyUp(int row, int column, int key) {
    // Esc leaves an open pick list; as any other key it is an edit of the cell too.
    if (key == Qt::Key_Escape)
        hidePickLists();
    onLessonKey(row, column, entryKey(key));
}

void LessonEntryHandlers::KabKeyUp(int row, int column, int key) {
    if (key == Qt::Key_Escape)
        hidePickLists();
    onRoomKey(row, column, entryKey(key));
}

// Focus is read before the entry call, since a question may take it. Only F4 and F5 go through
// m_history.record and become undoable steps; other keys act directly.
void LessonEntryHandlers::onLessonKey(int row, int column, EntryKey key) {
    const bool hadFocus = m_grid->editor()->hasFocus();
    EntryOutcome outcome;
    if (key == EntryKey::F4 || key == EntryKey::F5)
        m_history.record({row, column}, [&] {
            outcome = kranvel::UrokKeyUp(m_session, m_prompts, key, row, column);
        });
    else
        outcome = kranvel::UrokKeyUp(m_session, m_prompts, key, row, column);
    Q_EMIT handled(outcome);
    keepEditorFocus(hadFocus, outcome);
}

void LessonEntryHandlers::onRoomKey(int row, int column, EntryKey key) {
    const bool hadFocus = m_grid->editor()->hasFocus();
    EntryOutcome outcome;
    if (key == EntryKey::F4 || key == EntryKey::F5)
        m_history.record({row, column},
                         [&] { outcome = kranvel::KabKeyUp(m_session, key, row, column); });
    else
        outcome = kranvel::KabKeyUp(m_session, key, row, column);
    Q_EMIT handled(outcome);
    keepEditorFocus(hadFocus, outcome);
}

// Notes whether a list was open for this exact cell before hiding both, so the double click that
// follows can tell that this click closed it. In template mode, a click on a lesson cell also
// computes a week count for that lesson and column and says which cell it belongs to.
void LessonEntryHandlers::RaspClick(int row, int column, CellPart part) {
    const CellRef cell{row, column, part};
    const bool subjectsOpen = m_subjects->isVisible() && m_subjects->cell() == cell;
    const bool roomsOpen = m_rooms->isVisible() && m_rooms->cell() == cell;
    m_closedByClick = subjectsOpen || roomsOpen ? cell : CellRef();
    EntryOutcome outcome;
    if (part == CellPart::Lesson && m_session.mode == Mode::Template &&
        isLessonCell(m_session.grid, row, column)) {
        outcome.weekCount =
            PodshetKolUr(m_session, m_session.grid.cell(row, column).lesson, column);
        outcome.countCell = {row, column};
    }
    m_grid->RamkaKoord(row, column);
    hidePickLists();
    Q_EMIT handled(outcome);
}

// Only lesson cells report; the outcome carries the cell's teacher for a label.
void LessonEntryHandlers::KabMouseUp(int row, int column) {
    if (!isLessonCell(m_session.grid, row, column))
        return;
    EntryOutcome outcome;
    outcome.teacherLabel = m_session.grid.cell(row, column).teacher;
    Q_EMIT handled(outcome);
}

// m_closedByClick is cleared on every call, so the memory lasts for one double click only.
// Example: a list open on (2,3), then a click on (2,3): RaspClick stores the cell and hides the
// list. The double click then finds the list hidden, but closedByItsClick is true, so it returns
// true and nothing reopens.
bool LessonEntryHandlers::closeOnSecondDoubleClick(PickList *list, const CellRef &cell) {
    const bool closedNow = list->isVisible();
    const bool closedByItsClick = m_closedByClick == cell;
    m_closedByClick = CellRef();
    list->hide();
    return closedNow || closedByItsClick;
}

// Fills the list at the session's column width, then passes the cell's rectangle and the window's
// bottom edge, both mapped into page coordinates, to openFor.
void LessonEntryHandlers::open(PickList *list, const CellRef &cell, const QStringList &items,
                               int height) {
    list->fill(items, m_session.settings.columnWidth);
    const QRect cellRect = m_grid->cellRectIn(cell, m_page);
    const QWidget *window = m_page->window();
    const int windowBottom = m_page->mapFrom(window, QPoint(0, window->height())).y();
    list->openFor(cell, cellRect, height, windowBottom);
}

// The room list is hidden first. It returns on a closing double click, a non-lesson cell or an
// empty subject list, so an empty subject list never opens.
void LessonEntryHandlers::RaspUrDblClick(int row, int column) {
    const CellRef cell{row, column, CellPart::Lesson};
    m_rooms->hide();
    if (closeOnSecondDoubleClick(m_subjects, cell) || !isLessonCell(m_session.grid, row, column))
        return;
    const QStringList subjects = subjectPickList(m_session, column);
    if (subjects.isEmpty())
        return;
    open(m_subjects, cell, subjects, SubjectPickListHeight);
}

// The room list opens even when empty, with its height taken from roomPickListHeight of the item
// count.
void LessonEntryHandlers::RaspKabDblClick(int row, int column) {
    const CellRef cell{row, column, CellPart::Room};
    m_subjects->hide();
    if (closeOnSecondDoubleClick(m_rooms, cell) || !isLessonCell(m_session.grid, row, column))
        return;
    const QStringList rooms = roomPickList(m_session, row);
    open(m_rooms, cell, rooms, roomPickListHeight(int(rooms.size())));
}

// Alt+Down: the pick list of the cell opens (or stays open) with the keyboard in it.
void LessonEntryHandlers::openForKeyboard(int row, int column, CellPart part) {
    if (!isLessonCell(m_session.grid, row, column))
        return;
    const CellRef cell{row, column, part};
    hidePickLists();
    // Defaults to the room list. For a lesson cell with no subjects it returns with both lists
    // already hidden.
    PickList *list = m_rooms;
    if (part == CellPart::Lesson) {
        const QStringList subjects = subjectPickList(m_session, column);
        if (subjects.isEmpty())
            return;
        list = m_subjects;
        open(list, cell, subjects, SubjectPickListHeight);
    } else {
        const QStringList rooms = roomPickList(m_session, row);
        open(list, cell, rooms, roomPickListHeight(int(rooms.size())));
    }
    // The first item is made current when there is one, and the list then takes the focus, so the
    // arrow keys move in it.
    if (list->count() > 0)
        list->setCurrentRow(0);
    list->setFocus(Qt::OtherFocusReason);
}

// Esc in a pick list: it closes and the keyboard goes back to its cell.
void LessonEntryHandlers::onDismissed(PickList *list) {
    // The cell is read before hiding. The focus goes back only if that cell is still a lesson
    // cell.
    const CellRef cell = list->cell();
    list->hide();
    if (!isLessonCell(m_session.grid, cell.row, cell.column))
        return;
    Q_EMIT handled(EntryOutcome::focusing(cell.part == CellPart::Lesson ? FocusTarget::LessonCell
                                                                        : FocusTarget::RoomCell,
                                          {cell.row, cell.column}));
}

// The cell comes from the list, not from the grid's current cell, so the choice fills the cell the
// list was opened for.
void LessonEntryHandlers::ListBox4DblClick(const QString &subject) {
    const CellRef cell = m_subjects->cell();
    // A lesson locked while the list was open is not typed over.
    if (!isLessonCell(m_session.grid, cell.row, cell.column) ||
        m_session.grid.cell(cell.row, cell.column).locked()) {
        m_subjects->hide();
        return;
    }
    EntryOutcome outcome;
    // The entry runs inside m_history.record, so the choice is one undoable step.
    m_history.record({cell.row, cell.column}, [&] {
        outcome = kranvel::ListBox4DblClick(m_session, m_prompts, cell.row, cell.column, subject);
    });
    m_subjects->hide();
    // The keyboard goes back to the cell that was filled.
    outcome.focus = FocusTarget::LessonCell;
    outcome.cell = {cell.row, cell.column};
    Q_EMIT handled(outcome);
}

// Same order as the subject choice: record the change as one history step, hide the list, then
// send the keyboard back to the room cell.
void LessonEntryHandlers::ListBox1DblClick(const QString &room) {
    const CellRef cell = m_rooms->cell();
    EntryOutcome outcome;
    m_history.record({cell.row, cell.column}, [&] {
        outcome = kranvel::ListBox1DblClick(m_session, cell.row, cell.column, room);
    });
    m_rooms->hide();
    outcome.focus = FocusTarget::RoomCell;
    outcome.cell = {cell.row, cell.column};
    Q_EMIT handled(outcome);
}

// Runs without the edit history, and hides both lists before the outcome is emitted.
void LessonEntryHandlers::RaspImgClick(int row, int column) {
    const EntryOutcome outcome = kranvel::RaspImgClick(m_session, row, column);
    hidePickLists();
    Q_EMIT handled(outcome);
}

} // namespace kranvel
