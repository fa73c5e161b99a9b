#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace kranvel {

// A read-only report table: drawn column headers, whole-row selection, column lines and
// columns the user can widen.
class ReportGrid : public QTableWidget {
    Q_OBJECT
public:
    ReportGrid(const QString &name, QWidget *parent);

    // Replaces the columns and rows; widths[c] is the width of column c (the last given width
    // serves the columns after it).
    void setTable(const QStringList &headers, const QList<QStringList> &rows,
                  const QList<int> &widths);

    // The text of a cell and of a column header; empty where there is none.
    QString textAt(int row, int column) const;
    QString headerText(int column) const;
};

} // namespace kranvel
