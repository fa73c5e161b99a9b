/*
 * Turns edits in the day grid into model changes and a reply for the view. Each handler first
 * checks that (i, j) is a lesson cell. It then writes the change into the grid and, through
 * copyLessonToTemplate or copyRoomToTemplate, into the template. Lesson edits then run a shared
 * refresh: PoiskUchit redoes teachers and marks, each edited cell's subject lock is reapplied, and
 * the idle markers are recomputed when shown. Room edits recolour the room clashes with KabPoisk
 * instead. The returned EntryOutcome carries the focus move, the teacher label and, in template
 * mode, the week count.
 */
#include "editing/LessonEntry.h"

#include "editing/CellLocks.h"
#include "editing/CellWalk.h"
#include "editing/DisplayOptions.h"
#include "editing/GridBounds.h"
#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"
#include "timetable/WeeklyTemplate.h"

namespace kranvel {

namespace {

// In template mode, the week count of the subject of cell (i, j).
void addWeekCount(const Session &session, int i, int j, EntryOutcome &outcome) {
    if (session.mode != Mode::Template)
        return;
    outcome.weekCount = PodshetKolUr(session, session.grid.cell(i, j).lesson, j);
    outcome.countCell = {i, j};
}

// The common end of lesson edits: teachers and marks, subject locks, idle markers.
void refreshAfterLessonEdits(Session &session, UserPrompts &prompts, const QList<CellPos> &cells,
                             std::optional<CellPos> focusedLesson) {
    // PoiskUchit runs first, with no teacher name and mode 1. The handlers read teacherLabel only
    // after this refresh, so the label shows whatever teacher text the refresh left in the cell,
    // not the text the handler cleared.
    PoiskUchit(session, QString(), 1, focusedLesson);
    // Locks are reapplied only for the edited cells, not over the whole grid; putSubjects passes
    // its whole batch here in one call.
    for (const CellPos &cell : cells)
        reapplySubjectLockOf(session, prompts, cell.row, cell.column);
    if (session.showIdle)
        Okna(session, 1);
}

void refreshAfterLessonEdit(Session &session, UserPrompts &prompts, int i, int j,
                            std::optional<CellPos> focusedLesson) {
    refreshAfterLessonEdits(session, prompts, {{i, j}}, focusedLesson);
}

// The keys that go to another cell; after them the teacher label names the cell reached.
bool goesElsewhere(EntryKey key) {
    // Enter and Tab are not listed, so in UrokKeyUp the label after either names the edited cell
    // even when the focus moved.
    return key == EntryKey::Up || key == EntryKey::Down || key == EntryKey::Left ||
           key == EntryKey::Right || key == EntryKey::Backtab;
}

// Goes to a place of the typing order, naming its teacher.
EntryOutcome goTo(const DayGrid &grid, const CellSpot &spot) {
    // typingOrderStep can land on a room cell as well as a lesson cell, so the kind of outcome
    // follows the spot's part.
    return spot.part == FocusTarget::LessonCell ? EntryOutcome::goToLesson(grid, spot.cell)
                                                : EntryOutcome::goToRoom(grid, spot.cell);
}

// F8 ticks "совпадения", F9 "выбранного учителя"; the marks start from cell (i, j).
EntryOutcome highlightFrom(Session &session, EntryKey key, int i, int j) {
    const bool clashes = key == EntryKey::F8;
    session.displayMode = clashes ? DisplayMode::Clashes : DisplayMode::SelectedTeacher;
    EntryOutcome outcome = clashes ? RBut2Click(session, i, j) : RBut4Click(session, i, j);
    outcome.displayModeChanged = true;
    return outcome;
}

} // namespace

// Typing "М" into an empty, unmarked cell returns false and skips the refresh; the next letter
// makes "Ма", so it returns true.
bool refreshNeeded(EntryKey key, const GridCell &cell) {
    switch (key) {
    case EntryKey::Up:
    case EntryKey::Down:
    case EntryKey::Enter:
    case EntryKey::Left:
    case EntryKey::Right:
    case EntryKey::Tab:
    case EntryKey::Backtab:
    case EntryKey::Delete:
        return true;
    default:
        return cell.lesson.size() > 1 || cell.marked();
    }
}

std::optional<int> visibleLessonAbove(const DayGrid &grid, int i, int j) {
    // Rows count from 1 at the top, and locked cells are skipped. With row 3 locked and row 2 not,
    // i = 4 gives 2.
    for (int row = i - 1; row >= 1; --row) {
        if (!grid.cell(row, j).locked())
            return row;
    }
    return std::nullopt;
}

std::optional<int> visibleLessonBelow(const DayGrid &grid, int i, int j) {
    // Gives nullopt when i is the last row or every row below it is locked.
    for (int row = i + 1; row <= grid.rowCount(); ++row) {
        if (!grid.cell(row, j).locked())
            return row;
    }
    return std::nullopt;
}

EntryOutcome UrokKeyUp(Session &session, UserPrompts &prompts, EntryKey key, int i, int j) {
    DayGrid &grid = session.grid;
    if (!isLessonCell(grid, i, j))
        return {};
    // The lock and highlight keys return before the teacher is cleared or the template copied, so
    // the cell's text and template entry stay as they were.
    switch (key) {
    case EntryKey::F4:
        return BlokUrYachejka(session, i, j);
    case EntryKey::F5:
        return BlokUchNach(session, prompts, i, j);
    case EntryKey::F8:
    case EntryKey::F9:
        return highlightFrom(session, key, i, j);
    default:
        break;
    }

    // The teacher is cleared on every other key. When refreshNeeded is false it stays empty after
    // this call, and only the week count is added.
    grid.cell(i, j).teacher.clear();
    copyLessonToTemplate(session, i, j);
    EntryOutcome outcome;
    if (refreshNeeded(key, grid.cell(i, j))) {
        std::optional<CellSpot> target;
        if (key == EntryKey::Up) {
            if (const auto row = visibleLessonAbove(grid, i, j))
                target = CellSpot{FocusTarget::LessonCell, {*row, j}};
        } else if (key == EntryKey::Down || key == EntryKey::Enter) {
            if (const auto row = visibleLessonBelow(grid, i, j))
                target = CellSpot{FocusTarget::LessonCell, {*row, j}};
        } else if (key == EntryKey::Left || key == EntryKey::Right) {
            if (const auto column = visibleLessonBeside(grid, i, j, key == EntryKey::Left ? -1 : 1))
                target = CellSpot{FocusTarget::LessonCell, {i, *column}};
        } else if (key == EntryKey::Tab || key == EntryKey::Backtab) {
            target = typingOrderStep(grid, {FocusTarget::LessonCell, {i, j}}, key == EntryKey::Tab);
        }
        // With no target (first or last row, locked neighbours, or no typing-order step), the
        // outcome moves nothing, but the refresh still runs with the edited cell as focus.
        if (target)
            outcome = goTo(grid, *target);
        // The selected teacher is the one of the cell the keyboard is in.
        refreshAfterLessonEdit(session, prompts, i, j, target ? target->cell : CellPos{i, j});
        if (!goesElsewhere(key))
            outcome.teacherLabel = grid.cell(i, j).teacher;
    }
    // Added on every path past the switch, whether or not the refresh ran.
    addWeekCount(session, i, j, outcome);
    return outcome;
}

EntryOutcome KabKeyUp(Session &session, EntryKey key, int i, int j) {
    const DayGrid &grid = session.grid;
    if (!isLessonCell(grid, i, j))
        return {};
    // Unlike lesson cells, the room is copied to the template before the F keys are handled. Those
    // keys return before KabPoisk, so they leave the room colours as they were.
    copyRoomToTemplate(session, i, j);
    if (key == EntryKey::F4)
        return RazBlokUrYachejka(session, i, j);
    if (key == EntryKey::F5)
        return RazBlokUrUchitel(session, i, j);
    // The highlight keys work from a room cell too, for the lesson above it.
    if (key == EntryKey::F8 || key == EntryKey::F9)
        return highlightFrom(session, key, i, j);
    EntryOutcome outcome;
    // Room cells move by exactly one row and do not skip locked rows. On the first or last row
    // nothing moves.
    if (key == EntryKey::Up && i != 1) {
        outcome = EntryOutcome::goToRoom(grid, {i - 1, j});
    } else if ((key == EntryKey::Down || key == EntryKey::Enter) && i != grid.rowCount()) {
        outcome = EntryOutcome::goToRoom(grid, {i + 1, j});
    } else if (key == EntryKey::Left || key == EntryKey::Right) {
        const int column = j + (key == EntryKey::Left ? -1 : 1);
        // Only the adjacent column is tried; at the grid's edge the outcome moves nothing.
        if (isLessonCell(grid, i, column))
            outcome = EntryOutcome::goToRoom(grid, {i, column});
    } else if (key == EntryKey::Tab || key == EntryKey::Backtab) {
        if (const auto target =
                typingOrderStep(grid, {FocusTarget::RoomCell, {i, j}}, key == EntryKey::Tab))
            outcome = goTo(grid, *target);
    }
    // After Tab the outcome keeps what goTo set. After Enter the label names the edited cell.
    if (!goesElsewhere(key) && key != EntryKey::Tab)
        outcome.teacherLabel = grid.cell(i, j).teacher;
    KabPoisk(session);
    return outcome;
}

EntryOutcome ListBox4DblClick(Session &session, UserPrompts &prompts, int i, int j,
                              const QString &subject) {
    DayGrid &grid = session.grid;
    if (!isLessonCell(grid, i, j))
        return {};
    GridCell &cell = grid.cell(i, j);
    cell.lesson = subject;
    cell.teacher.clear();
    copyLessonToTemplate(session, i, j);
    EntryOutcome outcome;
    addWeekCount(session, i, j, outcome);
    // The focus is in the pick list, so no lesson cell names a selected teacher.
    refreshAfterLessonEdit(session, prompts, i, j, std::nullopt);
    outcome.teacherLabel = grid.cell(i, j).teacher;
    return outcome;
}

void putSubjects(Session &session, UserPrompts &prompts, const QList<CellPos> &cells,
                 const QStringList &subjects) {
    DayGrid &grid = session.grid;
    QList<CellPos> entered;
    // Cells and subjects are paired by index up to the shorter list, so three cells with two
    // subjects fill only the first two. A cell outside the lesson area is skipped and its subject
    // dropped.
    for (qsizetype k = 0; k < cells.size() && k < subjects.size(); ++k) {
        const CellPos &cell = cells.at(k);
        if (!isLessonCell(grid, cell.row, cell.column))
            continue;
        grid.cell(cell.row, cell.column).lesson = subjects.at(k);
        grid.cell(cell.row, cell.column).teacher.clear();
        copyLessonToTemplate(session, cell.row, cell.column);
        entered << cell;
    }
    // The refresh runs once for the batch with no focused lesson, and not at all when nothing was
    // entered. No week count is given.
    if (!entered.isEmpty())
        refreshAfterLessonEdits(session, prompts, entered, std::nullopt);
}

EntryOutcome ListBox1DblClick(Session &session, int i, int j, const QString &room) {
    if (!isLessonCell(session.grid, i, j))
        return {};
    // Only the room colours are redone; teachers, marks and idle markers stay as they were, and
    // the empty outcome moves nothing.
    session.grid.cell(i, j).room = room;
    copyRoomToTemplate(session, i, j);
    KabPoisk(session);
    return {};
}

EntryOutcome RaspImgClick(Session &session, int i, int j) {
    if (!isLessonCell(session.grid, i, j))
        return {};
    EntryOutcome outcome = EntryOutcome::goToRoom(session.grid, {i, j});
    addWeekCount(session, i, j, outcome);
    return outcome;
}

} // namespace kranvel
