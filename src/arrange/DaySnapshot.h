#pragma once

#include "arrange/DayCells.h"
#include "model/DayGrid.h"

#include <QString>

namespace kranvel {

// What the arrangement reads from and writes to one lesson cell.
struct SnapshotCell {
    QString lesson;
    QString room;
    QString teacher;
    quint8 style = StyleBold;

    bool operator==(const SnapshotCell &other) const = default;
};

// The texts and lock styles of the day's cells, sized to the classes that exist.
class DaySnapshot : public DayCells<SnapshotCell> {
public:
    using DayCells::DayCells;

    // Copies lesson, room, teacher text and style of every cell of the grid.
    static DaySnapshot capture(const DayGrid &grid);

    // Writes lesson, room, teacher text and style back; nothing else of a cell changes.
    // Grid cells outside the snapshot are emptied and unlocked.
    void show(DayGrid &grid) const;

    // True when some lesson text is not empty.
    bool hasLessons() const;
};

} // namespace kranvel
