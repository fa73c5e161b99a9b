/*
 * Works out how far the "максимум уроков" choosers must rise so that every lesson typed into the
 * grid lies in the rows that are searched. It then phrases the notice for the start question and
 * writes the new values back into the session. The first shift covers the leading class columns in
 * all rows. When the second shift is in force, it covers the remaining columns from row vt_sm_y +
 * 1 on.
 */
#include "arrange/ChooserRaise.h"

#include "model/Session.h"

#include <algorithm>

namespace kranvel {

namespace {

// The last row of rows first..last with a lesson in columns m1..m2; 0 when none.
int lastLessonRow(const DayGrid &grid, int first, int last, int m1, int m2) {
    // Scanning upward returns the lowest lesson row at once. Rows start at 1, so 0 is free to mean
    // "none".
    for (int i = last; i >= first; --i) {
        for (int j = m1; j <= m2; ++j) {
            if (!grid.cell(i, j).lesson.isEmpty())
                return i;
        }
    }
    return 0;
}

} // namespace

ChooserRaise raiseForLessonsAfter(const Session &session) {
    const DayGrid &grid = session.grid;
    const int rows = grid.rowCount();
    const int columns = std::max(grid.klassvis(), 0);
    const bool inForce = session.settings.secondShift && session.vt_sm_x > 0 && session.vt_sm_y > 0;
    // vt_sm_x is the number of first-shift columns, capped at the grid's column count.
    const int firstShiftColumns = inForce ? std::min(session.vt_sm_x, columns) : columns;

    ChooserRaise raise;
    raise.cbox12 = raise.was12 = session.cbox12;
    raise.cbox22 = raise.was22 = session.cbox22;
    const int last12 = lastLessonRow(grid, 1, rows, 1, firstShiftColumns);
    if (last12 > session.cbox12) {
        raise.cbox12 = last12;
        raise.first = true;
    }
    if (inForce) {
        // Second-shift rows are counted from vt_sm_y. For example, with vt_sm_y 6 and the last
        // lesson in row 9, the result is 3. When there is no lesson the result is -vt_sm_y, which
        // never exceeds a chooser of 0 or more.
        const int last22 =
            lastLessonRow(grid, session.vt_sm_y + 1, rows, firstShiftColumns + 1, columns) -
            session.vt_sm_y;
        if (last22 > session.cbox22) {
            raise.cbox22 = last22;
            raise.second = true;
        }
    }
    return raise;
}

QString ChooserRaise::text() const {
    const QString after = QStringLiteral(":\r\nуроки стоят и после него.\r\n");
    // When both choosers go up, one line gives both new values and no previous ones.
    if (first && second)
        return QStringLiteral("«Максимум уроков» 1 и 2 смены станет ") + QString::number(cbox12) +
               QStringLiteral(" и ") + QString::number(cbox22) + after;
    const QString shift = second ? QStringLiteral(" 2 смены") : QString();
    const int raised = second ? cbox22 : cbox12;
    const int was = second ? was22 : was12;
    // Empty when neither chooser is raised.
    if (!needed())
        return QString();
    return QStringLiteral("«Максимум уроков»") + shift + QStringLiteral(" станет ") +
           QString::number(raised) + QStringLiteral(" (был ") + QString::number(was) +
           QLatin1Char(')') + after;
}

void ChooserRaise::apply(Session &session) const {
    // Both values are copied. An unraised one equals the session value read when the raise was
    // computed.
    session.cbox12 = cbox12;
    session.cbox22 = cbox22;
}

} // namespace kranvel
