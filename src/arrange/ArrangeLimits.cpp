/*
 * Builds the row ranges of the first and second shift from the chooser values. The second range
 * applies only when the second shift is on and both vt_sm values are positive.
 */
#include "arrange/ArrangeLimits.h"

#include "model/Session.h"

#include <algorithm>

namespace kranvel {

ArrangeLimits::ArrangeLimits(int rows, int columns, const Choices &choices)
    : m_rows(rows)
    , m_columns(columns)
    , m_inForce(choices.secondShift && choices.vt_sm_x > 0 && choices.vt_sm_y > 0)
    , m_firstShiftColumns(choices.vt_sm_x) {
    m_first.ur_nach = 1;
    // The last row is clipped to the day: with 6 rows and cbox12 = 8, the first shift ends at row
    // 6.
    m_first.ur_kon = std::min(choices.cbox12, rows);
    m_first.perv_ur = choices.cbox11;
    m_first.dop_ur = 0;

    // The second shift starts after vt_sm_y rows: vt_sm_y = 2 with cbox22 = 5 gives rows 3 ..
    // min(7, rows).
    m_second.ur_nach = choices.vt_sm_y + 1;
    m_second.ur_kon = std::min(choices.cbox22 + choices.vt_sm_y, rows);
    m_second.perv_ur = choices.cbox21;
    m_second.dop_ur = choices.vt_sm_y;
}

ArrangeLimits ArrangeLimits::fromSession(const Session &session) {
    Choices choices;
    choices.secondShift = session.settings.secondShift;
    choices.vt_sm_x = session.vt_sm_x;
    choices.vt_sm_y = session.vt_sm_y;
    choices.cbox11 = session.cbox11;
    choices.cbox12 = session.cbox12;
    choices.cbox21 = session.cbox21;
    choices.cbox22 = session.cbox22;
    // A negative class count from the grid is treated as no classes.
    return ArrangeLimits(session.grid.rowCount(), std::max(session.grid.klassvis(), 0), choices);
}

} // namespace kranvel
