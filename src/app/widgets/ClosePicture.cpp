/*
 * Shows a close picture at the top right of a panel's title strip and reports a left-button
 * release as clicked.
 */
#include "app/widgets/ClosePicture.h"

#include "app/panels/OverlayPanel.h"
#include "app/widgets/Pictures.h"

#include <QMouseEvent>

namespace kranvel {

ClosePicture::ClosePicture(const QString &name, QWidget *panel)
    : QLabel(panel) {
    setObjectName(name);
    setPixmap(pictures::close(OverlayPanel::TitleHeight - 6));
    setCursor(Qt::PointingHandCursor);
    // The picture is TitleHeight−6 wide, so its right edge lands 3 pixels from the panel's,
    // matching the top margin.
    move(panel->width() - OverlayPanel::TitleHeight + 3, 3);
    raise();
}

void ClosePicture::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

} // namespace kranvel
