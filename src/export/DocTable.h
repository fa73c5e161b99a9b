#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace kranvel {

// One cell of a document table as the writers put it on paper.
struct DocCell {
    QString text;        // "\r\n" is a line break
    bool number = false; // a whole number the spreadsheet stores as a number
    bool bold = false;
    bool centred = false; // horizontal alignment (the word-processor tables centre every cell)
    bool upward = false;  // text rotated by 90 degrees, reading upward
    int pointSize = 0;    // 0: the size of the table
    bool spills = false;  // a title that may run over the empty cells to its right in a
                          // spreadsheet: it does not widen its column
};

// A rectangle of cells, both corners included, counted from 1.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool operator==(const CellRange &) const = default;
};

// A table of cells addressed (row, column) from 1, with its merged ranges and the heights of
// the rows that have one. It grows to hold every cell written.
class DocTable {
public:
    DocTable() = default;
    DocTable(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // The cell at (row, column); the table grows to hold it.
    DocCell &at(int row, int column);
    // The cell at (row, column), or an empty cell outside the table.
    const DocCell &cell(int row, int column) const;

    // Merges the range into one cell; a range of one cell or an inverted one merges nothing.
    void merge(const CellRange &range);
    const QList<CellRange> &merges() const { return m_merges; }
    // The merged range that covers (row, column), if any.
    const CellRange *mergeAt(int row, int column) const;

    // Row heights in points.
    void setRowHeight(int row, double points);
    const QMap<int, double> &rowHeights() const { return m_rowHeights; }

    // Fixed column widths in points; the other columns share what is left.
    void setColumnWidth(int column, double points);
    const QMap<int, double> &columnWidths() const { return m_columnWidths; }

    // The font size of the table's text; 0 keeps the document's default.
    int pointSize = 0;

private:
    void grow(int rows, int columns);

    int m_rows = 0;
    int m_columns = 0;
    QList<DocCell> m_cells;
    QList<CellRange> m_merges;
    QMap<int, double> m_rowHeights;
    QMap<int, double> m_columnWidths;
};

} // namespace kranvel
