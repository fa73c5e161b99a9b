#include "arrange/AutoArrange.h"

#include "arrange/ArrangeLimits.h"
#include "arrange/ArrangeSearch.h"
#include "editing/IdlePeriods.h"
#include "model/GridChecks.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

#include <algorithm>

namespace kranvel {

namespace {

const QString emptyGridMessage = QStringLiteral("Заполните расписание");
const QString startQuestion = QStringLiteral("Несохраненные данные будут удалены.\r\nПродолжить?");
const QString doneMessage = QStringLiteral("Готово!");
const QString stoppedMessage =
    QStringLiteral("Сделайте несколько перестановок вручную и повторите автоподбор еще раз");
const QString revertQuestion = QStringLiteral("Вернуть предыдущее состояние расписания?");
const QString revertedMessage = QStringLiteral("Готово");

} // namespace

AutoArrange::AutoArrange(Session &session)
    : m_session(session) {
}

AutoArrange::~AutoArrange() = default;

bool AutoArrange::refusesEmptyDay(UserPrompts &prompts) const {
    if (DaySnapshot::capture(m_session.grid).hasLessons())
        return false;
    prompts.inform(emptyGridMessage);
    return true;
}

bool AutoArrange::start(UserPrompts &prompts, quint32 seed) {
    if (isRunning() || refusesEmptyDay(prompts))
        return false;
    if (!prompts.ask(startQuestion))
        return false;
    begin(seed);
    return true;
}

void AutoArrange::begin(quint32 seed) {
    m_ishod = DaySnapshot::capture(m_session.grid);
    Okna(m_session, 0);
    m_session.RecExit = 0;
    m_session.displayMode = DisplayMode::Clashes;

    m_search =
        std::make_unique<ArrangeSearch>(m_ishod, ArrangeLimits::fromSession(m_session), seed);
    const int passes = std::max(m_session.max_prohod, 0);
    m_results = QList<ArrangeDay>(passes + 1);
    m_results[0] = m_search->items().initialDay();
    m_outcomes = QList<PassOutcome>(passes);
    m_pass = 0;
    m_inPass = false;
    m_steps = 0;
    m_chosen = 0;
    m_canRevert = false;
    m_state = passes > 0 ? State::Running : State::Done;
}

AutoArrange::Event AutoArrange::advance() {
    if (m_state != State::Running)
        return Event::Finished;
    if (!m_inPass) {
        // Between passes the stop request ends the run; the first pass always begins.
        if (m_pass > 0 && m_session.RecExit == 1) {
            m_state = State::Done;
            return Event::Finished;
        }
        ++m_pass;
        m_steps = 0;
        m_inPass = true;
        m_search->beginPass();
        if (m_search->ok())
            return endPass(true);
    } else if (m_session.RecExit == 1) {
        return endPass(false);
    }
    m_search->repairStep();
    ++m_steps;
    if (m_search->ok())
        return endPass(true);
    if (m_stepCap > 0 && m_steps >= m_stepCap)
        return endPass(false);
    return Event::Step;
}

AutoArrange::Event AutoArrange::endPass(bool acceptable) {
    PassOutcome &outcome = m_outcomes[m_pass - 1];
    outcome.sum = m_search->idleTotal();
    outcome.steps = m_steps;
    outcome.acceptable = acceptable;
    m_results[m_pass] = m_search->day();
    m_inPass = false;
    if (m_session.RecExit == 1 || m_pass == passCount())
        m_state = State::Done;
    return Event::PassEnded;
}

bool AutoArrange::runFor(std::chrono::milliseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    while (m_state == State::Running) {
        advance();
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return m_state == State::Running;
}

void AutoArrange::stop() {
    m_session.RecExit = 1;
}

void AutoArrange::finish(UserPrompts &prompts) {
    if (m_state != State::Done)
        return;
    m_chosen = chooseBest(m_outcomes);
    m_search->items().texts(m_results.at(m_chosen)).show(m_session.grid);
    m_session.displayMode = DisplayMode::Clashes;
    redoMarks();
    m_state = State::Idle;
    m_canRevert = true;
    prompts.inform(m_session.RecExit != 0 ? stoppedMessage : doneMessage);
    if (m_session.checks)
        m_session.checks->refreshIdleMarkers();
}

void AutoArrange::showCurrent() {
    if (!m_search)
        return;
    const ArrangeDay &day = m_inPass ? m_search->day() : m_results.at(0);
    m_search->items().texts(day).show(m_session.grid);
}

QString AutoArrange::progressText() const {
    return QStringLiteral("Проход ") + QString::number(m_pass) + QStringLiteral(" из ") +
           QString::number(passCount());
}

int AutoArrange::chooseBest(const QList<PassOutcome> &passes) {
    int best = 0;
    int lowest = 1000000;
    for (qsizetype p = 0; p < passes.size(); ++p) {
        const int sum = passes.at(p).sum;
        if (sum != -1 && sum < lowest) {
            best = int(p) + 1;
            lowest = sum;
        }
    }
    return best;
}

bool AutoArrange::revert(UserPrompts &prompts) {
    if (!m_canRevert || isRunning())
        return false;
    if (!prompts.ask(revertQuestion))
        return false;
    m_ishod.show(m_session.grid);
    m_session.displayMode = DisplayMode::Clashes;
    redoMarks();
    if (m_session.checks)
        m_session.checks->applySubjectLocks();
    m_canRevert = false;
    prompts.inform(revertedMessage);
    return true;
}

void AutoArrange::redoMarks() {
    if (!m_session.checks)
        return;
    m_session.checks->resolveTeachersAndMark();
    m_session.checks->markRoomClashes();
}

} // namespace kranvel
