/*
 * Counts, per teacher name and lesson row, how many lessons that name gives, and derives day
 * totals and idle periods from those counts. idleWith works on a copy of the name's row counts, so
 * a trial move never changes the table.
 */
#include "editing/TeacherDayLoad.h"

#include "model/GridCells.h"
#include "model/TeacherText.h"

namespace kranvel {

TeacherDayLoad::TeacherDayLoad(const DayGrid &grid) {
    m_rows.reserve(256);
    forEachLessonCell(grid, [this](int i, int, const GridCell &cell) {
        if (cell.teacher.isEmpty())
            return;
        const TeacherNameViews names = splitTeacherView(cell.teacher);
        for (const QStringView name : {names.uch1, names.uch2}) {
            if (!name.isEmpty())
                ++m_rows[name][i];
        }
    });
}

int TeacherDayLoad::lessons(QStringView name) const {
    const auto it = m_rows.find(name);
    if (it == m_rows.end())
        return 0;
    int count = 0;
    for (const int n : it->second)
        count += n;
    return count;
}

int TeacherDayLoad::idleWith(QStringView name, int row, int delta) const {
    const auto it = m_rows.find(name);
    // A copy, so the delta below stays local to this call.
    Rows rows = it == m_rows.end() ? Rows{} : it->second;
    // Row 0 or an out-of-range row leaves the counts unchanged, and a count is never driven below
    // zero.
    if (row >= 1 && row < int(rows.size()))
        rows[row] = qMax(0, rows[row] + delta);
    int idle = 0;
    int previous = 0; // the last row with a lesson so far
    for (int r = 1; r < int(rows.size()); ++r) {
        if (rows[r] == 0)
            continue;
        if (previous > 0)
            idle += rows[previous] * (r - previous - 1);
        previous = r;
    }
    return idle;
}

} // namespace kranvel
