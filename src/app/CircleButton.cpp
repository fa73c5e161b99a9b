#include "app/CircleButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace kranvel {

CircleButton::CircleButton(const QString &name, const QString &caption, const QString &hint,
                           QWidget *parent, const QPixmap &standIn)
    : QAbstractButton(parent)
    , m_standIn(standIn) {
    setObjectName(name);
    setText(caption);
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The extra 2 pixels hold the 2-pixel pen: the circle spans 1..35, and its stroke spreads out
    // to 0..36, so the edge is not clipped.
    setFixedSize(Diameter + 2, Diameter + 2);
    QFont captionFont = font();
    // With Diameter 34 the caption is 17 pixels high.
    captionFont.setPixelSize(Diameter / 2);
    setFont(captionFont);
}

void CircleButton::setBorder(Argb color) {
    if (m_border == color)
        return;
    m_border = color;
    update();
}

void CircleButton::enterEvent(QEnterEvent *event) {
    // A disabled button keeps its Inactive border even when the mouse enters it.
    if (isEnabled())
        setBorder(colors::Active);
    QAbstractButton::enterEvent(event);
}

void CircleButton::leaveEvent(QEvent *event) {
    setBorder(colors::Inactive);
    QAbstractButton::leaveEvent(event);
}

void CircleButton::changeEvent(QEvent *event) {
    // A button disabled under the mouse loses its highlight.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setBorder(colors::Inactive);
    QAbstractButton::changeEvent(event);
}

bool CircleButton::captionInFont() const {
    const QFontMetricsF metrics(font());
    for (const char32_t ch : text().toUcs4()) {
        if (!metrics.inFontUcs4(ch))
            return false;
    }
    return true;
}

void CircleButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(1, 1, Diameter, Diameter);
    p.setPen(QPen(QColor::fromRgba(m_border), 2));
    p.setBrush(isDown() ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    p.drawEllipse(circle);
    // Opacity is set after the ellipse, so only the caption or the picture fades and the border
    // stays solid.
    if (!isEnabled())
        p.setOpacity(0.35);
    // The caption is drawn when there is no picture or when every code point of it has a glyph.
    // captionInFont checks UCS-4 code points, so characters beyond 16 bits are tested whole.
    if (m_standIn.isNull() || captionInFont()) {
        p.setPen(QColor::fromRgba(colors::Active));
        p.drawText(circle, Qt::AlignCenter, text());
        return;
    }
    // The device-independent size keeps a high-DPI pixmap at its logical size when it is centred.
    const QSizeF size = m_standIn.deviceIndependentSize();
    p.drawPixmap(QRectF(circle.center() - QPointF(size.width(), size.height()) / 2, size),
                 m_standIn, m_standIn.rect());
}

} // namespace kranvel
