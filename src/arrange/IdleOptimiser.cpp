/*
 * Runs the annealing search over an OptimiseLayout that tracks each lesson's row together with the
 * clash and idle totals. The constructor first moves every class into a block it may take, then
 * collects the unlocked lessons and the classes that are fit for swaps. Each step of advance picks
 * one of three moves. A move calls mark(), relocates lessons, and compares cost (clashes times
 * m_weight plus idle) before and after; it either keeps the change or calls undo(). keepBest runs
 * after every accepted move, and each new round restarts from the best acceptable day.
 */
#include "arrange/IdleOptimiser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kranvel {

namespace {

constexpr double StartTemperature = 1.2;
constexpr double EndTemperature = 0.08;
constexpr int SwapShare = 35;  // of 100 moves
// Together with SwapShare, this leaves 5 of every 100 steps for re-solving a class.
constexpr int ChainShare = 60; // of 100 moves; the rest re-solve a class
// resolveClass walks all 2^u subsets of a class's unlocked lessons, so it gives up on larger
// classes; 12 lessons already give 4096 states.
constexpr int MaxClassLessons = 12;
// Steps of one cooling round: longer for larger days.
constexpr qint64 MinRoundLength = 200000;
// A round lasts the larger of MinRoundLength and this value times the lesson count: 300 lessons
// give 300000 steps, while 100 lessons stay at 200000.
constexpr qint64 RoundStepsPerLesson = 1000;

} // namespace

