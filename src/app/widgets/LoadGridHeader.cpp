#include "app/widgets/LoadGridHeader.h"

#include "model/Colors.h"

#include <QPainter>

namespace kranvel {

LoadGridHeader::LoadGridHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
    setFixedHeight(30);
}

void LoadGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    painter->save();
    painter->fillRect(rect, QColor::fromRgba(colors::SG_zagol_fon));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    QFont font = painter->font();
    font.setPointSize(12);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(colors::SG_zagol_text));
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace kranvel
