/*
 * Drives the automatic arrangement's progress overlay. begin sets the bar's range from the pass
 * count and hides the panel for a single pass; showPass then moves the bar and text on.
 * beginSearch switches the bar to busy mode, and showText updates only the text. The close picture
 * hides the panel and emits stopRequested.
 */
#include "app/panels/ArrangeProgressPanel.h"

#include "app/widgets/ClosePicture.h"

#include <QLabel>
#include <QProgressBar>

namespace kranvel {

namespace {

constexpr int Width = 320;
constexpr int BodyHeight = 80;

} // namespace

ArrangeProgressPanel::ArrangeProgressPanel(QWidget *parent)
    : OverlayPanel(QStringLiteral("Автоподбор"), QSize(Width, BodyHeight), parent)
    , m_bar(new QProgressBar(body()))
    , m_text(new QLabel(body())) {
    setObjectName(QStringLiteral("Rct_PrBar2"));
    m_bar->setObjectName(QStringLiteral("ProgressBar2"));
    m_bar->setGeometry(15, 14, Width - 30, 20);
    m_bar->setTextVisible(false);
    m_bar->setMinimum(0);
    m_text->setObjectName(QStringLiteral("Label25"));
    m_text->setGeometry(15, 42, Width - 30, 24);
    m_text->setAlignment(Qt::AlignCenter);
    connect(new ClosePicture(QStringLiteral("Image2"), this), &ClosePicture::clicked, this,
            &ArrangeProgressPanel::Image2Click);
    setPasses(1);
}

void ArrangeProgressPanel::setPasses(int passes) {
    // With 3 passes the bar runs 0..4, so showPass(3) leaves it three quarters full. Since the
    // minimum stays 0, this also brings back a fill bar after beginSearch set the range to 0..0.
    m_bar->setMaximum(passes + 1);
}

void ArrangeProgressPanel::begin(int passes) {
    setPasses(passes);
    m_bar->setValue(0);
    m_text->clear();
    // A one-pass run gets no panel, so it is hidden rather than shown empty.
    if (passes > 1)
        showCentred();
    else
        hide();
}

void ArrangeProgressPanel::showPass(int pass, const QString &text) {
    m_bar->setValue(pass);
    m_text->setText(text);
}

void ArrangeProgressPanel::beginSearch() {
    // A range of 0..0 makes QProgressBar show a busy indicator instead of a fill until setPasses
    // or begin sets a maximum again.
    m_bar->setRange(0, 0);
    m_text->clear();
    showCentred();
}

void ArrangeProgressPanel::showText(const QString &text) {
    m_text->setText(text);
}

void ArrangeProgressPanel::Image2Click() {
    // The panel is hidden before the signal, so a handler that shows it again is not undone.
    hide();
    Q_EMIT stopRequested();
}

} // namespace kranvel
