/*
 * Lays out the timetable page's top bar at fixed geometry: a target-date group on the left, a
 * weekday strip in the same place, and the teacher caption and name to the right. setMode shows
 * either the date group or the strip, and setTeacher changes only the name text.
 */
#include "app/panels/DateBar.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/WeekdayStrip.h"

#include <QLabel>

namespace kranvel {

namespace {
// The teacher caption starts 20 pixels past seven weekday buttons, so the strip fits to its left.
// The date group ends 10 pixels before it.
constexpr int TeacherLeft = 7 * WeekdayStrip::ButtonWidth + 20;
} // namespace

DateBar::DateBar(QWidget *parent)
    : QFrame(parent)
    , m_target(new QWidget(this))
    , m_targetPicker(new DatePicker(QStringLiteral("sDateTimePicker3"), m_target))
    , m_weekdayLabel(new QLabel(m_target))
    , m_weekdays(new WeekdayStrip(this))
    , m_teacher(new QLabel(this)) {
    setObjectName(QStringLiteral("Panel5"));
    setFixedHeight(Height);

    m_target->setObjectName(QStringLiteral("Rectangle15"));
    m_target->setGeometry(1, 0, TeacherLeft - 10, Height);
    auto *caption = new QLabel(QStringLiteral("Будет создано расписание на"), m_target);
    caption->setGeometry(10, 7, 215, 26);
    m_targetPicker->setGeometry(230, 7, 130, 26);
    m_weekdayLabel->setObjectName(QStringLiteral("sLabel2"));
    m_weekdayLabel->setGeometry(372, 7, 150, 26);
    m_weekdayLabel->setFont(calibri(15, true));

    m_weekdays->move(2, 0);
    // The strip stays hidden until setMode is given the template mode.
    m_weekdays->hide();

    auto *teacherCaption = new QLabel(QStringLiteral("Учитель: "), this);
    teacherCaption->setObjectName(QStringLiteral("sLabel6"));
    teacherCaption->setGeometry(TeacherLeft, 7, 70, 26);
    m_teacher->setObjectName(QStringLiteral("sLabel7"));
    m_teacher->setGeometry(TeacherLeft + 70, 7, 400, 26);
    m_teacher->setFont(calibri(15, true));
}

void DateBar::setMode(Mode mode) {
    // Any mode other than Template shows the target date group.
    const bool timetable = mode != Mode::Template;
    m_target->setVisible(timetable);
    m_weekdays->setVisible(!timetable);
    m_weekdays->move(timetable ? 2 : 0, 0);
}

void DateBar::setTeacher(const QString &teacher) {
    m_teacher->setText(teacher);
}

} // namespace kranvel
