/*
 * Finds the lesson a repair step moves, one row at a time: partnersOf() fills per-column partner
 * tables for a row, and find() walks that row's columns in the order's direction. The tables are
 * sized once: the per-column tables hold columns + 1 entries so 1-based columns index them, and
 * the per-token tables are reused across rows. Because the TokenMarks are cleared for each row,
 * stale entries from earlier rows are never read.
 */
#include "arrange/ClashScan.h"

namespace kranvel {

ClashScan::ClashScan(const ArrangeLimits &limits, const TeacherIndex &teachers)
    : m_limits(limits)
    , m_teachers(teachers)
    , m_partner(size_t(limits.columns()) + 1, 0)
    , m_unlockedPartner(size_t(limits.columns()) + 1, 0)
    , m_nearest(size_t(teachers.tokenCount()), 0)
    , m_nearestUnlocked(size_t(teachers.tokenCount()), 0)
    , m_seen(teachers.tokenCount())
    , m_seenUnlocked(teachers.tokenCount()) {
}

Clash ClashScan::find(const ArrangeDay &day, int order, int choice) {
    const bool rowsForward = order == 1 || order == 3;
    const bool columnsForward = order == 1 || order == 4;
    // Only rows up to botRigh are searched, even when the day has more rows.
    const int rows = m_limits.botRigh();
    const int columns = day.columns();

    for (int r = 0; r < rows; ++r) {
        // For example, with 6 rows searched backward, r = 0 gives row 6.
        const int i = rowsForward ? r + 1 : rows - r;
        partnersOf(day, i);
        for (int c = 0; c < columns; ++c) {
            const int j = columnsForward ? c + 1 : columns - c;
            // A locked lesson moves the first unlocked partner, past any locked ones.
            const bool startLocked = day.cell(i, j).locked();
            const int m = startLocked ? m_unlockedPartner[j] : m_partner[j];
            if (m == 0)
                continue;
            int jj = j;
            // With choice 1 the partner moves only if it is unlocked; otherwise the cell itself
            // moves. For example, with unlocked cells at columns 2 and 5 and choice 1, column 5
            // moves; with choice 2, column 2 moves.
            if (startLocked || (!day.cell(i, m).locked() && choice == 1))
                jj = m;
            return Clash{true, i, jj};
        }
    }
    return Clash();
}

void ClashScan::partnersOf(const ArrangeDay &day, int row) {
    // Cleared per row, so the tables only ever refer to columns of this row.
    m_seen.clear();
    m_seenUnlocked.clear();
    // Right to left, so that m_nearest holds the nearest column to the right.
    for (int j = day.columns(); j >= 1; --j) {
        const ArrangeCell &cell = day.cell(row, j);
        const int t = cell.teacher;
        m_partner[j] = 0;
        m_unlockedPartner[j] = 0;
        if (t == 0)
            continue;
        // Each name is looked up before this cell marks its own tokens, so a cell never finds
        // itself as its partner.
        for (const int name : {m_teachers.name1(t), m_teachers.name2(t)}) {
            if (name == TeacherIndex::NoName)
                continue;
            nearer(m_partner[j], m_seen, m_nearest, name);
            nearer(m_unlockedPartner[j], m_seenUnlocked, m_nearestUnlocked, name);
        }
        // Going right to left, each marking overwrites m_nearest with a smaller column, so every
        // entry holds the nearest column to the right of the next cell visited.
        for (const int *u = m_teachers.containedBegin(t); u != m_teachers.containedEnd(t); ++u) {
            m_seen.mark(*u);
            m_nearest[*u] = j;
            // Locked cells never enter the unlocked tables, which is how m_unlockedPartner looks
            // past locked cells.
            if (!cell.locked()) {
                m_seenUnlocked.mark(*u);
                m_nearestUnlocked[*u] = j;
            }
        }
    }
}

void ClashScan::nearer(int &partner, const TokenMarks &seen, const std::vector<int> &nearest,
                       int name) {
    // Every candidate lies to the right, so a smaller column is nearer. A partner of 0 takes the
    // first hit.
    if (seen.marked(name) && (partner == 0 || nearest[size_t(name)] < partner))
        partner = nearest[size_t(name)];
}

} // namespace kranvel
