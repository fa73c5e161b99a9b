/*
 * Keeps DocTable's cells in one row-major list. Every write through at(), merge(), setRowHeight()
 * or setColumnWidth() first grows the table so the addressed cell exists. cell() reads without
 * growing and returns a shared empty cell outside the table.
 */
#include "export/DocTable.h"

namespace kranvel {

DocTable::DocTable(int rows, int columns) {
    grow(rows, columns);
}

// Sizes only increase: each dimension becomes the larger of the request and the current size, so
// grow(row, 0) keeps the width. Cells move to their new row-major index; going from 2x3 to 3x4,
// the cell at row 1, column 2 (0-based) moves from 5 to 6.
void DocTable::grow(int rows, int columns) {
    rows = qMax(rows, m_rows);
    columns = qMax(columns, m_columns);
    if (rows == m_rows && columns == m_columns)
        return;
    QList<DocCell> cells(static_cast<qsizetype>(rows) * columns);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j)
            cells[i * columns + j] = std::move(m_cells[i * m_columns + j]);
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_columns = columns;
}

DocCell &DocTable::at(int row, int column) {
    Q_ASSERT(row >= 1 && column >= 1);
    grow(row, column);
    return m_cells[(row - 1) * m_columns + column - 1];
}

const DocCell &DocTable::cell(int row, int column) const {
    static const DocCell empty;
    if (row < 1 || column < 1 || row > m_rows || column > m_columns)
        return empty;
    return m_cells.at((row - 1) * m_columns + column - 1);
}

void DocTable::merge(const CellRange &range) {
    if (range.lastRow < range.firstRow || range.lastColumn < range.firstColumn ||
        (range.firstRow == range.lastRow && range.firstColumn == range.lastColumn))
        return;
    grow(range.lastRow, range.lastColumn);
    m_merges.append(range);
}

// Ranges are searched in the order merge() added them, and the first one containing the cell wins.
const CellRange *DocTable::mergeAt(int row, int column) const {
    for (const CellRange &range : m_merges) {
        if (range.contains(row, column))
            return &range;
    }
    return nullptr;
}

void DocTable::setRowHeight(int row, double points) {
    grow(row, 0);
    m_rowHeights.insert(row, points);
}

void DocTable::setColumnWidth(int column, double points) {
    grow(0, column);
    m_columnWidths.insert(column, points);
}

} // namespace kranvel
