/*
 * Draws a round picture button with an optional badge and keeps its border colour in step with the
 * mouse. Entering sets the active colour, and leaving or clicking sets the inactive one. setBorder
 * repaints only when the colour really changes. paintEvent draws the circle, then the picture
 * centred in it, then the badge over the top-right corner.
 */
#include "app/RoundButton.h"

#include <QPainter>

namespace kranvel {

namespace {

constexpr int BadgeSize = 17;
constexpr int Margin = 2;

} // namespace

RoundButton::RoundButton(const QString &name, const QPixmap &picture, const QString &hint,
                         const QString &badge, QWidget *parent)
    : QAbstractButton(parent)
    , m_picture(picture)
    , m_badge(badge) {
    setObjectName(name);
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    // The widget is half a badge wider than the circle, so the badge overlaps the circle's right
    // edge. With Diameter 44 the size is 44 + 8 + 2 = 54 wide and 44 + 4 = 48 high.
    setFixedSize(Diameter + BadgeSize / 2 + Margin, Diameter + Margin * 2);
    connect(this, &QAbstractButton::clicked, this, &RoundButton::resetBorder);
}

void RoundButton::resetBorder() {
    setBorder(colors::Inactive);
}

void RoundButton::setBorder(Argb color) {
    if (m_border == color)
        return;
    m_border = color;
    update();
}

void RoundButton::enterEvent(QEnterEvent *event) {
    setBorder(colors::Active);
    QAbstractButton::enterEvent(event);
}

void RoundButton::leaveEvent(QEvent *event) {
    setBorder(colors::Inactive);
    QAbstractButton::leaveEvent(event);
}

void RoundButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(Margin, Margin, Diameter - 1, Diameter - 1);
    p.setPen(QPen(QColor::fromRgba(m_border), 2));
    p.setBrush(isDown() ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    p.drawEllipse(circle);
    // The picture is three fifths of the diameter, 44 * 3 / 5 = 26 pixels in integer arithmetic,
    // and is centred on the circle.
    const int pictureSize = Diameter * 3 / 5;
    p.drawPixmap(QRectF(circle.center().x() - pictureSize / 2.0,
                        circle.center().y() - pictureSize / 2.0, pictureSize, pictureSize)
                     .toRect(),
                 m_picture);
    if (m_badge.isEmpty())
        return;
    // The badge sits 1 pixel in from the top and right edges and is drawn last, so it lies over
    // the circle's border.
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
