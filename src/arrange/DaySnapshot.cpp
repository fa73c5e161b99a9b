/*
 * Copies the lesson, room, teacher and style of each cell between a DayGrid and a DaySnapshot,
 * with rows and class columns counted from 1. capture sizes the snapshot to the grid's rows and to
 * klassvis, clamped at zero. show walks the grid's current size, so a grid that has grown since
 * the capture receives default cells beyond the snapshot.
 */
#include "arrange/DaySnapshot.h"

#include <algorithm>

namespace kranvel {

DaySnapshot DaySnapshot::capture(const DayGrid &grid) {
    DaySnapshot snapshot(grid.rowCount(), std::max(grid.klassvis(), 0));
    for (int j = 1; j <= snapshot.columns(); ++j) {
        for (int i = 1; i <= snapshot.rows(); ++i) {
            const GridCell &from = grid.cell(i, j);
            SnapshotCell &to = snapshot.cell(i, j);
            to.lesson = from.lesson;
            to.room = from.room;
            to.teacher = from.teacher;
            to.style = from.style;
        }
    }
    return snapshot;
}

void DaySnapshot::show(DayGrid &grid) const {
    // A default-constructed cell, with empty texts and the default style, written to every grid
    // cell that lies outside the snapshot.
    const SnapshotCell outside;
    for (int j = 1; j <= grid.klassvis(); ++j) {
        for (int i = 1; i <= grid.rowCount(); ++i) {
            const bool inside = i <= rows() && j <= columns();
            const SnapshotCell &from = inside ? cell(i, j) : outside;
            GridCell &to = grid.cell(i, j);
            to.lesson = from.lesson;
            to.room = from.room;
            to.teacher = from.teacher;
            to.style = from.style;
        }
    }
}

bool DaySnapshot::hasLessons() const {
    return std::any_of(cells().cbegin(), cells().cend(),
                       [](const SnapshotCell &c) { return !c.lesson.isEmpty(); });
}

} // namespace kranvel
