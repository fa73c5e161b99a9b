#pragma once

#include "model/DayGrid.h"

#include <QList>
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

// The texts and lock styles of the day's cells (rows 1 .. rows, columns 1 .. columns),
// sized to the classes that exist.
class DaySnapshot {
public:
    DaySnapshot() = default;
    DaySnapshot(int rows, int columns);

    // Copies lesson, room, teacher text and style of every cell of the grid.
    static DaySnapshot capture(const DayGrid &grid);

    // Writes lesson, room, teacher text and style back; nothing else of a cell changes.
    // Grid cells outside the snapshot are emptied and unlocked.
    void show(DayGrid &grid) const;

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    SnapshotCell &cell(int row, int column) { return m_cells[index(row, column)]; }
    const SnapshotCell &cell(int row, int column) const { return m_cells.at(index(row, column)); }

    // True when some lesson text is not empty.
    bool hasLessons() const;

    bool operator==(const DaySnapshot &other) const = default;

private:
    int index(int row, int column) const {
        Q_ASSERT(row >= 1 && row <= m_rows && column >= 1 && column <= m_columns);
        return (column - 1) * m_rows + row - 1;
    }

    int m_rows = 0;
    int m_columns = 0;
    QList<SnapshotCell> m_cells;
};

} // namespace kranvel
