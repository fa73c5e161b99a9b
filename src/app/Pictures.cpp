/*
 * Paints the error picture: a red circle inset one pixel on a transparent square, crossed by two
 * white diagonals from 32% to 68% of the size.
 */
#include "app/Pictures.h"

#include <QPainter>

namespace kranvel::pictures {

QPixmap error(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // The pen is size/9 wide but never under 2, so size 16 gets 2 and size 36 gets 4.
    QPen cross(Qt::white, qMax(2.0, size / 9.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    const qreal a = size * 0.32;
    const qreal b = size * 0.68;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
    return pixmap;
}

} // namespace kranvel::pictures
