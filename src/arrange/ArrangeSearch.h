#pragma once

#include "arrange/ArrangeDay.h"
#include "arrange/ArrangeLimits.h"
#include "arrange/ArrangeRandom.h"
#include "arrange/ArrangeRules.h"
#include "arrange/ClashScan.h"
#include "arrange/DayItems.h"
#include "arrange/FreeSlotRing.h"
#include "arrange/IdleCounter.h"

namespace kranvel {

// The randomised repair search of one run: every pass starts from the same day and takes
// repair steps until the day is acceptable. The caller decides when a pass ends otherwise.
class ArrangeSearch {
public:
    ArrangeSearch(const DaySnapshot &start, const ArrangeLimits &limits, quint32 seed);
    Q_DISABLE_COPY_MOVE(ArrangeSearch)

    // Starts a pass from the starting day and checks it.
    void beginPass();

    // The day passes both checks: every class compact, no teacher in two classes at once.
    bool ok() const { return m_ok; }

    // One repair step: move one lesson of the first clash found, compact the failing
    // classes, check again. Its draws, in this order: the scan order (of 4), the lesson of
    // a pair to move (of 2), SvobodUr's busy row when it draws one, the row to move to
    // (among SvobodUr's rows), then one of 3 moves per failing class in sweeps 1 and 2.
    void repairStep();

    // The idle total of the day as it stands.
    int idleTotal() { return m_idle.total(m_day); }

    // Some teacher has two lessons in one row of the whole day, searched rows or not.
    bool teacherClashInAnyRow(const ArrangeDay &day) const;

    const ArrangeLimits &limits() const { return m_limits; }
    const ArrangeDay &day() const { return m_day; }
    const DayItems &items() const { return m_items; }

private:
    bool allClassesCompact() const;
    // Two sweeps apply a random compaction move to every failing class; false when a class
    // still fails after them.
    bool compactClasses();

    DayItems m_items;
    ArrangeLimits m_limits;
    ArrangeRules m_rules;
    ClashScan m_scan;
    IdleCounter m_idle;
    ArrangeRandom m_random;
    FreeSlotRing m_povtor_svobodur;
    ArrangeDay m_day;
    bool m_ok = false;
};

} // namespace kranvel
