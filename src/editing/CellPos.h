#pragma once

namespace kranvel {

// A lesson cell of the day grid: row = lesson number, column = class column.
struct CellPos {
    int row = 0;
    int column = 0;

    friend bool operator==(const CellPos &, const CellPos &) = default;
};

} // namespace kranvel
