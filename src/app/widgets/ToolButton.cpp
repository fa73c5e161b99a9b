/*
 * A fixed-size picture button. The constructor scales the tool picture to Size once, paintEvent
 * draws it (dimmed to 0.3 opacity when disabled), and mouse and hover events become the clicked
 * and hovered signals. setHint and setShortcut each rebuild the tooltip, so they can be called in
 * either order.
 */
#include "app/widgets/ToolButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace kranvel {

ToolButton::ToolButton(const QString &name, pictures::ToolPicture picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(pictures::tool(picture, Size)) {
    setObjectName(name);
    setFixedSize(Size, Size);
    setCursor(Qt::PointingHandCursor);
}

void ToolButton::setHint(const QString &hint) {
    m_hint = hint;
    updateToolTip();
}

void ToolButton::setShortcut(const QKeySequence &keys) {
    m_shortcut = keys;
    updateToolTip();
}

void ToolButton::updateToolTip() {
    QString text = m_hint;
    // Windows line breaks in the hint become single newlines before the shortcut line is appended,
    // so the tooltip uses one kind of line break throughout.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!m_shortcut.isEmpty())
        text += QStringLiteral("\n(%1)").arg(m_shortcut.toString(QKeySequence::NativeText));
    setToolTip(text);
}

void ToolButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.3);
    p.drawPixmap(0, 0, m_picture);
}

void ToolButton::mouseReleaseEvent(QMouseEvent *event) {
    // A click counts only when the left button is released inside the button; pressing and then
    // dragging off cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void ToolButton::enterEvent(QEnterEvent *event) {
    Q_EMIT hovered(true);
    QWidget::enterEvent(event);
}

void ToolButton::leaveEvent(QEvent *event) {
    Q_EMIT hovered(false);
    QWidget::leaveEvent(event);
}

} // namespace kranvel
