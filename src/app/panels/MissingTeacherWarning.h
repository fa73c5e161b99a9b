#pragma once

#include "editing/MissingTeachers.h"

#include <QTimer>
#include <QWidget>

class QGraphicsDropShadowEffect;

namespace kranvel {

// Img_Migan ("Нажми меня"): the warning that some lessons have no teacher. While it is
// shown, Timer4 makes its red glow ShadowEffect32 pulse; it keeps to the right edge of its
// parent.
class MissingTeacherWarning : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 32;
    static constexpr int BlinkInterval = 10; // ms

    explicit MissingTeacherWarning(QWidget *parent);

    // Shows the warning and starts the glow from alpha 0 upwards.
    void start();
    // Hides the warning and stops the glow.
    void stop();

    bool isBlinking() const { return m_timer.isActive(); }
    WarningGlow glow() const { return m_glow; }
    QGraphicsDropShadowEffect *glowEffect() const { return m_effect; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Timer4Timer();
    void placeAtRightEdge();

    QTimer m_timer;
    WarningGlow m_glow;
    QGraphicsDropShadowEffect *m_effect;
};

} // namespace kranvel
