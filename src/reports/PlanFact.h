#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kranvel {

class HoursTable;
struct Session;

// Lessons planned and lessons given for one class or one teacher over a report's range.
struct PlanFact {
    QString name;
    int plan = 0; // "План": the template's lessons on the weekday of every date of the range
    int fact = 0; // "Факт": the lessons the report counted from the stored days
};

// Per class, in class order, named as the grid shows it.
QList<PlanFact> planFactByClass(const Session &session, const HoursTable &table, const QDate &from,
                                const QDate &to);

// Per teacher with any lesson, in alphabetical order. A lesson is a teacher's when its text is
// one of the subjects of the teacher's load in that class; a subject two teachers share in a
// class counts for both.
QList<PlanFact> planFactByTeacher(const Session &session, const HoursTable &table,
                                  const QDate &from, const QDate &to);

} // namespace kranvel
