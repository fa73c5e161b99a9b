/*
 * Lists each teacher named in the day's lesson cells once, with the lesson count KolUrUUchVDen
 * gives, sorted by name.
 */
#include "reports/TeacherHours.h"

#include "editing/IdlePeriods.h"
#include "model/GridCells.h"
#include "model/Session.h"

#include <QSet>

#include <algorithm>

namespace kranvel {

QList<TeacherHours> teacherHoursOfDay(const Session &session) {
    QList<TeacherHours> rows;
    QSet<QString> listed;
    forEachLessonCell(session.grid, [&](int, int, const GridCell &cell) {
        if (cell.lesson.isEmpty() || cell.teacher.isEmpty())
            return;
        for (QString name : cell.teacher.split(QLatin1Char(','))) {
            // Only one leading space is removed, which turns "A, B" into "A" and "B".
            if (name.startsWith(QLatin1Char(' ')))
                name.remove(0, 1);
            // The set keeps a teacher met in several cells to a single row.
            if (name.isEmpty() || listed.contains(name))
                continue;
            listed.insert(name);
            rows.append({name, KolUrUUchVDen(session, name)});
        }
    });
    std::sort(rows.begin(), rows.end(),
              [](const TeacherHours &a, const TeacherHours &b) { return a.name < b.name; });
    return rows;
}

} // namespace kranvel
