/*
 * Draws the class headers above the grid, shifted left by the grid's horizontal scroll offset. It
 * also holds the shift slider, placed in the same scrolled coordinates. The owner calls setOffset
 * as the grid scrolls and placeSlider when the columns or the column width change. Both read the
 * session, which the strip holds by reference.
 */
#include "app/grid/GridHeaderStrip.h"

#include "app/grid/GridFonts.h"
#include "model/Session.h"
#include "timetable/GridGeometry.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

namespace kranvel {

namespace g = gridGeometry;

namespace {
constexpr int SliderHeight = 16;
} // namespace

GridHeaderStrip::GridHeaderStrip(const Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_slider(new QSlider(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("HorzScrollBox1"));
    setFixedHeight(Height);
    m_slider->setObjectName(QStringLiteral("TrackBar1"));
    m_slider->setToolTip(QStringLiteral("Начало второй смены"));
    // A click on the slider's track moves it by one column.
    m_slider->setPageStep(1);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 2px; background: #A8A8A8; }"
        "QSlider::handle:horizontal { width: 10px; margin: -6px 0; border-radius: 3px;"
        " background: #0061B0; }"));
    // The slider stays hidden until placeSlider finds at least two classes.
    m_slider->hide();
}

void GridHeaderStrip::setOffset(int offset) {
    // An unchanged offset skips both the slider move and the repaint.
    if (m_offset == offset)
        return;
    m_offset = offset;
    moveSlider();
    update();
}

void GridHeaderStrip::placeSlider() {
    const int columns = m_session.grid.klassvis();
    if (columns < 2) {
        m_slider->hide();
        return;
    }
    // Signals are blocked while the range and value are loaded from the session, so loading them
    // is not reported as a user's move.
    const QSignalBlocker blocker(m_slider);
    // With five classes, for example, the range is 0..4.
    m_slider->setRange(0, columns - 1);
    m_slider->setValue(m_session.vt_sm_x);
    m_slider->resize(g::shiftColumnSliderWidth(m_session.settings.columnWidth, columns),
                     SliderHeight);
    moveSlider();
    m_slider->show();
}

void GridHeaderStrip::moveSlider() {
    // At the left strip's edge, 2 pixels further left while the grid is not scrolled.
    const int left = g::LeftStripWidth - m_offset - (m_offset == 0 ? 2 : 0);
    m_slider->move(left, 0);
}

void GridHeaderStrip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const DayGrid &grid = m_session.grid;
    const int w = m_session.settings.columnWidth;
    p.setFont(calibri(12, true));
    for (int j = 1; j <= grid.klassvis(); ++j) {
        const QRect cell(g::headerLeft(w, j) - m_offset, g::HeaderTop, w, g::CellHeight);
        // Headers wholly outside the strip are skipped.
        if (cell.right() < 0 || cell.left() > width())
            continue;
        p.setPen(QColor::fromRgba(colors::Grey));
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(QColor::fromRgba(colors::SG_zagol_text));
        p.drawText(cell, Qt::AlignCenter, grid.header(j));
    }
}

void GridHeaderStrip::wheelEvent(QWheelEvent *event) {
    event->accept(); // the headers scroll only with the grid
}

} // namespace kranvel
