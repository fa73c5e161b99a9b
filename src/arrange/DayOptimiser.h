#pragma once

#include "arrange/ArrangeLimits.h"
#include "arrange/DaySnapshot.h"
#include "arrange/IdleOptimiser.h"
#include "arrange/OptimiseModel.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace kranvel {

// How long a run may go on; it ends at whichever limit comes first.
struct OptimiseLimits {
    std::chrono::milliseconds time{1000};
    qint64 steps = 0; // 0: no limit
};

// Where a run stands, for a progress display.
struct OptimiseProgress {
    std::chrono::milliseconds elapsed{0};
    qint64 steps = 0;
    int startIdle = 0;
    int bestIdle = -1; // -1: no acceptable day yet
};

// The optimising arrangement of one day: the day in, the acceptable day with the fewest
// idle periods found out. It works on its own copy of the day and never touches a grid.
// The search is deterministic for a seed and a number of steps; a time limit only decides
// where it stops.
class DayOptimiser {
public:
    DayOptimiser(const DaySnapshot &start, const ArrangeLimits &limits, quint32 seed);
    Q_DISABLE_COPY_MOVE(DayOptimiser)

    const OptimiseModel &model() const { return m_model; }

    // The starting day passes the rules of an acceptable day, and its idle total.
    bool startAcceptable() const { return m_startAcceptable; }
    int startIdle() const { return m_startIdle; }

    // Takes `steps` more steps of the search.
    void advance(qint64 steps);
    // Searches until a limit is reached, *stop becomes true or the day has no idle period
    // left; `progress` (when given) hears of every better day and of the end.
    void run(const OptimiseLimits &limits, const std::atomic_bool *stop = nullptr,
             const std::function<void(const OptimiseProgress &)> &progress = {});

    qint64 steps() const { return m_search.steps(); }
    // An acceptable day is known (the start counts when it is one).
    bool found() const { return m_search.found(); }
    // The idle total of bestDay() when found(), else -1.
    int bestIdle() const;
    // The best acceptable day, never one with more idle periods than an acceptable start;
    // before one is found, the day with the fewest teachers in two classes at once.
    DaySnapshot bestDay() const;
    // Teachers in two classes at once in bestDay(), counted per extra lesson.
    int bestClashes() const { return m_search.bestClashes(); }

    // The teachers and the classes (indexes, column - 1) of the clashes left in bestDay(),
    // in their order in the day.
    QStringList clashingTeachers() const;
    QList<int> clashingClasses() const;

private:
    const std::vector<int> &bestRows() const;

    OptimiseModel m_model;
    std::vector<int> m_startRows;
    bool m_startAcceptable;
    int m_startIdle;
    IdleOptimiser m_search;
};

} // namespace kranvel
