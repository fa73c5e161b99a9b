/*
 * A framed panel drawn inside its parent, with a title strip over a body widget where subclasses
 * place their elements. showCentred clears the dragged flag, centres, raises and shows the panel.
 * The parent's resizes re-centre it while it is open and not dragged, and a left-button drag moves
 * it with the pointer.
 */
#include "app/panels/OverlayPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kranvel {

OverlayPanel::OverlayPanel(const QString &title, QSize bodySize, QWidget *parent)
    : QFrame(parent)
    , m_title(new QLabel(title, this))
    , m_body(new QWidget(this)) {
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "kranvel--OverlayPanel { background: #FFFFFF; border: 1px solid #717171; }"));
    // The height adds the 25-pixel strip: a 300 by 280 body gives a 300 by 305 panel.
    setFixedSize(bodySize.width(), bodySize.height() + TitleHeight);

    m_title->setObjectName(QStringLiteral("titleStrip"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setGeometry(0, 0, bodySize.width(), TitleHeight);
    m_title->setStyleSheet(
        QStringLiteral("background: #2D2D2D; color: #FFFFFF; font-weight: bold;"));
    // The strip lets mouse events through to the panel, so pressing on the title starts a drag.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_body->setGeometry(0, TitleHeight, bodySize.width(), bodySize.height());
    hide();
    if (parent)
        parent->installEventFilter(this);
}

void OverlayPanel::centre() {
    if (QWidget *host = parentWidget())
        move((host->width() - width()) / 2, (host->height() - height()) / 2);
}

void OverlayPanel::showCentred() {
    m_dragged = false;
    centre();
    raise();
    show();
}

bool OverlayPanel::eventFilter(QObject *watched, QEvent *event) {
    // A panel that the user has not moved stays centred when the window changes size, also
    // when it was opened before the window was first shown.
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden() && !m_dragged)
        centre();
    return QFrame::eventFilter(watched, event);
}

void OverlayPanel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = event->position().toPoint();
    }
    QFrame::mousePressEvent(event);
}

void OverlayPanel::mouseMoveEvent(QMouseEvent *event) {
    if (m_pressed) {
        m_dragged = true;
        // m_pressPos is in panel coordinates, so adding the pointer's offset from it to pos keeps
        // the same point of the panel under the pointer.
        move(pos() + event->position().toPoint() - m_pressPos);
    }
    QFrame::mouseMoveEvent(event);
}

void OverlayPanel::mouseReleaseEvent(QMouseEvent *event) {
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
}

} // namespace kranvel
