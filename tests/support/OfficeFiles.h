#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kranvel::test {

// The names of the entries of a zip archive; empty when it cannot be read.
QStringList zipEntries(const QString &archive);
// One entry of a zip archive; empty when missing.
QByteArray zipEntry(const QString &archive, const QString &name);

// A range of cells, both corners included, counted from 1.
struct ReadRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    bool operator==(const ReadRange &) const = default;
};

// A worksheet cell as the file has it.
struct SheetCell {
    bool present = false; // the file has the cell
    QString text;         // strings with "_x000D_" decoded; numbers in decimal
    bool number = false;
    bool bold = false;
    QString horizontal; // "center", or empty
    int rotation = 0;
    bool wrap = false;
    bool thinBorder = false; // thin lines on all four sides
    bool operator==(const SheetCell &) const = default;
};

// The first worksheet of an .xlsx file.
struct ReadSheet {
    bool ok = false;
    QString error;
    QString name;
    QMap<QPair<int, int>, SheetCell> cells; // (row, column)
    QList<ReadRange> merges;
    QMap<int, double> rowHeights;
    QString orientation; // of the page set-up; empty when not set
    bool fitToPage = false;
    int fitToWidth = -1;  // -1 when not set
    int fitToHeight = -1; // -1 when not set
    QString printArea;

    SheetCell cell(int row, int column) const { return cells.value({row, column}); }
    bool merged(const ReadRange &range) const { return merges.contains(range); }
    // Whether every cell of the range is present with thin borders all round.
    bool bordered(const ReadRange &range) const;
    // The highest row and column that hold a present cell.
    int lastRow() const;
    int lastColumn() const;
};

ReadSheet readXlsx(const QString &path);

// A table cell of a .docx file.
struct DocxCell {
    QString text; // line breaks and paragraph ends as "\r\n"
    bool bold = false;
    int halfPoints = 0;    // the size of its runs, 0 when none is set
    int gridColumn = 0;    // the first grid column it covers, from 1
    int span = 1;          // gridSpan
    QString vMerge;        // "", "restart" or "continue"
    QString textDirection; // "" or e.g. "btLr"
    QString paragraphStyle;
    bool operator==(const DocxCell &) const = default;
};

struct DocxTable {
    QList<QList<DocxCell>> rows;
    QList<int> gridWidths;
    QString paragraphStyle;         // of its first cell
    QMap<QString, QString> borders; // side -> val

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return static_cast<int>(gridWidths.size()); }
    // The cell that starts at grid column column of row row (both from 1), or nullptr.
    const DocxCell *at(int row, int column) const;
    QString text(int row, int column) const;
};

struct DocxStyle {
    QString font;
    int halfPoints = 0;
    QString justification;
    QString line;
};

struct ReadDocx {
    bool ok = false;
    QString error;
    QList<DocxTable> tables;
    QStringList body; // "tbl" or "p" for each element of the body, in order
    bool landscape = false;
    int pageWidth = 0;
    int pageHeight = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    QMap<QString, DocxStyle> styles;
};

ReadDocx readDocx(const QString &path);

} // namespace kranvel::test
