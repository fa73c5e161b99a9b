#pragma once

#include <QDate>
#include <QString>

namespace kranvel {

class DemoSchool;

// The Monday of the demo's dated week for a given day: the week of that day, or the coming
// week on a Sunday.
QDate demoWeekMonday(const QDate &today);

// Writes the demo school into the folder: the database "dataDemo.bcs", which the program
// opens instead of "data.bcs", and the dated timetables of the week that starts on monday in
// "r_data". Refuses a folder that already holds "dataDemo.bcs"; a dated timetable that
// exists is left as it is. False with the reason when anything cannot be written; a
// database that could not be written whole is removed again.
bool writeDemoWorkspace(const DemoSchool &school, const QString &folder, const QDate &monday,
                        QString *error);

} // namespace kranvel
