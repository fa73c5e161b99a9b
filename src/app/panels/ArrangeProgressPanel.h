#pragma once

#include "app/panels/OverlayPanel.h"

class QLabel;
class QProgressBar;

namespace kranvel {

// The progress panel Rct_PrBar2 of the automatic arrangement: the bar ProgressBar2 (one
// step per pass, maximum passes + 1), the text Label25 "Проход p из N" and the close
// picture Image2, which hides the panel and asks the run to stop. A search for the fewest
// idle periods shows a busy bar and its time and best idle total in Label25.
class ArrangeProgressPanel : public OverlayPanel {
    Q_OBJECT
public:
    explicit ArrangeProgressPanel(QWidget *parent);

    // The bar's maximum follows the number of passes.
    void setPasses(int passes);
    // A run begins: the bar at 0, no text; the panel shows only when there are several
    // passes.
    void begin(int passes);
    // Pass `pass` is under way.
    void showPass(int pass, const QString &text);
    // A search for the fewest idle periods begins: busy bar, no text, the panel shown.
    void beginSearch();
    // Where the search stands.
    void showText(const QString &text);

Q_SIGNALS:
    void stopRequested();

private:
    void Image2Click();

    QProgressBar *m_bar;
    QLabel *m_text;
};

} // namespace kranvel
