/*
 * A read-only table of string rows with a hidden id column. setRows rebuilds all cells from the
 * rows. The accessors read ids and text back by row or from the single selected row.
 */
#include "app/widgets/ListGridView.h"

#include <QHeaderView>

namespace kranvel {

ListGridView::ListGridView(const QString &name, int nameWidth, QWidget *parent)
    : QTableWidget(parent)
    , m_nameWidth(nameWidth) {
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    setShowGrid(false);
    setAlternatingRowColors(true);
}

void ListGridView::setRows(const TMasRecord2 &rows) {
    clearContents();
    // The first row's length sets the column count for all rows; an empty list gets two columns so
    // column 0 can still be hidden and column 1 sized.
    const int columns = rows.isEmpty() ? 2 : int(rows.first().size());
    setColumnCount(columns);
    setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c)
            setItem(r, c, new QTableWidgetItem(rows.at(r).value(c)));
    }
    // Hiding and sizing come after setColumnCount, once those columns exist.
    setColumnHidden(0, true);
    setColumnWidth(1, m_nameWidth);
    clearSelection();
    // Clearing the current cell as well as the selection leaves no row focused, so the selected
    // accessors return empty.
    setCurrentCell(-1, -1);
}

QString ListGridView::idAt(int row) const {
    return textAt(row, 0);
}

QString ListGridView::textAt(int row, int column) const {
    const QTableWidgetItem *cell = item(row, column);
    // A row or column out of range has no item and yields an empty string.
    return cell ? cell->text() : QString();
}

QString ListGridView::selectedId() const {
    const QList<QTableWidgetItem *> chosen = selectedItems();
    // Selection is by whole rows, so the first selected item's row is the chosen row.
    return chosen.isEmpty() ? QString() : idAt(chosen.first()->row());
}

QString ListGridView::selectedName() const {
    const QList<QTableWidgetItem *> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : textAt(chosen.first()->row());
}

} // namespace kranvel
