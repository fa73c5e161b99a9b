/*
 * Wraps a list widget for choosing a cell's text. fill loads the items and sets the width, openFor
 * places the list under or above a cell, and a choice is reported through chosen, or dismissed on
 * Esc. The press of Enter, Return or Esc is swallowed, and the key acts only on its release.
 */
#include "app/grid/PickList.h"

#include "app/grid/GridFonts.h"
#include "model/DayGrid.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace kranvel {

namespace {

// Long items may widen the list up to this cap, but it is never narrower than the cell.
constexpr int MaxWidth = 260;
constexpr int TextMargin = 12;

bool isChoiceKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

PickList::PickList(const QString &name, QWidget *parent)
    : QListWidget(parent) {
    setObjectName(name);
    setFont(calibri(12));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    hide();
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT chosen(item->text()); });
}

void PickList::fill(const QStringList &items, int cellWidth) {
    clear();
    int widest = 0;
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, this);
        // All rows share the fixed height ItemHeight; the zero width lets the view stretch each
        // row.
        item->setSizeHint(QSize(0, ItemHeight));
        widest = qMax(widest, fontMetrics().horizontalAdvance(text));
    }
    const int textWidth =
        widest + TextMargin + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // Example: with a cell 80 wide, widest text 150, frame 1 and a 15-pixel scroll bar,
    // 150+12+2+15 = 179, which lies within 80..260. With a cell 300 wide, the cap rises to 300 and
    // the list is 300.
    setFixedWidth(qBound(cellWidth, textWidth, qMax(cellWidth, MaxWidth)));
}

void PickList::openFor(const CellRef &cell, const QRect &cellRect, int listHeight,
                       int windowBottom) {
    m_cell = cell;
    setProperty("address", DayGrid::address(cell.row, cell.column));
    setFixedHeight(listHeight);
    // Example: cell bottom 200, list height 95 and windowBottom 310 give 201+95 = 296 > 290, so
    // the list opens above the cell with its top at cellRect.top()-95.
    m_under = cellRect.bottom() + 1 + listHeight <= windowBottom - WindowMargin;
    const int top = m_under ? cellRect.bottom() + 1 : cellRect.top() - listHeight;
    int left = cellRect.left();
    if (QWidget *host = parentWidget())
        left = qMax(0, qMin(left, host->width() - width()));
    move(left, qMax(0, top));
    raise();
    show();
}

// Enter and Esc act on their release, so that the release does not reach the cell the
// keyboard goes back to.
void PickList::keyPressEvent(QKeyEvent *event) {
    if (isChoiceKey(event->key())) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void PickList::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT dismissed();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (QListWidgetItem *item = currentItem())
            Q_EMIT chosen(item->text());
        return;
    }
    QListWidget::keyReleaseEvent(event);
}

} // namespace kranvel
