#pragma once

#include "model/Types.h"

#include <QTableWidget>

namespace kranvel {

// A read-only list grid: column 0 holds each row's id and is hidden, the visible columns
// show the rest of the row. One row is chosen at a time.
class ListGridView : public QTableWidget {
    Q_OBJECT
public:
    // nameWidth is the width of column 1; the last column takes any room left.
    ListGridView(const QString &name, int nameWidth, QWidget *parent);

    // Replaces the rows; no row is chosen afterwards.
    void setRows(const TMasRecord2 &rows);

    // Id and text of the chosen row, empty when none is chosen.
    QString selectedId() const;
    QString selectedName() const;
    QString idAt(int row) const;
    QString textAt(int row, int column = 1) const;

private:
    int m_nameWidth;
};

} // namespace kranvel
