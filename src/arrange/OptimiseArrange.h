#pragma once

#include "arrange/ArrangeRandom.h"
#include "arrange/DayOptimiser.h"
#include "arrange/DaySnapshot.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace kranvel {

class UserPrompts;
struct Session;

// The arrangement with the fewest idle periods ("Минимум окон") on the day grid: Start,
// Stop and Revert, like the passes but with the optimising search.
//
// The window advances the run in slices from a timer (runFor), shows the best day found so
// far with showCurrent() and the time spent and best idle total with progressText(), and
// calls finish() once runFor() returns false. The run ends by itself when the day has no
// idle period left, when no better day has come for QuietTime, or after MaxTime, counting
// only the time spent searching (not pauses while a question is open); a stop
// request (RecExit = 1) ends it at the next slice and keeps the best acceptable day found.
class OptimiseArrange {
public:
    static constexpr std::chrono::milliseconds MaxTime{20000};
    static constexpr std::chrono::milliseconds QuietTime{3000};

    explicit OptimiseArrange(Session &session);
    ~OptimiseArrange();
    Q_DISABLE_COPY_MOVE(OptimiseArrange)

    // Refuses an empty grid and a day that cannot be arranged, asks, then begins. False
    // when nothing started.
    bool start(UserPrompts &prompts, quint32 seed = ArrangeRandom::clockSeed());

    // Begins a run on the grid as it stands, without checks or questions.
    void begin(quint32 seed);

    // A cap on the steps of a run (0: none); the run ends there.
    void setStepCap(qint64 steps) { m_stepCap = steps; }

    bool isRunning() const { return m_running; }

    // Searches for about `budget`; false once the run is over and finish() is due.
    bool runFor(std::chrono::milliseconds budget);

    // Circle2Click: RecExit := 1.
    void stop();

    // Shows the best day found, redoes the marks and reports "Готово!" with the idle totals
    // before and after, or, without an acceptable day, who still clashes where.
    void finish(UserPrompts &prompts);

    // Writes the best day found so far into the grid (the start before one is found).
    void showCurrent();

    // "Прошло 1,2 с, окон: 7" of the progress panel.
    QString progressText() const;

    // The idle total of the grid at the start of the last run.
    int startIdle() const { return m_startIdle; }
    // The best acceptable day of the last run was found (false before a run).
    bool found() const { return m_optimiser && m_optimiser->found(); }

    // Circle3 may be used: a run has ended, Revert has not been used since, and the grid has
    // the classes and lesson rows of the day before the run.
    bool canRevert() const;
    // Circle3Click: asks, then restores the day as it was before the last run.
    bool revert(UserPrompts &prompts);

private:
    void redoMarks();

    Session &m_session;
    std::unique_ptr<DayOptimiser> m_optimiser;
    DaySnapshot m_ishod;                     // the day before the last run
    QStringList m_ishodClasses;              // the ids of its classes
    std::chrono::milliseconds m_worked{0};   // time spent searching, pauses left out
    std::chrono::milliseconds m_improved{0}; // m_worked when the best day last improved
    int m_shownBest = -1;
    int m_startIdle = 0;
    qint64 m_stepCap = 0;
    bool m_running = false;
    bool m_canRevert = false;
};

} // namespace kranvel
