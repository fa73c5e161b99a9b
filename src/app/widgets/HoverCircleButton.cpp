/*
 * The base for round buttons. It keeps a border colour that entering and leaving switch between
 * active and inactive, and repaints when it changes. Subclasses draw the circle in that colour
 * with paintCircle from their paintEvent.
 */
#include "app/widgets/HoverCircleButton.h"

#include <QPainter>

namespace kranvel {

HoverCircleButton::HoverCircleButton(const QString &name, const QString &hint, QWidget *parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
}

void HoverCircleButton::setBorder(Argb color) {
    // An unchanged colour skips the repaint, so repeated enter or leave events cost nothing.
    if (m_border == color)
        return;
    m_border = color;
    update();
}

void HoverCircleButton::paintCircle(QPainter &p, const QRectF &circle) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(m_border), 2));
    // The fill follows isDown, so it is pale only while the button is held.
    p.setBrush(isDown() ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    p.drawEllipse(circle);
}

void HoverCircleButton::enterEvent(QEnterEvent *event) {
    setBorder(colors::Active);
    QAbstractButton::enterEvent(event);
}

void HoverCircleButton::leaveEvent(QEvent *event) {
    setBorder(colors::Inactive);
    QAbstractButton::leaveEvent(event);
}

} // namespace kranvel
