/*
 * Maintains the second-shift division of the day grid, an area of empty cells locked in the top
 * rows of the second-shift columns, sized by vt_sm_x (first-shift columns) and vt_sm_y (rows the
 * second shift does not use). The slider handlers store the new value as a setting and then call
 * VtorayaSmenaBlok. VtorayaSmenaBlok unlocks the whole grid, reapplies the subject locks and locks
 * the area again. fitSecondShift keeps both sizes inside the grid after it was rebuilt.
 */
#include "timetable/SecondShift.h"

#include "db/Database.h"
#include "db/SettingCells.h"
#include "model/GridCells.h"
#include "model/GridChecks.h"
#include "model/Session.h"
#include "timetable/LessonTotals.h"

#include <algorithm>

namespace kranvel {

namespace {

// Writes the value into the Setting table at the column and row that the cell descriptor names.
bool storeSetting(Database &db, const SettingCell &cell, int value) {
    return db.ZapisDan(QStringLiteral("Setting"), QLatin1String(cell.column),
                       QString::number(value), QString::number(cell.row));
}

} // namespace

void BlokYach(Session &session, int k1, int m1, int k2, int m2) {
    DayGrid &grid = session.grid;
    forEachCellIn(grid, k1, m1, k2, m2, [&grid](int i, int j, const GridCell &cell) {
        // Only empty cells are locked, so a lesson already entered inside the area stays editable.
        if (cell.lesson.isEmpty())
            grid.lock(i, j);
    });
}

void RazBlokYach(Session &session, int k1, int m1, int k2, int m2) {
    DayGrid &grid = session.grid;
    forEachCellIn(grid, k1, m1, k2, m2, [&grid](int i, int j, GridCell &) { grid.unlock(i, j); });
}

void VtorayaSmenaBlok(Session &session, int ind) {
    const DayGrid &grid = session.grid;
    if (grid.klassvis() < 1 || grid.rowCount() < 1)
        return;
    // Unlocking everything also drops the subject locks, so they are reapplied right after while
    // chek_pderm is 1.
    if (ind == 1) {
        RazBlokYach(session, 1, 1, grid.rowCount(), grid.klassvis());
        if (session.chek_pderm == 1 && session.checks)
            session.checks->applySubjectLocks();
    }
    // The locked area is rows 1..vt_sm_y, columns vt_sm_x + 1..klassvis. For example klassvis 10,
    // vt_sm_x 6 and vt_sm_y 2 lock the empty cells of rows 1–2 in columns 7–10.
    if (session.vt_sm_x > 0 && session.vt_sm_y > 0)
        BlokYach(session, 1, session.vt_sm_x + 1, session.vt_sm_y, grid.klassvis());
}

bool TrackBar1Change(Session &session, Database &db, int value) {
    // The value is taken in memory even when the write fails, so the grid follows the slider
    // either way.
    session.vt_sm_x = value;
    const bool stored = storeSetting(db, settingCells::SecondShiftColumn, value);
    VtorayaSmenaBlok(session, 1);
    MaxUrVsego(session);
    return stored;
}

bool TrackBar2Change(Session &session, Database &db, int value) {
    session.vt_sm_y = value;
    const bool stored = storeSetting(db, settingCells::SecondShiftRow, value);
    VtorayaSmenaBlok(session, 1);
    return stored;
}

bool fitSecondShift(Session &session, Database &db) {
    // The std::max keeps the upper bound from going below the lower bound of 0 on an empty grid.
    // For example klassvis 5 and vt_sm_x 8 give 4.
    const int columns = std::clamp(session.vt_sm_x, 0, std::max(session.klassvis() - 1, 0));
    const int rows = std::clamp(session.vt_sm_y, 0, std::max(session.grid.rowCount() - 1, 0));
    bool stored = true;
    if (columns != session.vt_sm_x) {
        session.vt_sm_x = columns;
        stored = storeSetting(db, settingCells::SecondShiftColumn, columns);
    }
    if (rows != session.vt_sm_y) {
        session.vt_sm_y = rows;
        // The row write runs even after a failed column write; the result is false if either
        // failed.
        stored = storeSetting(db, settingCells::SecondShiftRow, rows) && stored;
    }
    return stored;
}

} // namespace kranvel
