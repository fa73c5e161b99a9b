/*
 * Toggles the frozen state of lesson row y. Freezing may ask once, then locks every class cell and
 * sets the flag. Unfreezing unlocks the cells, reapplies the subject locks to this row alone, runs
 * the caller's second-shift hook and only then clears the flag. Both paths end by redoing the
 * teacher marks.
 */
#include "editing/RowFreeze.h"

#include "editing/CellLocks.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

namespace kranvel {

namespace {

// Whether row y holds a marked lesson that is not locked.
bool rowHasMarkedLesson(const DayGrid &grid, int y) {
    for (int j = 1; j <= grid.klassvis(); ++j) {
        const GridCell &cell = grid.cell(y, j);
        if (cell.marked() && !cell.locked())
            return true;
    }
    return false;
}

} // namespace

bool Zamoroz(Session &session, UserPrompts &prompts, int y,
             const std::function<void()> &VtorayaSmenaBlok, std::optional<CellPos> focusedLesson) {
    DayGrid &grid = session.grid;
    if (y < 1 || y > grid.rowCount())
        return false;
    if (!grid.row(y).frozen) {
        // The question comes before any lock, so a cancel leaves the row exactly as it was.
        if (rowHasMarkedLesson(grid, y) && !prompts.ask(lockClashQuestion()))
            return false;
        for (int j = 1; j <= grid.klassvis(); ++j)
            grid.lock(y, j);
        grid.row(y).frozen = true;
    } else {
        for (int j = 1; j <= grid.klassvis(); ++j)
            grid.unlock(y, j);
        // ind 0 applies the locks without asking. The frozen flag is still true here, so the
        // unticked-subject unlocking skips this row, which the loop above has already unlocked.
        CheckList(session, prompts, 0, y, y, -1);
        if (VtorayaSmenaBlok)
            VtorayaSmenaBlok();
        grid.row(y).frozen = false;
    }
    // The lock state changed, so the marks are redone without teacher resolution (reg 0).
    PoiskUchit(session, QString(), 0, focusedLesson);
    return true;
}

} // namespace kranvel
