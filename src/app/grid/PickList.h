#pragma once

#include "app/grid/GridCellRef.h"

#include <QListWidget>

namespace kranvel {

// A pick list over the grid (ListBox4: subjects, ListBox1: rooms): the items in the order
// given, the cell it was opened for, and a double click that chooses an item. From the
// keyboard the arrows pick an item, Enter chooses it and Esc leaves the list.
class PickList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 19;
    // Space the list leaves between its bottom and the bottom of the main window.
    static constexpr int WindowMargin = 20;

    PickList(const QString &name, QWidget *parent);

    // Replaces the items; the list is as wide as the cell or its longest item.
    void fill(const QStringList &items, int cellWidth);

    // The cell the list was opened for.
    CellRef cell() const { return m_cell; }

    // Opens the list for cell, whose rectangle is given in the coordinates of the list's
    // parent: under the cell when it ends at least WindowMargin above the window's bottom
    // edge (windowBottom, in the same coordinates), otherwise above it.
    void openFor(const CellRef &cell, const QRect &cellRect, int listHeight, int windowBottom);

    // Whether the list lies under (true) or above (false) its cell.
    bool opensUnder() const { return m_under; }

Q_SIGNALS:
    void chosen(const QString &text);
    // Esc: the list is to close without a choice.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    CellRef m_cell;
    bool m_under = true;
};

} // namespace kranvel
