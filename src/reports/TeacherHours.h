#pragma once

#include <QList>
#include <QString>

namespace kranvel {

struct Session;

// One row of the table "Количество часов в день".
struct TeacherHours {
    QString name;
    int lessons = 0;
};

// The teachers of the day in the grid, each listed once with their number of lessons
// (KolUrUUchVDen), ordered by name comparing plain code units. A cell counts when it has a
// lesson and a teacher text; "A, B" names two teachers.
QList<TeacherHours> teacherHoursOfDay(const Session &session);

} // namespace kranvel
