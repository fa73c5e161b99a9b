/*
 * Draws the freeze toggle picture and the row number of each lesson row beside the grid, shifted
 * up by the grid's vertical scroll offset, and holds the vertical shift slider. The owner calls
 * setOffset as the grid scrolls and placeSlider when the rows or classes change. It calls
 * setTogglesEnabled to dim the toggles and stop clicks on them. A left-button release on an
 * enabled toggle emits freezeToggleClicked with that row.
 */
#include "app/grid/GridRowStrip.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/Pictures.h"
#include "model/Session.h"
#include "timetable/GridGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

namespace kranvel {

namespace g = gridGeometry;

namespace {
constexpr int SliderWidth = 16;
} // namespace

GridRowStrip::GridRowStrip(const Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_frozen(pictures::rowFrozen(g::FreezeToggleSize))
    , m_notFrozen(pictures::rowNotFrozen(g::FreezeToggleSize)) {
    setObjectName(QStringLiteral("Panel7"));
    setFixedWidth(g::LeftStripWidth);
    m_slider->setObjectName(QStringLiteral("TrackBar2"));
    m_slider->setToolTip(QStringLiteral("Начало второй смены"));
    m_slider->setInvertedAppearance(true); // 0 at the top: rows count downwards
    // Inverted controls make the keys and the wheel move the handle in the same direction as the
    // inverted appearance.
    m_slider->setInvertedControls(true);
    m_slider->setPageStep(1);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical { width: 2px; background: #A8A8A8; }"
        "QSlider::handle:vertical { height: 10px; margin: 0 -6px; border-radius: 3px;"
        " background: #0061B0; }"));
    m_slider->hide();
}

void GridRowStrip::setOffset(int offset) {
    if (m_offset == offset)
        return;
    m_offset = offset;
    // Only the slider's y follows the scroll; its x stays where placeSlider put it.
    m_slider->move(m_slider->x(), -m_offset);
    update();
}

void GridRowStrip::placeSlider() {
    const int rows = m_session.grid.rowCount();
    // The slider needs at least two classes and one row; otherwise it is hidden.
    if (m_session.grid.klassvis() < 2 || rows < 1) {
        m_slider->hide();
        return;
    }
    // Signals are blocked while the range and value come from the session, so loading is not
    // reported as a user's move.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, rows - 1);
    m_slider->setValue(m_session.vt_sm_y);
    // The slider fills the rightmost 16 pixels of the strip, its top moved up by the current
    // scroll offset like the rows.
    m_slider->setGeometry(g::LeftStripWidth - SliderWidth, -m_offset, SliderWidth,
                          g::shiftRowSliderHeight(rows));
    m_slider->show();
}

void GridRowStrip::setTogglesEnabled(bool enabled) {
    m_togglesEnabled = enabled;
    update();
}

QRect GridRowStrip::toggleRect(int row) const {
    return QRect(g::FreezeToggleLeft, g::freezeToggleTop(row) - m_offset, g::FreezeToggleSize,
                 g::FreezeToggleSize);
}

void GridRowStrip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const DayGrid &grid = m_session.grid;
    if (grid.klassvis() < 1)
        return;
    p.setFont(calibri(12, true));
    p.setPen(QColor::fromRgba(colors::SG_zagol_text));
    for (int i = 1; i <= grid.rowCount(); ++i) {
        const QRect toggle = toggleRect(i);
        // Rows whose toggle lies wholly outside the strip are skipped, number included.
        if (toggle.bottom() < 0 || toggle.top() > height())
            continue;
        // Disabled toggles are drawn at 40% opacity; opacity is reset before the number so that
        // numbers always stay opaque.
        p.setOpacity(m_togglesEnabled ? 1.0 : 0.4);
        p.drawPixmap(toggle.topLeft(), grid.row(i).frozen ? m_frozen : m_notFrozen);
        p.setOpacity(1.0);
        p.drawText(QRect(g::NumberLabelLeft, g::numberLabelTop(i) - m_offset, g::NumberLabelWidth,
                         g::CellHeight),
                   Qt::AlignCenter, QString::number(i));
    }
}

void GridRowStrip::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && m_togglesEnabled) {
        // The klassvis check matches paintEvent: with no class, no toggle is drawn, so none can be
        // clicked.
        for (int i = 1; i <= m_session.grid.rowCount() && m_session.grid.klassvis() >= 1; ++i) {
            if (toggleRect(i).contains(event->position().toPoint())) {
                // The first toggle that holds the point wins, and the event is not passed on to
                // QWidget.
                Q_EMIT freezeToggleClicked(i);
                return;
            }
        }
    }
    // Other buttons, disabled toggles and releases away from every toggle go to the base handler.
    QWidget::mouseReleaseEvent(event);
}

void GridRowStrip::wheelEvent(QWheelEvent *event) {
    event->accept(); // the lesson numbers scroll only with the grid
}

} // namespace kranvel
