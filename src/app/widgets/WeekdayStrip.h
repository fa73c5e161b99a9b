#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace kranvel {

// The weekday strip RctSet of the template tab: seven buttons RctSetMas1..7 with their
// labels LabSetMas1..7 and the hidden counter badges Rct_Set_schet1..7 / LabSet1..7.
class WeekdayStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 80;
    static constexpr int ButtonHeight = 30;

    explicit WeekdayStrip(QWidget *parent);

    // Paints the button of day (1..7) active and the others inactive.
    void setActiveDay(int day);
    int activeDay() const { return m_activeDay; }
    QWidget *dayButton(int day) const { return m_buttons.at(day - 1); }
    void hideBadges();
    // The badge of day (1..7) shows count, or is hidden when count is 0.
    void setBadge(int day, int count);
    QLabel *badge(int day) const { return m_badges.at(day - 1); }

Q_SIGNALS:
    void dayClicked(int day);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QWidget *, 7> m_buttons{};
    std::array<QLabel *, 7> m_labels{};
    std::array<QLabel *, 7> m_badges{};
    int m_activeDay = 1;
};

} // namespace kranvel
