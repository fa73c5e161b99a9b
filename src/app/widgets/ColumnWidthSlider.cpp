/*
 * Wraps a horizontal slider whose values stay on the settings' column-width steps, with a numbered
 * label under each step. Moves by the user are snapped and reported as widthChanged.
 * setColumnWidth sets the value silently.
 */
#include "app/widgets/ColumnWidthSlider.h"

#include "db/SettingsStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kranvel {

namespace {

constexpr int Min = SettingsStore::MinColumnWidth;
constexpr int Max = SettingsStore::MaxColumnWidth;
constexpr int Step = SettingsStore::ColumnWidthStep;

int snapped(int value) {
    // Rounds to the nearest step counted from Min: with Min 55 and Step 5, 62 gives 55+(7+2)/5*5 =
    // 60 and 63 gives 55+(8+2)/5*5 = 65.
    return Min + (value - Min + Step / 2) / Step * Step;
}

} // namespace

ColumnWidthSlider::ColumnWidthSlider(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this)) {
    m_slider->setObjectName(QStringLiteral("TrackBar3"));
    m_slider->setRange(Min, Max);
    m_slider->setSingleStep(Step);
    m_slider->setPageStep(Step);
    m_slider->setTickInterval(Step);
    m_slider->setTickPosition(QSlider::TicksBelow);

    auto *marks = new QHBoxLayout;
    marks->setContentsMargins(0, 0, 0, 0);
    // There is one label per step, (Max−Min)/Step+1 in all, six for 55 to 80. Equal stretches
    // between them spread the labels across the slider.
    for (int mark = 1; mark <= (Max - Min) / Step + 1; ++mark) {
        if (mark > 1)
            marks->addStretch(1);
        auto *label = new QLabel(QString::number(mark), this);
        label->setAlignment(Qt::AlignCenter);
        marks->addWidget(label);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_slider);
    layout->addLayout(marks);

    connect(m_slider, &QSlider::valueChanged, this, &ColumnWidthSlider::onValueChanged);
}

int ColumnWidthSlider::columnWidth() const {
    return m_slider->value();
}

void ColumnWidthSlider::setColumnWidth(int width) {
    // Blocking valueChanged keeps onValueChanged from emitting widthChanged for a value set by
    // code.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(snapped(width));
}

// The slider moves only in steps of 5: a value between two steps goes to the nearer one.
void ColumnWidthSlider::onValueChanged(int value) {
    const int step = snapped(value);
    // Setting the snapped value fires valueChanged again; that call passes the check and emits, so
    // each move is reported once.
    if (step != value) {
        m_slider->setValue(step);
        return;
    }
    Q_EMIT widthChanged(value);
}

} // namespace kranvel
