/*
 * A hidden, mouse-transparent disc that shows the word "Ждите". showNow centres it over its
 * parent, lifts it above its siblings and paints it at once; paintEvent draws the disc, a ring of
 * ten fading dots and the word.
 */
#include "app/widgets/WaitPicture.h"

#include "app/grid/GridFonts.h"

#include <QPainter>
#include <QtMath>

namespace kranvel {

WaitPicture::WaitPicture(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Img_zdite"));
    setFixedSize(Size, Size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void WaitPicture::showNow() {
    // Centring uses the parent's current size, so it is redone on every call.
    if (QWidget *host = parentWidget())
        move((host->width() - width()) / 2, (host->height() - height()) / 2);
    raise();
    show();
    // repaint paints immediately, where update would wait for the event loop.
    repaint();
}

// A white disc with a ring of dots fading round, and the word "Ждите".
void WaitPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, Size - 2, Size - 2);
    p.setPen(QPen(QColor(0x71, 0x71, 0x71), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    const QPointF centre = disc.center();
    const qreal radius = Size * 0.3;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 10; ++k) {
        // The quarter-turn offset puts dot 0 at the top, and with y growing downward the dots run
        // clockwise.
        const qreal angle = 2 * M_PI * k / 10 - M_PI / 2;
        QColor dot(0x00, 0x61, 0xB0);
        // Opacity grows with k: dot 0 is 0.15 and dot 9 is 0.15 + 9 × 0.085 = 0.915, which makes
        // the fading tail.
        dot.setAlphaF(0.15f + 0.085f * static_cast<float>(k));
        p.setBrush(dot);
        p.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * radius, Size * 0.05,
                      Size * 0.05);
    }
    p.setFont(calibri(12, true));
    p.setPen(QColor(0x2D, 0x2D, 0x2D));
    p.drawText(disc, Qt::AlignCenter, QStringLiteral("Ждите"));
}

} // namespace kranvel
