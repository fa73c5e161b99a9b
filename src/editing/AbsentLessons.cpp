/*
 * Finds the lessons given by absent teachers: a cell counts only when it has both lesson and
 * teacher text and its first or second name, split by splitTeacherView, equals a listed name in
 * full.
 */
#include "editing/AbsentLessons.h"

#include "model/GridCells.h"
#include "model/TeacherText.h"

namespace kranvel {

QString absentTeacherOf(const GridCell &cell, const QStringList &names) {
    if (cell.lesson.isEmpty() || cell.teacher.isEmpty() || names.isEmpty())
        return QString();
    const TeacherNameViews views = splitTeacherView(cell.teacher);
    // uch1 is tried before uch2, so when both are listed the first name is returned.
    for (const QStringView name : {views.uch1, views.uch2}) {
        if (!name.isEmpty() && names.contains(name))
            return name.toString();
    }
    return QString();
}

QList<CellPos> lessonsOfTeachers(const DayGrid &grid, const QStringList &names) {
    QList<CellPos> cells;
    forEachLessonCell(grid, [&](int i, int j, const GridCell &cell) {
        if (!absentTeacherOf(cell, names).isEmpty())
            cells << CellPos{i, j};
    });
    return cells;
}

} // namespace kranvel
