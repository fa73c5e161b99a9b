/*
 * Draws a small warning triangle that sits at the right edge of its parent and glows through a
 * drop-shadow effect. start resets the glow state, places, raises and shows the widget and starts
 * the timer. Each tick, every 10 ms, advances the glow through Timer4Step and copies its colour
 * into the effect. A left-button release inside the widget emits clicked.
 */
#include "app/panels/MissingTeacherWarning.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kranvel {

namespace {

constexpr int RightMargin = 12;
constexpr qreal GlowRadius = 18;

} // namespace

MissingTeacherWarning::MissingTeacherWarning(QWidget *parent)
    : QWidget(parent)
    , m_effect(new QGraphicsDropShadowEffect(this)) {
    setObjectName(QStringLiteral("Img_Migan"));
    setToolTip(QStringLiteral("Нажми меня"));
    setFixedSize(Size, Size);
    setCursor(Qt::PointingHandCursor);
    m_effect->setObjectName(QStringLiteral("ShadowEffect32"));
    m_effect->setOffset(0, 0);
    m_effect->setBlurRadius(GlowRadius);
    m_effect->setColor(QColor::fromRgba(m_glow.color()));
    setGraphicsEffect(m_effect);
    m_timer.setInterval(BlinkInterval);
    connect(&m_timer, &QTimer::timeout, this, &MissingTeacherWarning::Timer4Timer);
    // Watching the parent's resizes is what keeps the widget at the right edge; placeAtRightEdge
    // does nothing without a parent.
    if (parent)
        parent->installEventFilter(this);
    hide();
}

void MissingTeacherWarning::start() {
    // Each start begins the glow afresh rather than from where the last stop left it.
    m_glow = WarningGlow();
    m_effect->setColor(QColor::fromRgba(m_glow.color()));
    placeAtRightEdge();
    raise();
    show();
    m_timer.start();
}

void MissingTeacherWarning::stop() {
    m_timer.stop();
    hide();
}

void MissingTeacherWarning::Timer4Timer() {
    m_glow = Timer4Step(m_glow);
    m_effect->setColor(QColor::fromRgba(m_glow.color()));
}

void MissingTeacherWarning::placeAtRightEdge() {
    if (QWidget *host = parentWidget())
        move(host->width() - width() - RightMargin, (host->height() - height()) / 2);
}

bool MissingTeacherWarning::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeAtRightEdge();
    return QWidget::eventFilter(watched, event);
}

void MissingTeacherWarning::mouseReleaseEvent(QMouseEvent *event) {
    // The release must fall inside the widget, so pressing on it and dragging away does not emit
    // clicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

// A yellow warning triangle with an exclamation mark.
void MissingTeacherWarning::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = Size;
    QPainterPath triangle;
    triangle.moveTo(s / 2, s * 0.08);
    triangle.lineTo(s * 0.95, s * 0.9);
    triangle.lineTo(s * 0.05, s * 0.9);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0xB0, 0x7A, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xC8, 0x2E));
    p.drawPath(triangle);
    p.setPen(QPen(QColor(0x2D, 0x2D, 0x2D), s / 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s / 2, s * 0.36), QPointF(s / 2, s * 0.62));
    p.drawPoint(QPointF(s / 2, s * 0.76));
}

} // namespace kranvel
