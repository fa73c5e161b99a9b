#pragma once

#include "timetable/GridGeometry.h"

#include <QWidget>

class QSlider;

namespace kranvel {

struct Session;

// The header strip HorzScrollBox1 above the grid: the class names, following the grid's
// horizontal scrolling, and the slider TrackBar1 of the first-shift columns.
class GridHeaderStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = gridGeometry::HeaderStripHeight;

    GridHeaderStrip(const Session &session, QWidget *parent);

    QSlider *shiftSlider() const { return m_slider; }
    int offset() const { return m_offset; }
    void setOffset(int offset);

    // Sizes, places and loads TrackBar1 (hidden unless there are two classes or more).
    void placeSlider();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void moveSlider();

    const Session &m_session;
    QSlider *m_slider;
    int m_offset = 0;
};

} // namespace kranvel
