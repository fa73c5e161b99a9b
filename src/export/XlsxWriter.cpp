/*
 * Writes one SheetLayout as a single-sheet .xlsx workbook through libxlsxwriter. writeXlsx creates
 * the workbook and checks the sheet name, then writeSheet writes every cell, then the merges, row
 * heights, column widths and page set-up, and finally the workbook is closed. Cell formats come
 * from one Formats cache per workbook, so each distinct style combination is added to the workbook
 * only once. Errors from the library are collected and turned into a readable reason for the
 * caller.
 */
#include "export/XlsxWriter.h"

#include "export/SheetLayout.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

namespace kranvel {

namespace {

// Excel's width of a column of the default font, in characters.
constexpr double DefaultColumnWidth = 8.43;
// Upper limit of a fitted column in characters, so one long text cannot make a column wider than
// this.
constexpr double WidestColumn = 40;
// Excel's height of a line of the default font, in points.
constexpr double LineHeight = 15;
constexpr uint8_t PaperA4 = 9;

// The formats of the workbook, one per combination of the cell styles in use.
class Formats {
public:
    explicit Formats(lxw_workbook *workbook)
        : m_workbook(workbook) {}

    // Builds a 5-bit key from the styles the cell needs; for example a bold, bordered cell gives 1
    // | 16 = 17 and shares one format with every other bold, bordered cell.
    lxw_format *of(const DocCell &cell, bool bordered) {
        const bool wrap = cell.text.contains(QLatin1Char('\n'));
        const int key = (cell.bold ? 1 : 0) | (cell.centred ? 2 : 0) | (wrap ? 4 : 0) |
                        (cell.upward ? 8 : 0) | (bordered ? 16 : 0);
        // No style at all means the library's default format, which is passed as a null format.
        if (key == 0)
            return nullptr;
        // The reference into the hash inserts a null entry for a new key, so the format is created
        // on first use and later calls return the cached one.
        lxw_format *&format = m_formats[key];
        if (!format) {
            format = workbook_add_format(m_workbook);
            if (cell.bold)
                format_set_bold(format);
            if (cell.centred)
                format_set_align(format, LXW_ALIGN_CENTER);
            if (wrap)
                format_set_text_wrap(format);
            if (cell.upward)
                format_set_rotation(format, 90);
            if (bordered)
                format_set_border(format, LXW_BORDER_THIN);
        }
        return format;
    }

private:
    // The workbook owns the formats it hands out, so the hash only keeps pointers and frees
    // nothing.
    lxw_workbook *m_workbook;
    QHash<int, lxw_format *> m_formats;
};

// The longest line of the text, in characters.
qsizetype longestLine(const QString &text) {
    qsizetype longest = 0;
    // Lines are trimmed first so that leading or trailing spaces do not widen the column.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        longest = qMax(longest, line.trimmed().size());
    return longest;
}

// Widens the columns whose texts would not fit the default width; merged, rotated and
// spilling cells take no part.
void fitColumns(lxw_worksheet *worksheet, const DocTable &cells) {
    for (int c = 1; c <= cells.columns(); ++c) {
        qsizetype longest = 0;
        for (int r = 1; r <= cells.rows(); ++r) {
            const DocCell &cell = cells.cell(r, c);
            if (cell.upward || cell.spills || cells.mergeAt(r, c))
                continue;
            longest = qMax(longest, longestLine(cell.text));
        }
        // Width is about 1.1 characters per character plus 2 of padding, capped at WidestColumn;
        // 10 characters give 13 and widen the column, while 5 give 7.5, stay under 8.43 and leave
        // the default width.
        const double width = qMin(static_cast<double>(longest) * 1.1 + 2, WidestColumn);
        if (width > DefaultColumnWidth)
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(c - 1),
                                 static_cast<lxw_col_t>(c - 1), width, nullptr);
    }
}

// The height of each row: the layout's own, or enough for its cell with the most lines, since
// a row's height is not fitted to wrapped text when the workbook is opened.
QMap<int, double> rowHeights(const DocTable &cells) {
    // Heights the layout sets itself take priority and are never recalculated.
    QMap<int, double> heights = cells.rowHeights();
    for (int r = 1; r <= cells.rows(); ++r) {
        if (heights.contains(r))
            continue;
        qsizetype lines = 1;
        for (int c = 1; c <= cells.columns(); ++c) {
            const DocCell &cell = cells.cell(r, c);
            const CellRange *merge = cells.mergeAt(r, c);
            // Rotated cells and merges that span several rows are skipped, because their lines do
            // not all fall inside this one row.
            if (cell.upward || (merge && merge->lastRow > merge->firstRow))
                continue;
            lines = qMax(lines, cell.text.count(QLatin1Char('\n')) + 1);
        }
        // A cell with 3 lines gives 3 × 15 = 45 points; single-line rows are not inserted and keep
        // Excel's default height.
        if (lines > 1)
            heights.insert(r, static_cast<double>(lines) * LineHeight);
    }
    return heights;
}

// Converts the layout's 1-based row and column to the library's 0-based ones and writes the cell
// as a number, a blank or a string.
lxw_error writeCell(lxw_worksheet *worksheet, int row, int column, const DocCell &cell,
                    lxw_format *format) {
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    if (cell.number)
        return worksheet_write_number(worksheet, r, c, cell.text.toDouble(), format);
    // An empty cell is written as a blank so that its format, such as a border, still appears.
    if (cell.text.isEmpty())
        return worksheet_write_blank(worksheet, r, c, format);
    return worksheet_write_string(worksheet, r, c, cell.text.toUtf8().constData(), format);
}

// Returns the first library error met, but still writes the rest of the sheet after a failure.
lxw_error writeSheet(lxw_worksheet *worksheet, Formats &formats, const SheetLayout &sheet) {
    const DocTable &cells = sheet.cells;
    lxw_error failure = LXW_NO_ERROR;
    const auto keep = [&failure](lxw_error error) {
        if (failure == LXW_NO_ERROR)
            failure = error;
    };
    for (int r = 1; r <= cells.rows(); ++r) {
        for (int c = 1; c <= cells.columns(); ++c) {
            const DocCell &cell = cells.cell(r, c);
            const bool bordered = sheet.bordered(r, c);
            // Cells with neither text nor border are left unwritten.
            if (cell.text.isEmpty() && !bordered)
                continue;
            keep(writeCell(worksheet, r, c, cell, formats.of(cell, bordered)));
        }
    }
    // A merge writes its first cell's text and format over the whole range, so it comes last.
    for (const CellRange &range : cells.merges()) {
        const DocCell &cell = cells.cell(range.firstRow, range.firstColumn);
        keep(worksheet_merge_range(
            worksheet, static_cast<lxw_row_t>(range.firstRow - 1),
            static_cast<lxw_col_t>(range.firstColumn - 1),
            static_cast<lxw_row_t>(range.lastRow - 1), static_cast<lxw_col_t>(range.lastColumn - 1),
            cell.text.toUtf8().constData(),
            formats.of(cell, sheet.bordered(range.firstRow, range.firstColumn))));
    }
    // Row heights are set after the cells, so a height applies to rows whether or not they were
    // written.
    const QMap<int, double> heights = rowHeights(cells);
    for (auto it = heights.cbegin(); it != heights.cend(); ++it)
        keep(worksheet_set_row(worksheet, static_cast<lxw_row_t>(it.key() - 1), it.value(),
                               nullptr));
    fitColumns(worksheet, cells);

    worksheet_set_paper(worksheet, PaperA4);
    if (sheet.landscape)
        worksheet_set_landscape(worksheet);
    // One page wide; the 0 for height leaves the number of pages down unlimited.
    if (sheet.fitToWidth)
        worksheet_fit_to_pages(worksheet, 1, 0);
    // With an empty table the last row or column index would be -1, so no print area is set.
    if (cells.rows() > 0 && cells.columns() > 0)
        keep(worksheet_print_area(worksheet, 0, 0, static_cast<lxw_row_t>(cells.rows() - 1),
                                  static_cast<lxw_col_t>(cells.columns() - 1)));
    return failure;
}

QString reason(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

// The reason of a failed close; a failure of the file system also names the system's reason
// ("File too large"), which the library's own text leaves out.
QString closeReason(lxw_error error, int systemError) {
    // Relies on the file-system errors lying next to each other in the lxw_error enum, from
    // creating the file to closing the zip.
    const bool fileSystem = error >= LXW_ERROR_CREATING_XLSX_FILE && error <= LXW_ERROR_ZIP_CLOSE;
    if (!fileSystem || systemError == 0)
        return reason(error);
    return reason(error) + QStringLiteral(" (") +
           QString::fromLocal8Bit(std::strerror(systemError)) + QLatin1Char(')');
}

} // namespace

bool writeXlsx(const SheetLayout &sheet, const QString &path, QString *error) {
    // QFile::encodeName gives the path in the encoding the file system expects.
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(fileName.constData());
    if (!workbook) {
        if (error)
            *error = QStringLiteral("Не удалось создать книгу");
        return false;
    }
    const QByteArray name = sheet.name.toUtf8();
    // The name is checked first so that a rejected name can be reported with the library's reason.
    const lxw_error nameError = workbook_validate_sheet_name(workbook, name.constData());
    lxw_worksheet *worksheet =
        nameError == LXW_NO_ERROR ? workbook_add_worksheet(workbook, name.constData()) : nullptr;
    if (!worksheet) {
        // On this path the workbook is freed without being closed, so no file is written.
        lxw_workbook_free(workbook);
        if (error)
            *error =
                QStringLiteral("Не удалось добавить лист \"%1\"").arg(sheet.name) +
                (nameError == LXW_NO_ERROR ? QString() : QStringLiteral(": ") + reason(nameError));
        return false;
    }
    Formats formats(workbook);
    const lxw_error written = writeSheet(worksheet, formats, sheet);
    if (written != LXW_NO_ERROR) {
        lxw_workbook_free(workbook);
        if (error)
            *error = reason(written);
        return false;
    }
    // errno is cleared so that a value left over from earlier calls is not reported as the reason
    // for a failed close.
    errno = 0;
    // workbook_close writes the file and also frees the workbook, so it is not freed again on
    // failure.
    const lxw_error closed = workbook_close(workbook);
    const int systemError = errno;
    if (closed != LXW_NO_ERROR) {
        if (error)
            *error = closeReason(closed, systemError);
        return false;
    }
    return true;
}

} // namespace kranvel
