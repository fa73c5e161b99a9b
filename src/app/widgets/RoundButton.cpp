/*
 * A round button drawn as the circle from HoverCircleButton, a picture scaled into its centre and,
 * when the badge text is not empty, a filled disc holding that text at the top right. The widget
 * is wider than the circle so the badge can sit past the circle's right edge.
 */
#include "app/widgets/RoundButton.h"

#include <QPainter>

namespace kranvel {

namespace {

constexpr int BadgeSize = 17;
constexpr int Margin = 2;

} // namespace

RoundButton::RoundButton(const QString &name, const QPixmap &picture, const QString &hint,
                         const QString &badge, QWidget *parent)
    : HoverCircleButton(name, hint, parent)
    , m_picture(picture)
    , m_badge(badge) {
    // 44 + 17 / 2 + 2 = 54 px wide (integer halving gives 8) and 44 + 4 = 48 px tall.
    setFixedSize(Diameter + BadgeSize / 2 + Margin, Diameter + Margin * 2);
    // After a click the border is set back to the inactive colour.
    connect(this, &QAbstractButton::clicked, this, [this] { setBorder(colors::Inactive); });
}

void RoundButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF circle(Margin, Margin, Diameter - 1, Diameter - 1);
    paintCircle(p, circle);
    // The picture is three fifths of the diameter in integer steps: 44 × 3 / 5 = 26 px.
    const int pictureSize = Diameter * 3 / 5;
    p.drawPixmap(QRectF(circle.center().x() - pictureSize / 2.0,
                        circle.center().y() - pictureSize / 2.0, pictureSize, pictureSize)
                     .toRect(),
                 m_picture);
    if (m_badge.isEmpty())
        return;
    // The badge sits 1 px from the top and right edges: x = 54 − 17 − 1 = 36.
    const QRectF badge(width() - BadgeSize - 1, 1, BadgeSize, BadgeSize);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(colors::Active));
    p.drawEllipse(badge);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, m_badge);
}

} // namespace kranvel
