/*
 * Factory functions for EntryOutcome. focusing sets only the focus target and cell; goToLesson and
 * goToRoom build on it and also copy the cell's teacher text into teacherLabel. For these two the
 * cell must lie in the grid, because they read it directly.
 */
#include "editing/EntryOutcome.h"

#include "model/DayGrid.h"

namespace kranvel {

EntryOutcome EntryOutcome::focusing(FocusTarget target, CellPos cell) {
    EntryOutcome outcome;
    outcome.focus = target;
    outcome.cell = cell;
    return outcome;
}

EntryOutcome EntryOutcome::goToLesson(const DayGrid &grid, CellPos cell) {
    EntryOutcome outcome = focusing(FocusTarget::LessonCell, cell);
    outcome.teacherLabel = grid.cell(cell.row, cell.column).teacher;
    return outcome;
}

EntryOutcome EntryOutcome::goToRoom(const DayGrid &grid, CellPos cell) {
    EntryOutcome outcome = focusing(FocusTarget::RoomCell, cell);
    outcome.teacherLabel = grid.cell(cell.row, cell.column).teacher;
    return outcome;
}

} // namespace kranvel
