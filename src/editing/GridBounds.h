#pragma once

#include "model/DayGrid.h"

namespace kranvel {

// Whether (i, j) is a lesson cell of the grid: rows 1..rowCount, columns 1..klassvis.
inline bool isLessonCell(const DayGrid &grid, int i, int j) {
    return i >= 1 && i <= grid.rowCount() && j >= 1 && j <= grid.klassvis();
}

} // namespace kranvel
