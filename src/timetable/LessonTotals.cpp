/*
 * Finds the last used lesson row of each shift and reports the counts as text. MaxUrVsego stores
 * the first shift's last row in cbox12, and the second shift's last row, counted from row vt_sm_y,
 * in cbox22. MaxStrokRasp reads these two into a "n;n;n;" string.
 */
#include "timetable/LessonTotals.h"

#include "model/Session.h"

namespace kranvel {

namespace {

// The last row, from `last` down to `first`, with a lesson in columns m1..m2; 0 if none.
int lastUsedRow(const DayGrid &grid, int first, int last, int m1, int m2) {
    for (int i = last; i >= first; --i) {
        for (int j = m1; j <= m2; ++j) {
            if (!grid.cell(i, j).lesson.isEmpty())
                return i;
        }
    }
    return 0;
}

bool shiftsApart(const Session &session) {
    return session.settings.secondShift && session.vt_sm_x != 0 && session.vt_sm_y != 0;
}

} // namespace

void MaxUrVsego(Session &session) {
    const DayGrid &grid = session.grid;
    const int columns = qMax(grid.klassvis(), 0);
    // With the shifts apart, vt_sm_x 3 and 5 columns, the first shift is columns 1..3 and the
    // second is columns 4..5.
    const int firstShiftColumns = shiftsApart(session) ? qMin(session.vt_sm_x, columns) : columns;
    session.cbox12 = lastUsedRow(grid, 1, grid.rowCount(), 1, firstShiftColumns);
    if (session.settings.secondShift && session.vt_sm_x >= 0 && session.vt_sm_y >= 0) {
        const int row =
            lastUsedRow(grid, session.vt_sm_y + 1, grid.rowCount(), firstShiftColumns + 1, columns);
        // The row is counted from the shift's start: with vt_sm_y 4 and a last used row of 6,
        // cbox22 becomes 2.
        session.cbox22 = row > 0 ? row - session.vt_sm_y : 0;
    }
}

QString MaxStrokRasp(const Session &session) {
    const int a = session.cbox12;
    const int b = session.cbox22;
    int numbers[3] = {a, 0, 0};
    // With a = 5 and b = 3, one table gives "5;0;1;" and separate tables give "5;3;0;". Without a
    // second shift the text is "5;0;0;".
    if (session.settings.secondShift && session.vt_sm_x > 0 && session.vt_sm_y > 0) {
        if (session.settings.shiftsInOneTable) {
            numbers[0] = qMax(a, b);
            numbers[2] = 1;
        } else {
            numbers[1] = b;
        }
    }
    QString text;
    for (const int n : numbers)
        text += QString::number(n) + QLatin1Char(';');
    return text;
}

} // namespace kranvel