quint64 IdleOptimiser::Random::next() {
    // splitmix64: small, fast and the same everywhere.
    quint64 z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

IdleOptimiser::IdleOptimiser(const OptimiseModel &model, const std::vector<int> &startRows,
                             quint32 seed)
    : m_model(model)
    , m_layout(model)
    , m_random{quint64(seed) * 0x2545F4914F6CDD1Dull + 1}
    , m_roundLength(std::max(MinRoundLength, RoundStepsPerLesson * model.lessonCount()))
    , m_stamp(size_t(model.lessonCount()), 0) {
    // The start rows are forced into allowed blocks first, because blocksHold checks only the
    // classes moved since mark(). It therefore relies on every other class already standing in a
    // valid block.
    m_layout.assign(blockRows(model, startRows));
    for (int l = 0; l < model.lessonCount(); ++l) {
        if (!model.lesson(l).locked)
            m_movableLessons.push_back(l);
    }
    for (int k = 0; k < model.classCount(); ++k) {
        if (model.klass(k).movable.size() >= 2)
            m_swapClasses.push_back(k);
    }
    // The best day starts as the start layout with its clash count, so best() is never empty. If
    // the start has no clashes, keepBest then records it as the first acceptable day.
    m_best = m_layout.rows();
    m_bestClashes = m_layout.clashes();
    keepBest();
    setTemperature(StartTemperature);
}

std::vector<int> IdleOptimiser::blockRows(const OptimiseModel &model,
                                          const std::vector<int> &rows) {
    // Lessons of classes that need no repair keep their given rows in the result.
    std::vector<int> result = rows;
    for (int k = 0; k < model.classCount(); ++k) {
        const OptimiseModel::Klass &c = model.klass(k);
        quint32 occupied = 0;
        for (const int l : c.lessons)
            occupied |= rowBit(rows[size_t(l)]);
        if (c.starts == 0 || model.blockFits(k, occupied))
            continue;

        // The block keeping most unlocked lessons in place; ties to the earliest.
        const int n = int(c.lessons.size());
        int bestStart = 0;
        int bestKept = -1;
        // The strict > keeps the earliest start on ties. For example, with 4 lessons and unlocked
        // lessons at rows 2, 3 and 6, start 1 keeps rows 2 and 3, and start 3 keeps rows 3 and 6.
        // Both keep 2, so start 1 wins.
        for (int s = 1; s <= model.rows(); ++s) {
            if ((c.starts & rowBit(s)) == 0)
                continue;
            int kept = 0;
            for (const int l : c.movable)
                kept += rows[size_t(l)] >= s && rows[size_t(l)] < s + n ? 1 : 0;
            if (kept > bestKept) {
                bestKept = kept;
                bestStart = s;
            }
        }
        // Locked rows are taken from the outset. An unlocked lesson stays put only when it is
        // inside the chosen block on a row not yet taken; a lesson outside the block, or a second
        // lesson on the same row, waits.
        quint32 taken = c.lockedLessons;
        std::vector<int> waiting;
        for (const int l : c.movable) {
            const int r = rows[size_t(l)];
            if (r >= bestStart && r < bestStart + n && (taken & rowBit(r)) == 0)
                taken |= rowBit(r);
            else
                waiting.push_back(l);
        }
        // Waiting lessons keep the order of their old rows and fill the free rows of the block
        // from bestStart upward.
        std::sort(waiting.begin(), waiting.end(),
                  [&rows](int a, int b) { return rows[size_t(a)] < rows[size_t(b)]; });
        int r = bestStart;
        for (const int l : waiting) {
            while (taken & rowBit(r))
                ++r;
            result[size_t(l)] = r;
            taken |= rowBit(r);
        }
    }
    return result;
}

void IdleOptimiser::setTemperature(double t) {
    m_temperature = t;
    // exp(-d/t) is tabled for deltas 0 to 31, so accept needs no exp per step. At t = 1.2, a delta
    // of 1 passes with a chance of about 0.43; at 0.08 the chance is about 4e-6.
    for (int d = 0; d < 32; ++d)
        m_threshold[d] = std::exp(-double(d) / t);
}

bool IdleOptimiser::accept(qint64 delta) {
    if (delta <= 0)
        return true;
    // Worse moves by 32 or more are always refused, since the table ends at 31.
    if (delta >= 32)
        return false;
    return m_random.unit() < m_threshold[delta];
}

void IdleOptimiser::keepBest() {
    // A clash-free day always replaces a clashing best. Among clashing days, fewer clashes count
    // only while no acceptable day has been found.
    if (m_layout.clashes() == 0) {
        if (m_bestIdle < 0 || m_layout.idle() < m_bestIdle) {
            m_bestIdle = m_layout.idle();
            m_bestClashes = 0;
            m_best = m_layout.rows();
        }
    } else if (m_bestIdle < 0 && m_layout.clashes() < m_bestClashes) {
        m_bestClashes = m_layout.clashes();
        m_best = m_layout.rows();
    }
}

void IdleOptimiser::advance(qint64 steps) {
    const double ratio = EndTemperature / StartTemperature;
    for (qint64 i = 0; i < steps; ++i, ++m_steps) {
        const qint64 position = m_steps % m_roundLength;
        // At each round start after the first, the walk jumps back to the best acceptable day.
        // Without one, it continues from where it is.
        if (position == 0 && m_steps > 0 && found())
            m_layout.assign(m_best);
        // The temperature is updated every 1024 steps and falls geometrically across the round.
        // Halfway through, it is 1.2 × (0.08/1.2)^0.5 ≈ 0.31.
        if ((position & 1023) == 0)
            setTemperature(StartTemperature *
                           std::pow(ratio, double(position) / double(m_roundLength)));
        // Values 0 to 34 choose a swap, 35 to 94 a chain move, and 95 to 99 a class re-solve.
        const int kind = m_random.below(100);
        bool accepted;
        if (kind < SwapShare)
            accepted = swapMove();
        else if (kind < SwapShare + ChainShare)
            accepted = chainMove();
        else
            accepted = classMove();
        if (accepted)
            keepBest();
    }
}

bool IdleOptimiser::swapMove() {
    if (m_swapClasses.empty())
        return false;
    const OptimiseModel::Klass &c =
        m_model.klass(m_swapClasses[size_t(m_random.below(int(m_swapClasses.size())))]);
    const int n = int(c.movable.size());
    const int i = m_random.below(n);
    // j is uniform over the n - 1 other indices and never equals i. n is at least 2 because only
    // classes in m_swapClasses are drawn.
    const int j = (i + 1 + m_random.below(n - 1)) % n;
    const int x = c.movable[size_t(i)];
    const int y = c.movable[size_t(j)];
    const qint64 before = cost();
    m_layout.mark();
    const int rx = m_layout.row(x);
    m_layout.relocate(x, m_layout.row(y));
    m_layout.relocate(y, rx);
    if (accept(cost() - before))
        return true;
    // Undo restores every relocation made since mark().
    m_layout.undo();
    return false;
}

bool IdleOptimiser::chainMove() {
    if (m_movableLessons.empty())
        return false;
    const int x = m_movableLessons[size_t(m_random.below(int(m_movableLessons.size())))];
    const OptimiseModel::Klass &c = m_model.klass(m_model.lesson(x).klass);
    const int a = m_layout.row(x);
    // Target rows lie in the class's range, excluding the current row and any row locked empty.
    const quint32 choices = c.range & ~rowBit(a) & ~c.lockedEmpty;
    if (choices == 0)
        return false;
    // This takes the pick-th set bit uniformly, since each rest &= rest - 1 drops the lowest bit.
    // For choices 0b10110 and pick 1, rest becomes 0b10100, so b = 2.
    int pick = m_random.below(std::popcount(choices));
    quint32 rest = choices;
    for (; pick > 0; --pick)
        rest &= rest - 1;
    const int b = std::countr_zero(rest);

    // Everything in rows a and b that must change sides with x so that no teacher or
    // class gains a second lesson in either row.
    ++m_stampValue;
    m_chain.clear();
    m_chain.push_back(x);
    m_stamp[size_t(x)] = m_stampValue;
    // A lesson already in the chain is accepted again without change. A locked lesson cannot
    // change rows, so it aborts the whole move.
    const auto add = [this](int l) {
        if (m_stamp[size_t(l)] == m_stampValue)
            return true;
        if (m_model.lesson(l).locked)
            return false;
        m_stamp[size_t(l)] = m_stampValue;
        m_chain.push_back(l);
        return true;
    };
    // m_chain grows while it is scanned, so the loop indexes it rather than holding iterators.
    // Each lesson pulls in the lesson of its own class in the other row, plus every lesson of its
    // clash teachers that sits there.
    for (size_t i = 0; i < m_chain.size(); ++i) {
        const int l = m_chain[i];
        const OptimiseModel::Lesson &lesson = m_model.lesson(l);
        const int other = m_layout.row(l) == a ? b : a;
        const int y = m_layout.at(lesson.klass, other);
        if (y != OptimiseLayout::Empty) {
            if (!add(y))
                return false;
        } else if (m_model.klass(lesson.klass).lockedEmpty & rowBit(other)) {
            return false;
        }
        for (const int t : lesson.clash) {
            if (t == OptimiseModel::NoTeacher || m_layout.lessonsIn(t, other) == 0)
                continue;
            for (const int m : m_model.lessonsOf(t)) {
                if (m_layout.row(m) == other && !add(m))
                    return false;
            }
        }
    }

    const qint64 before = cost();
    m_targets.clear();
    // Targets are worked out before any relocate, because relocating changes row() for the lessons
    // of the chain.
    for (const int l : m_chain)
        m_targets.push_back(m_layout.row(l) == a ? b : a);
    m_layout.mark();
    for (size_t i = 0; i < m_chain.size(); ++i)
        m_layout.relocate(m_chain[i], m_targets[i]);
    // A chain that pushes a class out of its allowed block is undone before any random number is
    // drawn for acceptance.
    if (blocksHold() && accept(cost() - before))
        return true;
    m_layout.undo();
    return false;
}

bool IdleOptimiser::blocksHold() const {
    for (const int k : m_layout.movedClasses()) {
        if (!m_model.blockFits(k, m_layout.occupied(k)))
            return false;
    }
    return true;
}

bool IdleOptimiser::classMove() {
    return resolveClass(m_random.below(m_model.classCount()));
}

bool IdleOptimiser::resolveClass(int k) {
    const OptimiseModel::Klass &c = m_model.klass(k);
    const int u = int(c.movable.size());
    if (u == 0 || u > MaxClassLessons)
        return false;
    const int rows = m_model.rows();
    const int n = int(c.lessons.size());

    // The cost of each unlocked lesson in each row of the range, against the other
    // classes as they stand (the class's own unlocked lessons left out).
    m_costs.assign(size_t(u) * size_t(rows + 1), 0);
    // The class's own unlocked lesson in row r, if any.
    const auto ownLesson = [this, k](int r) -> const OptimiseModel::Lesson * {
        const int l = m_layout.at(k, r);
        return l == OptimiseLayout::Empty || m_model.lesson(l).locked ? nullptr
                                                                      : &m_model.lesson(l);
    };
    for (int i = 0; i < u; ++i) {
        const OptimiseModel::Lesson &lesson = m_model.lesson(c.movable[size_t(i)]);
        int *cost = &m_costs[size_t(i) * size_t(rows + 1)];
        for (const int t : lesson.clash) {
            if (t == OptimiseModel::NoTeacher)
                continue;
            for (int r = 1; r <= rows; ++r) {
                const OptimiseModel::Lesson *own = ownLesson(r);
                // lessonsIn also counts this class's own unlocked lesson of t at r. Subtracting it
                // means only lessons of t in other classes make row r cost m_weight.
                const int mine = own && (own->clash[0] == t || own->clash[1] == t) ? 1 : 0;
                if (m_layout.lessonsIn(t, r) > mine)
                    cost[r] += int(m_weight);
            }
        }
        for (const int t : lesson.idle) {
            if (t == OptimiseModel::NoTeacher)
                continue;
            // A row stays taught when a lesson of t in another class is there.
            quint32 taught = m_layout.taught(t);
            for (quint32 rest = taught & m_layout.occupied(k); rest != 0; rest &= rest - 1) {
                const int r = std::countr_zero(rest);
                const OptimiseModel::Lesson *own = ownLesson(r);
                const int mine = own ? int(own->idle[0] == t) + int(own->idle[1] == t) : 0;
                if (m_layout.taughtIn(t, r) == mine)
                    taught &= ~rowBit(r);
            }
            const int base = idleOf(taught);
            // cost[r] is the change in idleOf when row r joins the rows t teaches elsewhere; it is
            // 0 when r is already taught.
            for (int r = 1; r <= rows; ++r)
                cost[r] += idleOf(taught | rowBit(r)) - base;
        }
    }

    // For every block start, the order of the unlocked lessons in the free rows of the
    // block that costs least: rows filled in order, states = the lessons placed so far.
    const int states = 1 << u;
    m_dp.resize(size_t(states));
    m_choice.resize(size_t(states));
    int bestCost = std::numeric_limits<int>::max();
    int bestStart = 0;
    std::vector<int> &free = m_free;
    std::vector<int> &bestOrder = m_order;
    for (int s = 1; s <= rows; ++s) {
        if ((c.starts & rowBit(s)) == 0)
            continue;
        free.clear();
        for (int r = s; r < s + n; ++r) {
            if ((c.lockedLessons & rowBit(r)) == 0)
                free.push_back(r);
        }
        std::fill(m_dp.begin(), m_dp.end(), std::numeric_limits<int>::max());
        m_dp[0] = 0;
        // The popcount of mask says how many free rows are already filled, so the next lesson goes
        // to free[popcount]. With u = 3 and mask 0b101, it takes free[2]. The full mask is never
        // expanded, so the index stays below u.
        for (int mask = 0; mask < states - 1; ++mask) {
            const int here = m_dp[size_t(mask)];
            if (here == std::numeric_limits<int>::max())
                continue;
            const int r = free[size_t(std::popcount(quint32(mask)))];
            for (int i = 0; i < u; ++i) {
                if (mask & (1 << i))
                    continue;
                const int next = mask | (1 << i);
                const int value = here + m_costs[size_t(i) * size_t(rows + 1) + size_t(r)];
                if (value < m_dp[size_t(next)]) {
                    m_dp[size_t(next)] = value;
                    m_choice[size_t(next)] = qint8(i);
                }
            }
        }
        // The strict < keeps the earliest start on ties. The order is rebuilt backwards from the
        // full mask, filling slot u - 1 first with the lesson that was chosen last.
        if (m_dp[size_t(states - 1)] < bestCost) {
            bestCost = m_dp[size_t(states - 1)];
            bestStart = s;
            bestOrder.assign(size_t(u), 0);
            int mask = states - 1;
            for (int slot = u - 1; slot >= 0; --slot) {
                const int i = m_choice[size_t(mask)];
                bestOrder[size_t(i)] = free[size_t(slot)];
                mask &= ~(1 << i);
            }
        }
    }
    // bestStart stays 0 only when c.starts allows no row.
    if (bestStart == 0)
        return false;

    const qint64 before = cost();
    m_layout.mark();
    // The lessons are moved one at a time; undo puts them all back if the new cost is refused.
    for (int i = 0; i < u; ++i)
        m_layout.relocate(c.movable[size_t(i)], bestOrder[size_t(i)]);
    if (accept(cost() - before))
        return true;
    m_layout.undo();
    return false;
}

} // namespace kranvel
