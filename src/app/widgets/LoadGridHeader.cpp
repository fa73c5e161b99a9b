/*
 * A horizontal header of fixed-size sections that paints each section itself. It fills the section
 * and draws white bottom and right edges. It shrinks the caption font a point at a time until the
 * caption fits.
 */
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
    // A section of width 0, allowed by the minimum size, gives an invalid rect and draws nothing.
    if (!rect.isValid())
        return;
    // save and restore keep pen and font changes from carrying over to the next section.
    painter->save();
    painter->fillRect(rect, QColor::fromRgba(colors::SG_zagol_fon));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QRect area = rect.adjusted(4, 0, 0, 0);
    // A caption wider than its column is drawn smaller rather than cut.
    QFont font = painter->font();
    font.setPointSize(12);
    // At 7 points the loop stops whether or not the caption fits; a 12-point caption too wide for
    // its column is tried at 11, 10 and so on.
    while (font.pointSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > area.width())
        font.setPointSize(font.pointSize() - 1);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(colors::SG_zagol_text));
    painter->drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace kranvel
