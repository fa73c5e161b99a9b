/*
 * Paints a rounded rectangle in one colour. A zero-offset drop shadow of the same colour makes it
 * glow evenly on all sides.
 */
#include "app/widgets/NoteBox.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace kranvel {

namespace {

// GlowEffect2.
constexpr qreal GlowOpacity = 0.6;
constexpr qreal GlowBlur = 14;

} // namespace

NoteBox::NoteBox(Argb color, QWidget *parent)
    : QWidget(parent)
    , m_color(color) {
    setObjectName(QStringLiteral("Rct_soob2"));
    QColor glowColor = QColor::fromRgba(color);
    // The glow's alpha is 60% of the colour's: an opaque note gives qRound(255 × 0.6) = 153.
    glowColor.setAlpha(qRound(glowColor.alpha() * GlowOpacity));
    auto *glow = new QGraphicsDropShadowEffect(this);
    glow->setColor(glowColor);
    glow->setBlurRadius(GlowBlur);
    glow->setOffset(0, 0);
    setGraphicsEffect(glow);
}

void NoteBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(m_color));
    // The fill covers the whole widget rect; the glow lies around it.
    p.drawRoundedRect(QRectF(rect()), CornerRadius, CornerRadius);
}

} // namespace kranvel
