/*
 * Draws a round button with a one-character caption, or a picture when the font lacks a glyph for
 * it. The base class supplies the circle and the hover border. This class suppresses the hover
 * highlight while disabled, resets the border on disabling, and dims the content.
 */
#include "app/widgets/CircleButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace kranvel {

CircleButton::CircleButton(const QString &name, const QString &caption, const QString &hint,
                           QWidget *parent, const QPixmap &standIn)
    : HoverCircleButton(name, hint, parent)
    , m_standIn(standIn) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    // The 2-pixel pen is centred on the circle placed at (1,1), so it reaches 1 pixel outside it;
    // the extra 2 pixels hold that.
    setFixedSize(Diameter + 2, Diameter + 2);
    QFont captionFont = font();
    // The caption's pixel size is half the diameter: 17 for 34.
    captionFont.setPixelSize(Diameter / 2);
    setFont(captionFont);
}

void CircleButton::enterEvent(QEnterEvent *event) {
    // Skipping the base handler while disabled keeps the border grey when the mouse enters.
    if (isEnabled())
        HoverCircleButton::enterEvent(event);
    else
        QAbstractButton::enterEvent(event);
}

void CircleButton::changeEvent(QEvent *event) {
    // A button disabled under the mouse loses its highlight.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setBorder(colors::Inactive);
    HoverCircleButton::changeEvent(event);
}

bool CircleButton::captionInFont() const {
    const QFontMetricsF metrics(font());
    // Every character needs a glyph; a single missing one sends paintEvent to the picture.
    for (const char32_t ch : text().toUcs4()) {
        if (!metrics.inFontUcs4(ch))
            return false;
    }
    return true;
}

void CircleButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF circle(1, 1, Diameter, Diameter);
    paintCircle(p, circle);
    // The opacity affects only the caption or picture, since the circle is already drawn.
    if (!isEnabled())
        p.setOpacity(0.35);
    if (m_standIn.isNull() || captionInFont()) {
        p.setPen(QColor::fromRgba(colors::Active));
        p.drawText(circle, Qt::AlignCenter, text());
        return;
    }
    // The device-independent size keeps a high-DPI picture at its logical size, centred in the
    // circle.
    const QSizeF size = m_standIn.deviceIndependentSize();
    p.drawPixmap(QRectF(circle.center() - QPointF(size.width(), size.height()) / 2, size),
                 m_standIn, m_standIn.rect());
}

} // namespace kranvel
