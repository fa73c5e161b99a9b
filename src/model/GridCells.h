#pragma once

#include "model/DayGrid.h"

#include <algorithm>

namespace kranvel {

// Calls action(row, column, cell) for every lesson cell of rows firstRow..lastRow and
// columns firstColumn..lastColumn that the grid has, row by row. Grid is DayGrid or
// const DayGrid.
template <typename Grid, typename Action>
void forEachCellIn(Grid &grid, int firstRow, int firstColumn, int lastRow, int lastColumn,
                   Action action) {
    lastRow = std::min(lastRow, grid.rowCount());
    lastColumn = std::min(lastColumn, grid.klassvis());
    for (int i = std::max(firstRow, 1); i <= lastRow; ++i) {
        for (int j = std::max(firstColumn, 1); j <= lastColumn; ++j)
            action(i, j, grid.cell(i, j));
    }
}

// Calls action(row, column, cell) for every lesson cell of the grid, row by row.
template <typename Grid, typename Action>
void forEachLessonCell(Grid &grid, Action action) {
    forEachCellIn(grid, 1, 1, grid.rowCount(), grid.klassvis(), action);
}

// Whether some lesson cell of the grid satisfies predicate(cell).
template <typename Predicate>
bool anyLessonCell(const DayGrid &grid, Predicate predicate) {
    for (int i = 1; i <= grid.rowCount(); ++i) {
        for (int j = 1; j <= grid.klassvis(); ++j) {
            if (predicate(grid.cell(i, j)))
                return true;
        }
    }
    return false;
}

} // namespace kranvel
