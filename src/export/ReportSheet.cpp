/*
 * Builds the hours report worksheet from an HoursTable: a spilling title in row 1, headers in row
 * 3, then one row per HoursRow, a border around the table and an optional note on skipped days.
 * The two public functions differ only in the sheet name and title.
 */
#include "export/ReportSheet.h"

#include "export/LayoutCells.h"
#include "reports/HoursReport.h"
#include "reports/HoursTable.h"

namespace kranvel {

namespace {

constexpr int HeaderRow = 3;

// The text may run over the empty cells beside it, so long titles and notes need no merge.
DocCell spilling(const QString &text, bool bold) {
    DocCell cell;
    cell.text = text;
    cell.bold = bold;
    cell.spills = true;
    return cell;
}

SheetLayout reportSheet(const HoursTable &table, const QString &name, const QString &title) {
    SheetLayout sheet;
    sheet.name = name;
    DocTable &cells = sheet.cells;
    cells.at(1, 1) = spilling(title, true);

    const QStringList headers = table.headerTexts();
    for (int c = 0; c < headers.size(); ++c)
        cells.at(HeaderRow, c + 1) = layout::bold(headers.at(c));
    int row = HeaderRow;
    for (const HoursRow &hours : table.rows()) {
        ++row;
        cells.at(row, 1) = layout::bold(hours.lesson, false);
        for (int j = 0; j < hours.counts.size(); ++j) {
            // Zero counts stay blank cells.
            if (hours.counts.at(j) > 0) {
                DocCell &count = cells.at(row, j + 2);
                count = layout::plain(QString::number(hours.counts.at(j)));
                count.number = true;
            }
        }
    }
    // With no rows, row is still 3, so only the header row is bordered.
    sheet.borders.append({HeaderRow, 1, row, int(headers.size())});

    const QString skipped = skippedDaysText(table.skipped());
    // Row + 2 leaves one empty row: a table ending at row 10 puts the note at row 12.
    if (!skipped.isEmpty())
        cells.at(row + 2, 1) = spilling(skipped, false);
    return sheet;
}

} // namespace

SheetLayout datedReportSheet(const HoursTable &table, const QDate &from, const QDate &to) {
    return reportSheet(table, QStringLiteral("Выполнение программы"), datedReportTitle(from, to));
}

SheetLayout templateReportSheet(const HoursTable &table) {
    return reportSheet(table, QStringLiteral("Соответствие плану"), templateReportTitle());
}

} // namespace kranvel
