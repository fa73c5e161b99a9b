#include "app/grid/PickList.h"

#include "app/grid/GridFonts.h"
#include "model/DayGrid.h"

#include <QScrollBar>

namespace kranvel {

namespace {

constexpr int MaxWidth = 260;
constexpr int TextMargin = 12;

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
        item->setSizeHint(QSize(0, ItemHeight));
        widest = qMax(widest, fontMetrics().horizontalAdvance(text));
    }
    const int textWidth =
        widest + TextMargin + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    setFixedWidth(qBound(cellWidth, textWidth, qMax(cellWidth, MaxWidth)));
}

void PickList::openFor(const CellRef &cell, const QRect &cellRect, int listHeight,
                       int windowBottom) {
    m_cell = cell;
    setProperty("address", DayGrid::address(cell.row, cell.column));
    setFixedHeight(listHeight);
    m_under = cellRect.bottom() + 1 + listHeight <= windowBottom - WindowMargin;
    const int top = m_under ? cellRect.bottom() + 1 : cellRect.top() - listHeight;
    int left = cellRect.left();
    if (QWidget *host = parentWidget())
        left = qMax(0, qMin(left, host->width() - width()));
    move(left, qMax(0, top));
    raise();
    show();
}

} // namespace kranvel
