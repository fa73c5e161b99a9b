#pragma once

namespace kranvel {

// The two edits of a grid crossing: the lesson cell and the room cell under it.
enum class CellPart { Lesson, Room };

// One edit of the grid: lesson row, class column and which of the two edits.
struct CellRef {
    int row = 0;
    int column = 0;
    CellPart part = CellPart::Lesson;

    bool isValid() const { return row >= 1 && column >= 1; }
    bool operator==(const CellRef &) const = default;
};

} // namespace kranvel
