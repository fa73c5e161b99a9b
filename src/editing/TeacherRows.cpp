/*
 * Keeps, per teacher name, a bitmask of the rows it teaches in. The next lesson from any row is
 * then found with one shift and one trailing-zero count.
 */
#include "editing/TeacherRows.h"

#include "model/GridCells.h"
#include "model/TeacherText.h"

#include <bit>

namespace kranvel {

TeacherRows::TeacherRows(const DayGrid &grid)
    : m_rows(grid.rowCount()) {
    forEachLessonCell(grid, [this](int i, int, const GridCell &cell) {
        if (cell.teacher.isEmpty())
            return;
        const TeacherNameViews names = splitTeacherView(cell.teacher);
        for (const QStringView name : {names.uch1, names.uch2}) {
            if (!name.isEmpty())
                m_masks[name] |= quint32(1) << i;
        }
    });
}

int TeacherRows::Okna_poiskur(int n, QStringView uch) const {
    if (n < 0 || n > m_rows)
        return -1;
    const quint32 later = m_masks.value(uch) >> n;
    if (later == 0)
        return -1;
    // Example: lessons in rows 3 and 6. With n = 4, the shifted mask has bit 2 set, giving 2. With
    // n = 3 the count is 0, which becomes -1.
    const int gap = std::countr_zero(later);
    return gap == 0 ? -1 : gap;
}

} // namespace kranvel
