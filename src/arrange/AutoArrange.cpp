/*
 * Runs the automatic arrangement of the session's day grid as a series of passes, driven from the
 * UI thread. start() checks the grid and the choosers, asks, and then begin() captures the
 * starting day and builds an ArrangeSearch with one result slot per pass, plus slot 0 for the
 * starting day. advance() takes one repair step per call, and endPass() scores the pass into
 * m_outcomes; runFor() repeats advance() within a time slice. The session's RecExit flag is the
 * shared stop signal: stop() sets it, and advance() and endPass() read it. finish() shows the pass
 * chosen by chooseBest(), and revert() puts back the captured day.
 */
#include "arrange/AutoArrange.h"

#include "arrange/ArrangeLimits.h"
#include "arrange/ArrangeObstacles.h"
#include "arrange/ArrangeSearch.h"
#include "arrange/ChooserRaise.h"
#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/TeacherMarks.h"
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

// The result is acceptable in the rows searched, but lessons after them clash.
QString clashesAfterMessage(int botRigh) {
    const QString row = QString::number(botRigh);
    return QStringLiteral("Совпадения учителей остались после ") + row +
           QStringLiteral("-го урока:\rавтоподбор проверяет уроки только до ") + row +
           QStringLiteral("-го");
}

// The ids of the classes in their order: the columns the grid has.
QStringList classIds(const Session &session) {
    QStringList ids;
    // value(0) gives an empty id rather than failing when a class entry has no fields.
    for (const QStringList &klass : session.mas_Klass)
        ids << klass.value(0);
    return ids;
}

} // namespace

AutoArrange::AutoArrange(Session &session)
    : m_session(session) {
}

AutoArrange::~AutoArrange() = default;

bool AutoArrange::refusesEmptyDay(UserPrompts &prompts) const {
    // The whole grid is captured, so a lesson in any row or column counts, including rows beyond
    // the chooser.
    if (DaySnapshot::capture(m_session.grid).hasLessons())
        return false;
    prompts.inform(emptyGridMessage);
    return true;
}

bool AutoArrange::start(UserPrompts &prompts, quint32 seed) {
    if (isRunning() || refusesEmptyDay(prompts))
        return false;
    // Lessons after "максимум уроков" would never be searched: the chooser goes up first,
    // and the day is judged with it raised.
    const ChooserRaise raise = raiseForLessonsAfter(m_session);
    // The obstacle check is given the raised values, but the session keeps its own choosers until
    // the user agrees, so a warning or a "no" leaves them unchanged.
    const QString obstacle = ArrangeObstacles::find(m_session, raise.cbox12, raise.cbox22);
    if (!obstacle.isEmpty()) {
        prompts.inform(obstacle, MessageKind::Warning);
        return false;
    }
    if (!prompts.ask(raise.text() + startQuestion))
        return false;
    // The raise is applied before begin(), which builds the limits from the session.
    raise.apply(m_session);
    begin(seed);
    return true;
}

void AutoArrange::begin(quint32 seed) {
    // Taken before anything changes, this is what revert() restores; the class ids let canRevert()
    // tell whether the columns still mean the same classes.
    m_ishod = DaySnapshot::capture(m_session.grid);
    m_ishodClasses = classIds(m_session);
    Okna(m_session, 0);
    // The flag is reset so that a stop left over from the previous run cannot end this one.
    m_session.RecExit = 0;
    m_session.displayMode = DisplayMode::Clashes;

    m_search =
        std::make_unique<ArrangeSearch>(m_ishod, ArrangeLimits::fromSession(m_session), seed);
    // A negative pass count is treated as 0. For example, max_prohod 3 gives 4 result slots and 3
    // outcomes. With 0 the run is Done at once, and finish() shows slot 0, because chooseBest() of
    // an empty list is 0.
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
        // The starting day may already pass both checks; that pass then ends with 0 steps.
        if (m_search->ok())
            return endPass(true);
    } else if (m_session.RecExit == 1) {
        // A stop in the middle of a pass scores the day as it stands and marks the pass as not
        // acceptable.
        return endPass(false);
    }
    // The same call that begins a failing pass also takes its first repair step.
    m_search->repairStep();
    ++m_steps;
    if (m_search->ok())
        return endPass(true);
    if (m_stepCap > 0 && m_steps >= m_stepCap)
        return endPass(false);
    return Event::Step;
}

