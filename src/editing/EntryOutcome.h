#pragma once

#include "editing/CellPos.h"
#include "editing/WeekCounts.h"

#include <QString>

#include <optional>

namespace kranvel {

class DayGrid;

// Where the keyboard focus goes after a handler of the grid.
enum class FocusTarget {
    Stay,       // the focus stays where it is
    LessonCell, // the lesson cell of `cell`
    RoomCell,   // the room cell of `cell`
};

// What the view does after the core has handled a gesture on the grid. The grid itself is
// already up to date; the view repaints it and then applies these.
struct EntryOutcome {
    FocusTarget focus = FocusTarget::Stay;
    CellPos cell; // the focused cell: framed by RamkaKoord, text cursor at the end
    std::optional<QString> teacherLabel; // the new text of sLabel7
    bool displayModeChanged = false;     // show session.displayMode without running its handler
    std::optional<WeekCount> weekCount;  // template mode: badges and callout for `countCell`
    CellPos countCell;

    // Moves the focus into one element of the cell.
    static EntryOutcome focusing(FocusTarget target, CellPos cell);
    // Goes to the cell: focus into its lesson (or room) cell and name its teacher in sLabel7.
    static EntryOutcome goToLesson(const DayGrid &grid, CellPos cell);
    static EntryOutcome goToRoom(const DayGrid &grid, CellPos cell);
};

} // namespace kranvel
