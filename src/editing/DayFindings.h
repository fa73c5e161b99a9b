#pragma once

#include "editing/MissingTeachers.h"

#include <QList>
#include <QString>

namespace kranvel {

struct Session;

// What the grid shows about the day, as lists: the teacher clashes of the mode
// "совпадения", the room clashes, the lessons without a teacher, and each teacher's lessons
// and idle periods (Okna). Columns are class columns 1 .. klassvis, in increasing order.
struct DayFindings {
    struct TeacherClashes {
        int row = 0;
        QString teacher;
        QList<int> columns;
    };
    struct RoomClashes {
        int row = 0;
        QString room;
        QList<int> columns;
    };
    struct TeacherDay {
        QString name;
        int lessons = 0; // KolUrUUchVDen
        int idle = 0;    // the idle counts shown at the teacher's lessons
    };

    // One entry per row and teacher (room), in row order and then in the order the marking
    // met them.
    QList<TeacherClashes> teacherClashes;
    QList<RoomClashes> roomClashes;
    QList<LessonWithoutTeacher> withoutTeacher;
    // Every teacher name of the day, in alphabetical order.
    QList<TeacherDay> teachers;
    int idleTotal = 0; // Okna's total, the score the arrangement minimises

    bool hasClash() const { return !teacherClashes.isEmpty() || !roomClashes.isEmpty(); }

    // Redoes the teacher marks in the mode "совпадения" and the room marks of the session's
    // grid, and lists what they show.
    static DayFindings collect(Session &session);
};

} // namespace kranvel
