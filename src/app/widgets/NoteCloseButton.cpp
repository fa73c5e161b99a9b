/*
 * Draws a small round delete button: a red ring around a red plus turned 45 degrees into an X, a
 * pale red fill while pressed, and a red glow from a zero-offset shadow.
 */
#include "app/widgets/NoteCloseButton.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace kranvel {

NoteCloseButton::NoteCloseButton(QWidget *parent)
    : QAbstractButton(parent) {
    setObjectName(QStringLiteral("Circle_Close"));
    setFixedSize(Size, Size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    auto *glow = new QGraphicsDropShadowEffect(this);
    glow->setColor(QColor(255, 0, 0, 128));
    glow->setBlurRadius(6);
    glow->setOffset(0, 0);
    setGraphicsEffect(glow);
}

void NoteCloseButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 1.2-pixel ring inside the 20-pixel widget.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::red, 1.2));
    p.setBrush(isDown() ? QColor(0xFF, 0xE0, 0xE0) : QColor(Qt::white));
    p.drawEllipse(circle);
    // Translating to the centre before rotating turns the lines about the circle's centre.
    p.translate(circle.center());
    p.rotate(45);
    // Each arm is 28% of Size: 5.6 pixels for 20, so each stroke of the X spans 11.2 pixels.
    const qreal arm = Size * 0.28;
    p.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-arm, 0), QPointF(arm, 0));
    p.drawLine(QPointF(0, -arm), QPointF(0, arm));
}

} // namespace kranvel
