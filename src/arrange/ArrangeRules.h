#pragma once

#include "arrange/ArrangeDay.h"
#include "arrange/ArrangeLimits.h"
#include "arrange/FreeSlotRing.h"
#include "arrange/TeacherIndex.h"
#include "arrange/TokenMarks.h"

namespace kranvel {

class ArrangeRandom;

// The checks and repair moves of the arrangement, on a working copy. The moves change the
// copy in place; a lesson they move leaves behind an empty, unlocked cell whose teacher
// text is empty (pust).
class ArrangeRules {
public:
    ArrangeRules(const ArrangeLimits &limits, const TeacherIndex &teachers);

    // The day of class column nom is compact.
    bool SootvKlassa(const ArrangeDay &day, int nom) const;

    // No teacher has two lessons in one row (exact names).
    bool Sootv(const ArrangeDay &day);

    // The rows (bit k = row k) to which the lesson of teacher text uch in class jj may move.
    quint32 SvobodUr(const ArrangeDay &rasp, int jj, int uch, const FreeSlotRing &povtor_svobodur,
                     ArrangeRandom &random) const;

    // Compacts upward every class that fails SootvKlassa.
    void RaspUp(ArrangeDay &rasp) const;

    // Compacts class jj upward.
    void RaspKlassUp(ArrangeDay &rasp, int jj) const;

    // Compacts class jj into one block that starts as late as allowed.
    void RaspKlassDown(ArrangeDay &rasp, int jj) const;

private:
    // One sweep of the upward or downward compaction over rows first..last: a sweep
    // already leaves nothing to move, so the repeated sweeps are not needed.
    static void packUp(ArrangeDay &rasp, int column, int first, int last);
    static void packDown(ArrangeDay &rasp, int column, int first, int last);

    const ArrangeLimits &m_limits;
    const TeacherIndex &m_teachers;
    TokenMarks m_seen; // the names met so far in the row
};

} // namespace kranvel
