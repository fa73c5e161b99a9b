/*
 * Checks and repairs for a working day. SootvKlassa tests that one class's lessons form a single
 * run within its range, and Sootv tests that no teacher name appears twice in a row. SvobodUr
 * finds the rows a clashing lesson may move to, and the Up/Down routines compact a class. All of
 * them read the shared limits and teacher index; Sootv reuses m_seen between calls, so it is not
 * const.
 */
#include "arrange/ArrangeRules.h"

#include "arrange/ArrangeRandom.h"

#include <algorithm>

namespace kranvel {

namespace {

// A cell whose lesson may be moved away.
bool movable(const ArrangeCell &c) {
    return c.hasLesson && !c.locked();
}

// An empty cell a lesson may be moved into; a locked empty cell stays empty.
bool fillable(const ArrangeCell &c) {
    return !c.hasLesson && !c.locked();
}

} // namespace

ArrangeRules::ArrangeRules(const ArrangeLimits &limits, const TeacherIndex &teachers)
    : m_limits(limits)
    , m_teachers(teachers)
    , m_seen(teachers.tokenCount()) {
}

bool ArrangeRules::SootvKlassa(const ArrangeDay &day, int nom) const {
    const ClassRange &r = m_limits.range(nom);
    int i = r.ur_nach;
    // Finds the first row with a lesson; a class with no lessons in its range counts as compact.
    while (i <= r.ur_kon && !day.cell(i, nom).hasLesson)
        ++i;
    if (i > r.ur_kon)
        return true;

    // Leading empty rows add to the allowance only when every one of them is locked.
    bool lockedLead = true;
    for (int q = r.ur_nach; q < i && lockedLead; ++q)
        lockedLead = day.cell(q, nom).locked();
    const int lead = lockedLead ? i - r.ur_nach : 0;
    // With perv_ur = 1, dop_ur = 0 and no locked lead, a first lesson at row 3 fails, since 2 > 1.
    if (i - 1 > r.perv_ur + r.dop_ur + lead)
        return false;

    int k = r.ur_kon;
    // This loop always stops, because row i holds a lesson.
    while (!day.cell(k, nom).hasLesson)
        --k;
    // Every row between the first and the last lesson must hold a lesson.
    for (int q = i; q <= k; ++q) {
        if (!day.cell(q, nom).hasLesson)
            return false;
    }
    return true;
}

bool ArrangeRules::Sootv(const ArrangeDay &day) {
    // A name of an earlier cell of the row (examined splitting) equal to a name of a later
    // cell (compared splitting) is a clash; every row keeps the names met so far.
    for (int row = 1; row <= m_limits.botRigh(); ++row) {
        m_seen.clear();
        for (int m = 1; m <= day.columns(); ++m) {
            const int t = day.cell(row, m).teacher;
            // Teacher 0 means the cell has no teacher text.
            if (t == 0)
                continue;
            // Both parts of the name are checked before this cell's own parts are marked, so a
            // cell never clashes with itself.
            if (m_seen.marked(m_teachers.exactFirst(t)) ||
                m_seen.marked(m_teachers.exactSecondCompared(t)))
                return false;
            m_seen.mark(m_teachers.exactFirst(t));
            m_seen.mark(m_teachers.exactSecondExamined(t));
        }
    }
    return true;
}

quint32 ArrangeRules::SvobodUr(const ArrangeDay &rasp, int jj, int uch,
                               const FreeSlotRing &povtor_svobodur, ArrangeRandom &random) const {
    const ClassRange &r = m_limits.range(jj);
    const int a = m_teachers.exactFirst(uch);
    const int b = m_teachers.exactSecondExamined(uch);

    quint32 busy = 0;   // zanjat = "1"
    quint32 locked = 0; // zanjat = "2"
    int count = 0;
    // busy marks rows where a cell of any class, jj included, has a teacher whose name parts
    // overlap uch's, so the lesson's own row counts as busy. count counts matching cells, not
    // rows.
    for (int k = r.ur_nach; k <= r.ur_kon; ++k) {
        for (int j = 1; j <= rasp.columns(); ++j) {
            const int t = rasp.cell(k, j).teacher;
            const int c = m_teachers.exactFirst(t);
            const int d = m_teachers.exactSecondCompared(t);
            if (a == c || a == d || b == c || b == d) {
                busy |= 1u << k;
                ++count;
            }
        }
        if (rasp.cell(k, jj).locked())
            locked |= 1u << k;
    }
    // Locked rows of jj are removed from busy, so the fallback below never chooses them.
    busy &= ~locked;

    quint32 result = 0;
    // A row is free when jj's cell there is unlocked and the teacher is not busy in it.
    for (int k = r.ur_nach; k <= r.ur_kon; ++k) {
        const quint32 bit = 1u << k;
        if (!(locked & bit) && !(busy & bit))
            result |= bit;
    }

    if (povtor_svobodur.stuck() || result == 0) {
        // Send the lesson where its teacher is busy, to leave a state the search keeps
        // returning to.
        int x = count > 0 ? random.uniform(count) + 1 : 1;
        for (int k = r.ur_nach; k <= r.ur_kon; ++k) {
            if ((busy & (1u << k)) && --x == 0) {
                result = 1u << k;
                break;
            }
        }
    }
    return result;
}

void ArrangeRules::RaspUp(ArrangeDay &rasp) const {
    for (int j = 1; j <= rasp.columns(); ++j) {
        // Only classes that fail the check are compacted.
        if (!SootvKlassa(rasp, j))
            RaspKlassUp(rasp, j);
    }
}

void ArrangeRules::RaspKlassUp(ArrangeDay &rasp, int jj) const {
    const ClassRange &r = m_limits.range(jj);
    packUp(rasp, jj, r.ur_nach, r.ur_kon);
}

void ArrangeRules::RaspKlassDown(ArrangeDay &rasp, int jj) const {
    const ClassRange &r = m_limits.range(jj);
    // An empty range is left untouched.
    if (r.ur_kon < r.ur_nach)
        return; // no sweep at all
    packDown(rasp, jj, r.ur_nach, r.ur_kon);
    // Rows 1..6 with perv_ur = 1 and lessons in rows 1–3: packDown moves them to rows 4–6, then
    // this sweep pulls them up to rows 2–4.
    packUp(rasp, jj, r.perv_ur + 1, r.ur_kon);
}

void ArrangeRules::packUp(ArrangeDay &rasp, int column, int first, int last) {
    // m only moves forward: the rows a search passed over stay unmovable.
    int m = first;
    for (int i = first; i <= last; ++i) {
        if (!fillable(rasp.cell(i, column)))
            continue;
        // m never lags behind i, so a lesson only ever moves upward.
        m = std::max(m, i);
        while (m <= last && !movable(rasp.cell(m, column)))
            ++m;
        if (m > last)
            return;
        // The gap is filled by the nearest movable lesson below it; locked cells are skipped and
        // keep their rows.
        rasp.move(column, m, i);
        ++m;
    }
}

void ArrangeRules::packDown(ArrangeDay &rasp, int column, int first, int last) {
    int m = last;
    for (int i = last; i >= first; --i) {
        if (!fillable(rasp.cell(i, column)))
            continue;
        // This mirrors packUp: m never sits below i, so lessons only move downward.
        m = std::min(m, i);
        while (m >= first && !movable(rasp.cell(m, column)))
            --m;
        if (m < first)
            return;
        rasp.move(column, m, i);
        --m;
    }
}

} // namespace kranvel
