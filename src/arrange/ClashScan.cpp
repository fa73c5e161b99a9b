#include "arrange/ClashScan.h"

namespace kranvel {

ClashScan::ClashScan(const ArrangeLimits &limits, const TeacherIndex &teachers)
    : m_limits(limits)
    , m_teachers(teachers)
    , m_partner(size_t(limits.columns()) + 1, 0)
    , m_nearest(size_t(teachers.tokenCount()), 0)
    , m_seen(teachers.tokenCount()) {
}

Clash ClashScan::find(const ArrangeDay &day, int order, int choice) {
    const bool rowsForward = order == 1 || order == 3;
    const bool columnsForward = order == 1 || order == 4;
    const int rows = m_limits.botRigh();
    const int columns = day.columns();

    for (int r = 0; r < rows; ++r) {
        const int i = rowsForward ? r + 1 : rows - r;
        partnersOf(day, i);
        for (int c = 0; c < columns; ++c) {
            const int j = columnsForward ? c + 1 : columns - c;
            const int m = m_partner[j];
            if (m == 0)
                continue;
            const bool startLocked = day.cell(i, j).locked();
            const bool partnerLocked = day.cell(i, m).locked();
            if (startLocked && partnerLocked)
                continue;
            int jj = j;
            if (startLocked || (!partnerLocked && choice == 1))
                jj = m;
            return Clash{true, i, jj};
        }
    }
    return Clash();
}

void ClashScan::partnersOf(const ArrangeDay &day, int row) {
    m_seen.clear();
    // Right to left, so that m_nearest holds the nearest column to the right.
    for (int j = day.columns(); j >= 1; --j) {
        const int t = day.cell(row, j).teacher;
        m_partner[j] = 0;
        if (t == 0)
            continue;
        int partner = 0;
        for (const int name : {m_teachers.name1(t), m_teachers.name2(t)}) {
            if (name != TeacherIndex::NoName && m_seen.marked(name) &&
                (partner == 0 || m_nearest[name] < partner))
                partner = m_nearest[name];
        }
        m_partner[j] = partner;
        for (const int *u = m_teachers.containedBegin(t); u != m_teachers.containedEnd(t); ++u) {
            m_seen.mark(*u);
            m_nearest[*u] = j;
        }
    }
}

} // namespace kranvel
