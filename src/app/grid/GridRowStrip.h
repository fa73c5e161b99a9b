#pragma once

#include <QPixmap>
#include <QWidget>

class QSlider;

namespace kranvel {

struct Session;

// The left strip Panel7: the freeze toggles RaspSneg_Img and lesson numbers RaspNumUroka of
// the rows, following the grid's vertical scrolling, and the slider TrackBar2 of the rows
// the second shift does not use.
class GridRowStrip : public QWidget {
    Q_OBJECT
public:
    GridRowStrip(const Session &session, QWidget *parent);

    QSlider *shiftSlider() const { return m_slider; }
    int offset() const { return m_offset; }
    void setOffset(int offset);

    // Sizes, places and loads TrackBar2 (hidden unless there are two classes or more).
    void placeSlider();

    // The freeze toggles react to clicks only while enabled (no arrangement running).
    void setTogglesEnabled(bool enabled);
    bool togglesEnabled() const { return m_togglesEnabled; }

    // The rectangle of the freeze toggle of row, in the strip's coordinates.
    QRect toggleRect(int row) const;

Q_SIGNALS:
    void freezeToggleClicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    const Session &m_session;
    QSlider *m_slider;
    const QPixmap m_frozen;
    const QPixmap m_notFrozen;
    int m_offset = 0;
    bool m_togglesEnabled = true;
};

} // namespace kranvel
