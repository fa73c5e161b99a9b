#pragma once

#include "arrange/ArrangeDay.h"
#include "arrange/ArrangeRandom.h"
#include "arrange/DaySnapshot.h"

#include <QList>
#include <QString>

#include <chrono>
#include <memory>

namespace kranvel {

class ArrangeSearch;
class UserPrompts;
struct Session;

// The result of one pass (an entry of var_rasp).
struct PassOutcome {
    int sum = -1;            // idle total; -1 = not scored
    int steps = 0;           // repair steps taken
    bool acceptable = false; // ended because the day passed both checks
};

// The automatic arrangement of the day grid: Start, Stop and Revert.
//
// The run advances in slices on the UI thread: the window calls runFor() from a timer,
// redraws the grid with showCurrent() at its own pace between slices (the search never
// touches the grid while it runs; once every 50 ms is enough) and lets its events run; a
// slice of 40 ms keeps Stop, the progress panel's close and the window's close within
// 100 ms. A stop request is
// RecExit = 1 in the session (stop() sets it): the pass in progress is scored as it
// stands and no further pass begins. When runFor() returns false the window calls
// finish().
class AutoArrange {
public:
    enum class Event {
        Step,      // a repair step was taken
        PassEnded, // a pass ended and was scored
        Finished,  // no pass is left; finish() is due
    };

    explicit AutoArrange(Session &session);
    ~AutoArrange();
    Q_DISABLE_COPY_MOVE(AutoArrange)

    // Circle1Click up to the first pass: refuses an empty grid and a day that cannot be
    // arranged, asks, then begins. Lessons after "максимум уроков" raise the chooser to the
    // last row used; the question says so. False when nothing started.
    bool start(UserPrompts &prompts, quint32 seed = ArrangeRandom::clockSeed());

    // True, after the message "Заполните расписание", when every lesson cell is empty.
    bool refusesEmptyDay(UserPrompts &prompts) const;

    // Begins a run on the grid as it stands, without checks or questions: captures the
    // starting day, hides the idle markers, RecExit := 0, "совпадения".
    void begin(quint32 seed);

    // A cap on the repair steps of one pass (0: none). A capped pass ends there and is
    // scored; the run goes on with the next pass.
    void setStepCap(int steps) { m_stepCap = steps; }

    // The run is active (passes left or finish() not yet called).
    bool isRunning() const { return m_state != State::Idle; }

    // One repair step, or the end of a pass.
    Event advance();

    // Advances for about `budget`; false once no pass is left.
    bool runFor(std::chrono::milliseconds budget);

    // Circle2Click: RecExit := 1.
    void stop();

    // Ends a run whose passes are over: shows the chosen pass, redoes the marks and reports
    // "Готово!"; after a stop, or when no pass ended acceptable, the request to rearrange by
    // hand; when lessons after the rows searched still clash, that.
    void finish(UserPrompts &prompts);

    // Writes the day being worked on (between passes: the starting day) into the grid.
    void showCurrent();

    // The pass under way or last ended, 1 .. passCount(); 0 before the first.
    int currentPass() const { return m_pass; }
    int passCount() const { return int(m_outcomes.size()); }
    // "Проход p из N" of the progress panel.
    QString progressText() const;

    // var_rasp[1 ..]: entry p - 1 is pass p.
    const QList<PassOutcome> &passes() const { return m_outcomes; }
    // The pass shown by finish(); 0 = the starting day.
    int chosenPass() const { return m_chosen; }

    // The lowest scored total among the passes that ended acceptable, or among all scored
    // passes when none did; ties to the earliest pass; 0 when no pass was scored.
    static int chooseBest(const QList<PassOutcome> &passes);

    // Circle3 may be used: a run has ended, Revert has not been used since, and the grid has
    // the classes and lesson rows of the day before the run.
    bool canRevert() const;

    // Circle3Click: asks, then restores the day as it was before the last run.
    bool revert(UserPrompts &prompts);

private:
    enum class State { Idle, Running, Done };

    Event endPass(bool acceptable);
    void redoMarks();
    QString resultMessage() const;

    Session &m_session;
    std::unique_ptr<ArrangeSearch> m_search;
    DaySnapshot m_ishod;         // the day before the last run
    QStringList m_ishodClasses;  // the ids of its classes
    QList<ArrangeDay> m_results; // itog of var_rasp; entry 0 is the starting day
    QList<PassOutcome> m_outcomes;
    State m_state = State::Idle;
    bool m_inPass = false;
    int m_pass = 0;
    int m_steps = 0;
    int m_stepCap = 0;
    int m_chosen = 0;
    bool m_canRevert = false;
};

} // namespace kranvel
