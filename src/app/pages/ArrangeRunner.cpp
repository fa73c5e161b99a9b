#include "app/pages/ArrangeRunner.h"

#include "editing/TeacherMarks.h"
#include "model/Session.h"

namespace kranvel {

ArrangeRunner::ArrangeRunner(Session &session, UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_prompts(prompts)
    , m_arrange(session) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ArrangeRunner::tick);
}

void ArrangeRunner::Circle1Click() {
    if (isRunning() || !m_arrange.start(m_prompts))
        return;
    m_shownPass = 0;
    Q_EMIT runStarted(m_arrange.passCount());
    showDay();
    if (!m_paused)
        m_timer.start();
}

void ArrangeRunner::Circle2Click() {
    if (isRunning())
        m_arrange.stop();
}

void ArrangeRunner::Circle3Click() {
    if (m_arrange.revert(m_prompts))
        Q_EMIT reverted();
}

void ArrangeRunner::setPaused(bool paused) {
    m_paused = paused;
    if (!isRunning())
        return;
    if (paused)
        m_timer.stop();
    else
        m_timer.start();
}

void ArrangeRunner::tick() {
    const bool passesLeft = m_arrange.runFor(Slice);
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
    m_arrange.showCurrent();
    PoiskUchit(m_session, QString(), 0);
    m_sinceShown.start();
    Q_EMIT dayShown();
}

} // namespace kranvel
