#pragma once

#include <QWidget>

class QSlider;

namespace kranvel {

// "Ширина колонок": the slider TrackBar3 from 55 to 80 pixels in steps of 5, with the
// marks "1" to "6" beneath.
class ColumnWidthSlider : public QWidget {
    Q_OBJECT
public:
    explicit ColumnWidthSlider(QWidget *parent);

    int columnWidth() const;
    // Sets the slider without reporting a change.
    void setColumnWidth(int width);

Q_SIGNALS:
    void widthChanged(int width);

private:
    void onValueChanged(int value);

    QSlider *m_slider;
};

} // namespace kranvel
