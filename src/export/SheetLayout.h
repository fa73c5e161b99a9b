#pragma once

#include "export/DocTable.h"

namespace kranvel {

// One worksheet: its name, its cells (row 1 is the sheet's first row), the ranges whose every
// cell has thin borders on all sides, and the print set-up.
struct SheetLayout {
    QString name;
    DocTable cells;
    QList<CellRange> borders;
    bool landscape = true;
    bool fitToWidth = true; // printed one page wide, as many pages tall as it takes

    bool bordered(int row, int column) const {
        for (const CellRange &range : borders) {
            if (range.contains(row, column))
                return true;
        }
        return false;
    }
};

} // namespace kranvel
