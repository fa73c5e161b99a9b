/*
 * Runs the randomised search over one day. beginPass resets the working copy to the starting day
 * and records whether it already passes. Each repairStep finds a clash, exchanges the clashing
 * lesson into a randomly picked permitted row and recompacts the classes. m_ok holds the outcome
 * of the latest check, and all draws come from the one seeded ArrangeRandom.
 */
#include "arrange/ArrangeSearch.h"

#include <bit>

namespace kranvel {

ArrangeSearch::ArrangeSearch(const DaySnapshot &start, const ArrangeLimits &limits, quint32 seed)
    : m_items(start)
    , m_limits(limits)
    , m_rules(m_limits, m_items.teachers())
    , m_scan(m_limits, m_items.teachers())
    , m_idle(m_items.teachers())
    , m_random(seed)
    , m_day(m_items.initialDay()) {
    // Start and limits must describe a grid of the same size.
    Q_ASSERT(start.rows() == limits.rows() && start.columns() == limits.columns());
}

void ArrangeSearch::beginPass() {
    m_day = m_items.initialDay();
    m_ok = allClassesCompact() && m_rules.Sootv(m_day);
}

void ArrangeSearch::repairStep() {
    // order in 1..4 and choice in 1..2 are drawn anew for each scan.
    const int order = m_random.uniform(4) + 1;
    const int choice = m_random.uniform(2) + 1;
    const Clash clash = m_scan.find(m_day, order, choice);
    if (clash.found) {
        const int uch = m_day.cell(clash.ii, clash.jj).teacher;
        const quint32 svobod = m_rules.SvobodUr(m_day, clash.jj, uch, m_povtor_svobodur, m_random);
        // Every result is pushed, zero included, so the ring keeps the history that SvobodUr
        // consults.
        m_povtor_svobodur.push(svobod);
        if (svobod != 0) {
            quint32 rest = svobod;
            // rest &= rest - 1 clears the lowest set bit. After pick clearings the lowest
            // remaining bit is the chosen row: with rows 2, 4 and 5 free and pick = 1, row 4 is
            // chosen.
            for (int pick = m_random.uniform(std::popcount(svobod)); pick > 0; --pick)
                rest &= rest - 1;
            m_day.exchange(clash.jj, std::countr_zero(rest), clash.ii);
        }
    }
    m_ok = compactClasses() && m_rules.Sootv(m_day);
}

bool ArrangeSearch::teacherClashInAnyRow(const ArrangeDay &day) const {
    ArrangeLimits::Choices everyRow;
    // With the second shift off and the first shift ending at the last row, botRigh covers every
    // row, so Sootv scans the whole day.
    everyRow.cbox12 = m_limits.rows();
    const ArrangeLimits whole(m_limits.rows(), m_limits.columns(), everyRow);
    ArrangeRules rules(whole, m_items.teachers());
    return !rules.Sootv(day);
}

bool ArrangeSearch::allClassesCompact() const {
    for (int j = 1; j <= m_day.columns(); ++j) {
        if (!m_rules.SootvKlassa(m_day, j))
            return false;
    }
    return true;
}

bool ArrangeSearch::compactClasses() {
    // A class still not compact after the first sweep gets a second, freshly drawn repair; the
    // final result is a full recheck.
    for (int sweep = 1; sweep <= 2; ++sweep) {
        for (int j = 1; j <= m_day.columns(); ++j) {
            if (m_rules.SootvKlassa(m_day, j))
                continue;
            switch (m_random.uniform(3)) {
            case 0:
                m_rules.RaspKlassUp(m_day, j);
                break;
            case 1:
                m_rules.RaspKlassDown(m_day, j);
                break;
            default:
                m_rules.RaspUp(m_day);
                break;
            }
        }
    }
    return allClassesCompact();
}

} // namespace kranvel
