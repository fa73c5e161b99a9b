/*
 * Wraps an IdleOptimiser search over an OptimiseModel of the day. The constructor records the
 * start's rows, whether it is acceptable, and its idle total; the members are declared in the
 * order in which these initialisers use one another. run() advances in chunks between checks of
 * the stop conditions, and bestRows() decides whether the search's best or the start is reported.
 */
#include "arrange/DayOptimiser.h"

#include <algorithm>

namespace kranvel {

namespace {

// Steps between two looks at the clock and the stop flag: well under a millisecond.
constexpr qint64 Chunk = 256;

} // namespace

DayOptimiser::DayOptimiser(const DaySnapshot &start, const ArrangeLimits &limits, quint32 seed)
    : m_model(start, limits)
    , m_startRows(m_model.startRows())
    , m_startAcceptable(m_model.acceptable(m_startRows))
    , m_startIdle(m_model.idleTotal(m_startRows))
    , m_search(m_model, m_startRows, seed) {
}

void DayOptimiser::advance(qint64 steps) {
    m_search.advance(steps);
}

void DayOptimiser::run(const OptimiseLimits &limits, const std::atomic_bool *stop,
                       const std::function<void(const OptimiseProgress &)> &progress) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    OptimiseProgress state;
    state.startIdle = m_startIdle;
    state.bestIdle = bestIdle();
    const auto report = [&] {
        state.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
        state.steps = steps();
        state.bestIdle = bestIdle();
        if (progress)
            progress(state);
    };
    // The step limit counts only this call's steps, not steps taken before it.
    const qint64 firstStep = steps();
    int searchBest = m_search.bestIdle();
    for (;;) {
        // An idle total of 0 cannot improve, so the run ends there.
        if (m_search.bestIdle() == 0)
            break;
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        if (limits.steps > 0 && steps() - firstStep >= limits.steps)
            break;
        // Time is read once per chunk, so a run can overshoot its limit by one chunk.
        if (Clock::now() - began >= limits.time)
            break;
        qint64 chunk = Chunk;
        if (limits.steps > 0)
            chunk = std::min(chunk, limits.steps - (steps() - firstStep));
        advance(chunk);
        // Reports go out only when the best changes, plus once at the end.
        if (m_search.bestIdle() != searchBest) {
            searchBest = m_search.bestIdle();
            report();
        }
    }
    report();
}

const std::vector<int> &DayOptimiser::bestRows() const {
    // An acceptable start wins when the search's best has more idle periods; a tie goes to the
    // search.
    if (m_startAcceptable && m_model.idleTotal(m_search.best()) > m_startIdle)
        return m_startRows;
    return m_search.best();
}

int DayOptimiser::bestIdle() const {
    return found() ? m_model.idleTotal(bestRows()) : -1;
}

DaySnapshot DayOptimiser::bestDay() const {
    return m_model.snapshot(bestRows());
}

QStringList DayOptimiser::clashingTeachers() const {
    QStringList names;
    const std::vector<int> &rows = bestRows();
    for (int t = 0; t < m_model.teacherCount(); ++t) {
        quint32 seen = 0;
        // One bit per row; a teacher is listed once, however many clashes they have.
        for (const int l : m_model.lessonsOf(t)) {
            const quint32 bit = rowBit(rows[size_t(l)]);
            if (seen & bit) {
                names << m_model.teacherName(t);
                break;
            }
            seen |= bit;
        }
    }
    return names;
}

QList<int> DayOptimiser::clashingClasses() const {
    const std::vector<int> &rows = bestRows();
    std::vector<bool> involved(size_t(m_model.classCount()), false);
    for (int t = 0; t < m_model.teacherCount(); ++t) {
        const std::vector<int> &lessons = m_model.lessonsOf(t);
        for (const int l : lessons) {
            // Pairs are visited in both orders, so the classes of both lessons get marked.
            for (const int m : lessons) {
                if (m != l && rows[size_t(m)] == rows[size_t(l)])
                    involved[size_t(m_model.lesson(l).klass)] = true;
            }
        }
    }
    QList<int> classes;
    for (int k = 0; k < m_model.classCount(); ++k) {
        if (involved[size_t(k)])
            classes << k;
    }
    return classes;
}

} // namespace kranvel
