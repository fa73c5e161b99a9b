#pragma once

#include <QRectF>

namespace kranvel::gridGeometry {

inline constexpr int LeftStripWidth = 70;    // Panel7: freeze toggles and lesson numbers
inline constexpr int HeaderStripHeight = 36; // HorzScrollBox1: names at top 15 stay whole
inline constexpr int RowPitch = 45;          // lesson rows are 45 pixels apart
inline constexpr int CellHeight = 20;        // lesson cell and room cell
inline constexpr int ColumnGap = 5;          // columns are w + 5 apart
inline constexpr int HeaderTop = 15;         // top of a class name in the header strip
inline constexpr int FreezeToggleLeft = 4;
inline constexpr int FreezeToggleSize = 25;
inline constexpr int NumberLabelLeft = 34; // 4 + 25 + 5
inline constexpr int NumberLabelWidth = 20;
inline constexpr int MemoGap = 10;    // the day's note lies 10 below the last room cell
inline constexpr int MemoHeight = 50; // the day's note sMemo1
inline constexpr int FrameHeight = 41;

// Rounds to the nearest integer, halves to even.
int roundHalfEven(double value);

// Left edge of the cells of class column x (>= 1) in the grid area, for column width w.
int cellLeft(int w, int column);
// Left edge of the class name of column x in the header strip (adds the left strip).
int headerLeft(int w, int column);
// Top of the lesson cell and of the room cell of lesson row k (>= 1).
int lessonTop(int row);
int roomTop(int row);
// Top of the freeze toggle and of the number label of lesson row k in the left strip.
int freezeToggleTop(int row);
int numberLabelTop(int row);
// The idle-period marker of a cell: 19 x 15, centred on the line between lesson and room.
QRectF idleMarkerRect(int w, int row, int column);

// The selection frame around lesson cell and room cell of (row, column).
int frameLeft(int w, int column);
int frameTop(int row);
inline int frameWidth(int w) {
    return w + 2;
}

// The day's note: left of column 1, 10 below the room cell of the last lesson row.
int memoTop(int rows);
int memoWidth(int w, int columns);

// The second-shift sliders: TrackBar1 spans the class columns, TrackBar2 the lesson rows.
int shiftColumnSliderWidth(int w, int columns);
int shiftRowSliderHeight(int rows);

// Width the grid needs: the left strip, the left of the last class name and one column.
int widthNeededByGrid(int w, int columns);

// Size of the grid area holding columns x rows cells and the note below them.
int gridAreaWidth(int w, int columns);
int gridAreaHeight(int rows, int memoHeight);

} // namespace kranvel::gridGeometry
