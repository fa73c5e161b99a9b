/*
 * Keeps a day's cells in one flat vector, addressed by 1-based row and column.
 */
#pragma once

#include <QtGlobal>

#include <vector>

namespace kranvel {

// The lesson cells of a day, rows 1 .. rows and class columns 1 .. columns, stored column
// by column.
template <typename Cell>
class DayCells {
public:
    DayCells() = default;
    DayCells(int rows, int columns)
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(size_t(rows) * size_t(columns)) {}

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    Cell &cell(int row, int column) { return m_cells[index(row, column)]; }
    const Cell &cell(int row, int column) const { return m_cells[index(row, column)]; }

    bool operator==(const DayCells &other) const = default;

protected:
    const std::vector<Cell> &cells() const { return m_cells; }

private:
    int index(int row, int column) const {
        Q_ASSERT(row >= 1 && row <= m_rows && column >= 1 && column <= m_columns);
        // Storage is column-major. For example, with 8 rows, row 3 of column 2 is index 1 × 8 + 2
        // = 10.
        return (column - 1) * m_rows + row - 1;
    }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<Cell> m_cells;
};

} // namespace kranvel
