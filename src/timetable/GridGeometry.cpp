/*
 * Pixel geometry of the timetable grid, computed from the column width w and from column and row
 * numbers counted from 1. Each lesson row has a lesson cell with a room cell below it. Frames,
 * toggles, labels and idle markers sit at fixed offsets from those cells, and the memo lies below
 * the last row.
 */
#include "timetable/GridGeometry.h"

#include <cmath>

namespace kranvel::gridGeometry {

// Example: 2.5 gives 2 and 3.5 gives 4, so the slider widths below grow by the half-count rounded
// this way.
int roundHalfEven(double value) {
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

// Column 1 starts at ColumnGap, and each further column starts w + ColumnGap to the right of the
// one before.
int cellLeft(int w, int column) {
    return (w + ColumnGap) * column - w;
}

int headerLeft(int w, int column) {
    return cellLeft(w, column) + LeftStripWidth;
}

int lessonTop(int row) {
    return RowPitch * row - 40;
}

int roomTop(int row) {
    return RowPitch * row - 21;
}

int freezeToggleTop(int row) {
    return lessonTop(row) + 8;
}

int numberLabelTop(int row) {
    return freezeToggleTop(row) + 3;
}

QRectF idleMarkerRect(int w, int row, int column) {
    return QRectF(cellLeft(w, column) - 2, lessonTop(row) + CellHeight - 7.5, 19, 15);
}

int frameLeft(int w, int column) {
    return cellLeft(w, column) - 1;
}

int frameTop(int row) {
    return lessonTop(row) - 1;
}

int memoTop(int rows) {
    return roomTop(rows) + CellHeight + MemoGap;
}

int memoWidth(int w, int columns) {
    return columns * w + ColumnGap * columns - ColumnGap;
}

int shiftColumnSliderWidth(int w, int columns) {
    return (w + ColumnGap) * (columns - 1) + roundHalfEven(columns / 2.0);
}

int shiftRowSliderHeight(int rows) {
    return (2 * CellHeight + ColumnGap) * (rows - 1) + roundHalfEven(rows / 2.0);
}

int widthNeededByGrid(int w, int columns) {
    return LeftStripWidth + headerLeft(w, columns) + w;
}

// With no columns the area is 0 rather than a bare ColumnGap.
int gridAreaWidth(int w, int columns) {
    return columns > 0 ? cellLeft(w, columns) + w + ColumnGap : 0;
}

int gridAreaHeight(int rows, int memoHeight) {
    return rows > 0 ? memoTop(rows) + memoHeight + MemoGap : 0;
}

} // namespace kranvel::gridGeometry