AutoArrange::Event AutoArrange::endPass(bool acceptable) {
    // m_pass counts from 1, so pass p is outcome p - 1 and result p, and result 0 stays the
    // starting day.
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
    // The deadline is checked only after advance(), so each call advances at least once, even with
    // a zero budget.
    const auto deadline = std::chrono::steady_clock::now() + budget;
    while (m_state == State::Running) {
        advance();
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return m_state == State::Running;
}

void AutoArrange::stop() {
    // This only sets the flag; advance() acts on it at its next call, either by ending the pass in
    // progress or by not starting another.
    m_session.RecExit = 1;
}

void AutoArrange::finish(UserPrompts &prompts) {
    // Has no effect while passes remain or after the run has already been finished.
    if (m_state != State::Done)
        return;
    m_chosen = chooseBest(m_outcomes);
    m_search->items().texts(m_results.at(m_chosen)).show(m_session.grid);
    m_session.displayMode = DisplayMode::Clashes;
    redoMarks();
    m_state = State::Idle;
    m_canRevert = true;
    prompts.inform(resultMessage());
    if (m_session.checks)
        m_session.checks->refreshIdleMarkers();
}

void AutoArrange::showCurrent() {
    if (!m_search)
        return;
    // Between passes this shows the starting day, not the pass that just ended.
    const ArrangeDay &day = m_inPass ? m_search->day() : m_results.at(0);
    m_search->items().texts(day).show(m_session.grid);
}

QString AutoArrange::progressText() const {
    return QStringLiteral("Проход ") + QString::number(m_pass) + QStringLiteral(" из ") +
           QString::number(passCount());
}

QString AutoArrange::resultMessage() const {
    // Choice 0 (the starting day) never counts as acceptable. Any stop gives the request to
    // rearrange by hand, even if the chosen pass ended acceptable.
    const bool acceptable = m_chosen > 0 && m_outcomes.at(m_chosen - 1).acceptable;
    if (m_session.RecExit != 0 || !acceptable)
        return stoppedMessage;
    // The whole day is checked here, not just the rows up to botRigh.
    if (m_search->teacherClashInAnyRow(m_results.at(m_chosen)))
        return clashesAfterMessage(m_search->limits().botRigh());
    return doneMessage;
}

int AutoArrange::chooseBest(const QList<PassOutcome> &passes) {
    // A pass that ended acceptable wins over any that was stopped with clashes.
    const bool anyAcceptable = std::any_of(passes.cbegin(), passes.cend(),
                                           [](const PassOutcome &pass) { return pass.acceptable; });
    // For example, with outcomes {5, not acceptable}, {7, acceptable}, {3, acceptable}: pass 1 is
    // passed over because another pass is acceptable, pass 2 sets best to 2, and pass 3 (3 < 7)
    // sets it to 3. Because the test is a strict <, a tie keeps the earlier pass.
    int best = 0;
    int lowest = 1000000;
    for (qsizetype p = 0; p < passes.size(); ++p) {
        const PassOutcome &pass = passes.at(p);
        if (pass.sum != -1 && pass.sum < lowest && (pass.acceptable || !anyAcceptable)) {
            best = int(p) + 1;
            lowest = pass.sum;
        }
    }
    return best;
}

bool AutoArrange::canRevert() const {
    // The day before the run fits only the columns and rows it was taken from.
    const DayGrid &grid = m_session.grid;
    // The snapshot is written cell by cell, so a grid with different classes, rows or columns
    // would receive lessons in the wrong places.
    return m_canRevert && m_ishodClasses == classIds(m_session) &&
           m_ishod.rows() == grid.rowCount() && m_ishod.columns() == grid.klassvis();
}

bool AutoArrange::revert(UserPrompts &prompts) {
    if (!canRevert() || isRunning())
        return false;
    if (!prompts.ask(revertQuestion))
        return false;
    // Writes the captured day back into the grid.
    m_ishod.show(m_session.grid);
    m_session.displayMode = DisplayMode::Clashes;
    redoMarks();
    if (m_session.checks) {
        m_session.checks->applySubjectLocks();
        // The idle markers of the arranged day would be left on the day put back.
        m_session.checks->refreshIdleMarkers();
    }
    // Revert is offered only once per run.
    m_canRevert = false;
    prompts.inform(revertedMessage);
    return true;
}

// The teacher texts travel with their lessons, so the marks are redone without resolving
// teachers again.
void AutoArrange::redoMarks() {
    PoiskUchit(m_session, QString(), 0);
    KabPoisk(m_session);
}

} // namespace kranvel
