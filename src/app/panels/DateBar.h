#pragma once

#include "model/Session.h"

#include <QFrame>

class QLabel;

namespace kranvel {

class DatePicker;
class WeekdayStrip;

// The top bar Panel5 of the timetable page: the target date ("Будет создано расписание на",
// sDateTimePicker3 and its weekday sLabel2) or, in the template tab, the weekday strip
// RctSet; and the teacher label "Учитель: " sLabel6 / sLabel7.
class DateBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 40;

    explicit DateBar(QWidget *parent);

    DatePicker *targetPicker() const { return m_targetPicker; }
    WeekdayStrip *weekdays() const { return m_weekdays; }
    QLabel *weekdayLabel() const { return m_weekdayLabel; }

    // Shows the target date group in the timetable mode, the weekday strip in the template.
    void setMode(Mode mode);
    void setTeacher(const QString &teacher);

private:
    QWidget *m_target;
    DatePicker *m_targetPicker;
    QLabel *m_weekdayLabel;
    WeekdayStrip *m_weekdays;
    QLabel *m_teacher;
};

} // namespace kranvel
