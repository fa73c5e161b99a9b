#pragma once

#include "arrange/AutoArrange.h"
#include "arrange/OptimiseArrange.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kranvel {

class UserPrompts;
struct Session;

// Runs the automatic arrangement on the UI thread: a timer advances the search in slices
// of 40 ms and lets the window's events run in between, so Stop, the progress panel's close
// picture and the window's close are noticed at the next slice; the grid is given the day
// being worked on at most every 50 ms. While a question is open the run pauses, so it
// cannot end under the question. With "Минимум окон" ticked, Start runs the search for the
// fewest idle periods instead of the passes, and Revert undoes the last run of either kind.
class ArrangeRunner : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Slice{40};
    static constexpr std::chrono::milliseconds RedrawInterval{50};

    ArrangeRunner(Session &session, UserPrompts &prompts, QObject *parent = nullptr);

    bool isRunning() const { return m_arrange.isRunning() || m_optimise.isRunning(); }
    // Circle3 may be used.
    bool canRevert() const { return m_optimised ? m_optimise.canRevert() : m_arrange.canRevert(); }
    const AutoArrange &arrangement() const { return m_arrange; }
    const OptimiseArrange &optimisation() const { return m_optimise; }

    // Start: asks, then runs until the passes are over or a stop is noticed.
    void Circle1Click();
    // Stop: the pass under way is scored as it stands and the run ends.
    void Circle2Click();
    // Revert: asks, then restores the day as it was before the last run.
    void Circle3Click();

    // Pauses the run while a question is open and resumes it afterwards.
    void setPaused(bool paused);
    // A cap on the repair steps of each pass (0: none).
    void setStepCap(int steps) { m_arrange.setStepCap(steps); }

Q_SIGNALS:
    // A run began with this many passes: the controls take their run-time state.
    void runStarted(int passes);
    // Pass `pass` is under way; progress is "Проход p из N".
    void passStarted(int pass, const QString &progress);
    // The grid holds a new state to draw.
    void dayShown();
    // A search for the fewest idle periods began.
    void searchStarted();
    // Where that search stands: the time spent and the best idle total.
    void searchProgress(const QString &text);
    // The run ended and its result is shown.
    void runEnded();
    // The day before the last run is back.
    void reverted();

private:
    void tick();
    void showDay();
    void startSearch();
    void searchTick();

    Session &m_session;
    UserPrompts &m_prompts;
    AutoArrange m_arrange;
    OptimiseArrange m_optimise;
    bool m_optimised = false; // the last run was a search for the fewest idle periods
    QTimer m_timer;
    QElapsedTimer m_sinceShown;
    int m_shownPass = 0;
    bool m_paused = false;
};

} // namespace kranvel
