/*
 * A read-only table with LoadGridHeader as its column header, whole-row single selection and rows
 * 24 px high. setTable rebuilds all content in one call, and textAt and headerText read it back,
 * returning empty text where no item exists.
 */
#include "app/widgets/ReportGrid.h"

#include "app/widgets/LoadGridHeader.h"

namespace kranvel {

ReportGrid::ReportGrid(const QString &name, QWidget *parent)
    : QTableWidget(parent) {
    setObjectName(name);
    // The header is created with the table as parent and then installed as its horizontal header.
    auto *header = new LoadGridHeader(this);
    setHorizontalHeader(header);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(20);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
}

void ReportGrid::setTable(const QStringList &headers, const QList<QStringList> &rows,
                          const QList<int> &widths) {
    // clear() drops every item and header label before the counts are reset.
    clear();
    setColumnCount(int(headers.size()));
    setRowCount(int(rows.size()));
    setHorizontalHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c) {
        if (!widths.isEmpty())
            setColumnWidth(c, widths.at(qMin(c, int(widths.size()) - 1)));
    }
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < headers.size(); ++c) {
            // value(c) gives empty text for a row shorter than the headers; entries beyond the
            // header count are never read.
            auto *item = new QTableWidgetItem(rows.at(r).value(c));
            // The first column keeps the default alignment; every other column is centred.
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, item);
        }
    }
    // The table starts with no row selected.
    clearSelection();
}

QString ReportGrid::textAt(int row, int column) const {
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString ReportGrid::headerText(int column) const {
    const QTableWidgetItem *cell = horizontalHeaderItem(column);
    return cell ? cell->text() : QString();
}

} // namespace kranvel
