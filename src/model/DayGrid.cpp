/*
 * Keeps one school day as a flat row-major list of cells with (rows+1) × (columns+1) entries, so
 * index 0 of each dimension is a real slot. Headers and per-row states are resized together with
 * the cells. Cell access asserts the bounds, and addresses can be turned to and from "row;column"
 * text.
 */
#include "model/DayGrid.h"

namespace kranvel {

void DayGrid::resize(int rows, int columns) {
    Q_ASSERT(rows >= 0 && rows <= MaxLessonRows && columns >= 0);
    // Builds new storage and copies the overlap before m_columns changes, because index() still
    // has to use the old width for reading. Before the first build m_columns is -1, so nothing is
    // copied.
    QList<GridCell> cells((rows + 1) * (columns + 1));
    const int keptRows = qMin(rows, m_rows);
    const int keptColumns = qMin(columns, m_columns);
    for (int i = 0; i <= keptRows; ++i) {
        for (int j = 0; j <= keptColumns; ++j)
            cells[i * (columns + 1) + j] = m_cells.at(index(i, j));
    }
    m_cells = std::move(cells);
    m_headers.resize(columns + 1);
    m_rowStates.resize(rows + 1);
    m_rows = rows;
    m_columns = columns;
}

GridCell &DayGrid::cell(int row, int column) {
    Q_ASSERT(row >= 0 && row <= m_rows && column >= 0 && column <= m_columns);
    return m_cells[index(row, column)];
}

const GridCell &DayGrid::cell(int row, int column) const {
    Q_ASSERT(row >= 0 && row <= m_rows && column >= 0 && column <= m_columns);
    return m_cells.at(index(row, column));
}

void DayGrid::setHeader(int column, const QString &text) {
    m_headers[column] = text;
}

void DayGrid::lock(int row, int column) {
    GridCell &c = cell(row, column);
    c.style = StyleLocked;
    // The lesson text at the moment of locking is kept in lockLabel.
    c.lockLabel = c.lesson;
}

void DayGrid::unlock(int row, int column) {
    // Only the style is restored; lockLabel keeps its last value.
    cell(row, column).style = StyleBold;
}

QString DayGrid::address(int row, int column) {
    return QString::number(row) + QLatin1Char(';') + QString::number(column);
}

bool DayGrid::parseAddress(const QString &address, int *row, int *column) {
    // For example, "3;5" gives row 3 and column 5; on any failure *row and *column are left
    // untouched.
    const QStringList parts = address.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return false;
    bool okRow = false;
    bool okColumn = false;
    const int r = parts.at(0).toInt(&okRow);
    const int c = parts.at(1).toInt(&okColumn);
    if (!okRow || !okColumn)
        return false;
    *row = r;
    *column = c;
    return true;
}

} // namespace kranvel
