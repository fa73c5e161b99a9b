/*
 * Moves the keyboard through the day grid. Places are numbered in typing order, two per lesson
 * (lesson, then its room) down each class column in turn. A step walks that numbering and passes
 * over locked lesson cells.
 */
#include "editing/CellWalk.h"

#include "editing/GridBounds.h"
#include "model/DayGrid.h"

namespace kranvel {

namespace {

// The places of the typing order one by one, hidden lessons included: two per lesson row.
int orderIndex(const DayGrid &grid, const CellSpot &spot) {
    // With 6 rows, the room of row 2 in column 3 is ((3 − 1) × 6 + 2 − 1) × 2 + 1 = 27.
    return ((spot.cell.column - 1) * grid.rowCount() + spot.cell.row - 1) * 2 +
           (spot.part == FocusTarget::RoomCell ? 1 : 0);
}

CellSpot spotAt(const DayGrid &grid, int index) {
    // The inverse of orderIndex: index 27 gives lesson index 13, row 13 % 6 + 1 = 2, column 13 / 6
    // + 1 = 3, and odd means the room.
    const int lessonIndex = index / 2;
    return {index % 2 == 1 ? FocusTarget::RoomCell : FocusTarget::LessonCell,
            {lessonIndex % grid.rowCount() + 1, lessonIndex / grid.rowCount() + 1}};
}

} // namespace

std::optional<CellSpot> typingOrderStep(const DayGrid &grid, CellSpot from, bool forward) {
    if (!isLessonCell(grid, from.cell.row, from.cell.column))
        return std::nullopt;
    // The last place of the day: with 6 rows and 10 classes, 6 × 10 × 2 − 1 = 119.
    const int last = grid.rowCount() * grid.klassvis() * 2 - 1;
    for (int index = orderIndex(grid, from) + (forward ? 1 : -1); index >= 0 && index <= last;
         index += forward ? 1 : -1) {
        const CellSpot spot = spotAt(grid, index);
        if (spot.part == FocusTarget::RoomCell ||
            !grid.cell(spot.cell.row, spot.cell.column).locked())
            return spot;
    }
    return std::nullopt;
}

std::optional<int> visibleLessonBeside(const DayGrid &grid, int i, int j, int step) {
    if (!isLessonCell(grid, i, j) || step == 0)
        return std::nullopt;
    // Searches outward from j one step at a time and stops at the first unlocked cell or at the
    // grid's edge.
    for (int column = j + step; column >= 1 && column <= grid.klassvis(); column += step) {
        if (!grid.cell(i, column).locked())
            return column;
    }
    return std::nullopt;
}

} // namespace kranvel
