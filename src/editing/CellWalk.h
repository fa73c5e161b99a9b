#pragma once

#include "editing/EntryOutcome.h"

#include <optional>

namespace kranvel {

class DayGrid;

// A place of the keyboard in the day grid: a lesson cell or the room cell under it.
struct CellSpot {
    FocusTarget part = FocusTarget::LessonCell; // LessonCell or RoomCell
    CellPos cell;

    friend bool operator==(const CellSpot &, const CellSpot &) = default;
};

// The next (forward) or previous place in the order a day is typed in: down each class's
// column, every lesson followed by its room, then on to the next class. Locked lessons are
// hidden and passed over; their rooms are not. None past either end of the day.
std::optional<CellSpot> typingOrderStep(const DayGrid &grid, CellSpot from, bool forward);

// The column of the nearest lesson cell of row i beside column j (step -1: to the left,
// +1: to the right) that is shown, that is not locked; none at the edge of the grid.
std::optional<int> visibleLessonBeside(const DayGrid &grid, int i, int j, int step);

} // namespace kranvel
