#pragma once

#include "editing/TeacherDayLoad.h"
#include "editing/TeacherResolver.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

namespace kranvel {

struct Session;

// A subject that could take a lesson's place: its teachers, their lessons that day and the
// change of the day's idle total if it were put there.
struct CoverCandidate {
    QString lesson;
    QString teacherText;       // as the cell would show it: "A" or "A, B"
    QStringList teachers;      // the names of teacherText
    QList<int> teacherLessons; // the lessons of each name that day
    int idleChange = 0;

    // The lessons that day of the busier teacher.
    int lessonsThatDay() const;
};

// An idle change as shown: "+1", "−1" or "0".
QString signedChange(int change);

// A teacher free in the lesson's row who teaches the class nothing (whose name, as a whole,
// is not that of a teacher of the row).
struct FreeTeacher {
    QString name;
    int lessonsThatDay = 0;
    int idleChange = 0; // if the teacher had a lesson in that row
};

// One lesson cell with the ways to cover it.
struct LessonCover {
    int row = 0;
    int column = 0;
    QString lesson;
    QString teacher;
    bool locked = false;              // a locked lesson stays as it is: no candidates
    QList<CoverCandidate> candidates; // best first
    QList<FreeTeacher> freeTeachers;  // for information, in the same order
};

// Finds who can take a lesson of the day: the subjects of the class's load whose teachers are
// all free in that row and not absent, ordered by the change of the idle total, then by the
// fewest lessons that day. A teacher is busy in a row where another class's teacher text
// contains the name, or the name contains one of its names, as the clash marks test it.
// Subjects ticked in the subject lock list are not offered: their lessons stay where the
// timetable puts them. The idle periods of absent teachers do not count. It refers to the
// session's grid and tables, which must stay unchanged while it is used.
class CoverFinder {
public:
    CoverFinder(const Session &session, const QStringList &absent);

    LessonCover candidatesFor(int row, int column);
    // Reads the teachers of the grid again after a change of its lessons.
    void gridChanged();

    // Whether teacherText clashes in row with a teacher of a class other than column.
    bool clashes(int row, int column, QStringView teacherText) const;
    // The change of the idle total when the cell of row with teacher text oldText takes
    // teacherText newText.
    int idleChange(int row, QStringView oldText, QStringView newText) const;

private:
    // The teachers of the other classes in one row.
    struct RowTeachers {
        QString joined;           // their teacher texts, each followed by "\n"
        QList<QStringView> names; // their names
        QSet<QStringView> exact;  // the same, for a look-up
        bool busy(QStringView teacherText) const;
    };

    const QStringList &subjectsOf(int column);
    bool blocked(const QString &subject) const;
    RowTeachers rowTeachers(int row, int column) const;
    QList<FreeTeacher> freeTeachers(int column, int row, const RowTeachers &others) const;

    const Session &m_session;
    QSet<QString> m_absent;
    QSet<QString> m_blocked;
    TeacherResolver m_resolver;
    TeacherDayLoad m_load;
    QHash<int, QStringList> m_subjects;
};

} // namespace kranvel
