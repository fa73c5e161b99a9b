#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kranvel {

class CircleButton;
struct Session;

// The left part of the group "Автоподбор": Start Circle1, Stop Circle2, Revert Circle3, the
// choosers of the leading empty lessons allowed (CBox11, CBox21) and of the last lesson
// usable (CBox12, CBox22) for the first and the second shift, bound to the session, and
// "Минимум окон" (CheckBox7), which makes Start look for the fewest idle periods.
class ArrangeControls : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 196;
    static constexpr int Height = 118;

    ArrangeControls(Session &session, QWidget *parent);

    // The choosers hold "0" .. max_ur and show the session's values; a value beyond max_ur
    // is cut to it. "Минимум окон" shows its setting.
    void showChoices();
    // The second-shift labels and choosers are shown only while "Вторая смена" is ticked.
    void setSecondShiftShown(bool shown);
    // Idle: Start and the choosers enabled, Stop disabled, Revert as given. Running: Stop
    // alone enabled.
    void setIdle(bool idle, bool revertUsable);

Q_SIGNALS:
    void startRequested();  // Circle1Click
    void stopRequested();   // Circle2Click
    void revertRequested(); // Circle3Click
    // "Минимум окон" was ticked or unticked by the user.
    void minimumIdleToggled(bool on);

private:
    Session &m_session;
    CircleButton *m_start;
    CircleButton *m_stop;
    CircleButton *m_revert;
    QLabel *m_firstShift;
    QLabel *m_secondShift;
    std::array<QComboBox *, 4> m_choosers{};
    QCheckBox *m_minimumIdle;
};

} // namespace kranvel
