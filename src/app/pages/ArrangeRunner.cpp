/*
 * Drives the two kinds of run with a zero-interval QTimer whose tick works for one Slice. Each
 * tick dispatches to the search when it is running, otherwise to the arrangement passes.
 * m_optimised records which kind ran last, which decides what Revert and canRevert use.
 * m_shownPass limits pass announcements to one per pass, m_sinceShown throttles redraws, and
 * m_paused keeps the timer stopped while a question is open.
 */
#include "app/pages/ArrangeRunner.h"

#include "editing/TeacherMarks.h"
#include "model/Session.h"

namespace kranvel {

ArrangeRunner::ArrangeRunner(Session &session, UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_prompts(prompts)
    , m_arrange(session)
    , m_optimise(session) {
    // With interval 0, the timer fires whenever the event loop is idle, so events are handled
    // between slices.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ArrangeRunner::tick);
}

void ArrangeRunner::Circle1Click() {
    if (isRunning())
        return;
    // The minimumIdle setting sends Start to the search instead of the passes.
    if (m_session.settings.minimumIdle) {
        startSearch();
        return;
    }
    if (!m_arrange.start(m_prompts))
        return;
    // If start declines, nothing changes. m_shownPass starts at 0, so the first pass is announced
    // by the first tick. When paused, the timer waits for setPaused(false).
    m_optimised = false;
    m_shownPass = 0;
    Q_EMIT runStarted(m_arrange.passCount());
    showDay();
    if (!m_paused)
        m_timer.start();
}

void ArrangeRunner::Circle2Click() {
    // Only the pass arrangement is asked to stop here.
    if (isRunning())
        m_arrange.stop();
}

void ArrangeRunner::Circle3Click() {
    // Reverts whichever kind of run happened last.
    if (m_optimised ? m_optimise.revert(m_prompts) : m_arrange.revert(m_prompts))
        Q_EMIT reverted();
}

void ArrangeRunner::setPaused(bool paused) {
    // The flag is stored even when idle, so a run started while paused does not start its timer.
    m_paused = paused;
    if (!isRunning())
        return;
    if (paused)
        m_timer.stop();
    else
        m_timer.start();
}

void ArrangeRunner::startSearch() {
    if (!m_optimise.start(m_prompts))
        return;
    m_optimised = true;
    Q_EMIT searchStarted();
    showDay();
    if (!m_paused)
        m_timer.start();
}

// The best day so far is shown at most every 50 ms, with the time spent and its idle total.
void ArrangeRunner::searchTick() {
    const bool goingOn = m_optimise.runFor(Slice);
    if (!goingOn) {
        m_timer.stop();
        // finish runs before runEnded, so listeners see the finished result.
        m_optimise.finish(m_prompts);
        Q_EMIT runEnded();
        return;
    }
    if (m_sinceShown.hasExpired(RedrawInterval.count())) {
        showDay();
        Q_EMIT searchProgress(m_optimise.progressText());
    }
}

void ArrangeRunner::tick() {
    if (m_optimise.isRunning()) {
        searchTick();
        return;
    }
    const bool passesLeft = m_arrange.runFor(Slice);
    // A pass is announced only when its number changes, however many slices it takes.
    if (m_arrange.currentPass() != m_shownPass) {
        m_shownPass = m_arrange.currentPass();
        Q_EMIT passStarted(m_shownPass, m_arrange.progressText());
    }
    if (!passesLeft) {
        m_timer.stop();
        m_arrange.finish(m_prompts);
        Q_EMIT runEnded();
        return;
    }
    if (m_sinceShown.hasExpired(RedrawInterval.count()))
        showDay();
}

// The day being worked on goes into the grid with its clash marks.
void ArrangeRunner::showDay() {
    if (m_optimise.isRunning())
        m_optimise.showCurrent();
    else
        m_arrange.showCurrent();
    PoiskUchit(m_session, QString(), 0);
    // The redraw clock restarts here, so the next redraw waits a full RedrawInterval after this
    // one.
    m_sinceShown.start();
    Q_EMIT dayShown();
}

} // namespace kranvel
