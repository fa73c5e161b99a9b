/*
 * Drives one optimising run on the session's day grid. start checks for lessons and for obstacles,
 * asks the user, and then calls begin. begin snapshots the grid, records the class ids and the
 * starting idle total, and builds a DayOptimiser over the snapshot. runFor advances the optimiser
 * in timed slices and decides when the run is over. finish writes the best day into the grid,
 * redoes the marks and reports; revert writes the saved snapshot back if the grid still has the
 * same shape. m_running and m_canRevert decide which of these calls act.
 */
#include "arrange/OptimiseArrange.h"

#include "arrange/ArrangeLimits.h"
#include "arrange/ArrangeObstacles.h"
#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/TeacherMarks.h"
#include "model/GridChecks.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

namespace kranvel {

namespace {

const QString emptyGridMessage = QStringLiteral("Заполните расписание");
const QString startQuestion = QStringLiteral("Несохраненные данные будут удалены.\r\nПродолжить?");
const QString revertQuestion = QStringLiteral("Вернуть предыдущее состояние расписания?");
const QString revertedMessage = QStringLiteral("Готово");

// The ids of the classes in their order: the columns the grid has.
QStringList classIds(const Session &session) {
    QStringList ids;
    // value(0) yields an empty id for an empty class entry instead of failing.
    for (const QStringList &klass : session.mas_Klass)
        ids << klass.value(0);
    return ids;
}

} // namespace

OptimiseArrange::OptimiseArrange(Session &session)
    : m_session(session) {
}

OptimiseArrange::~OptimiseArrange() = default;

bool OptimiseArrange::start(UserPrompts &prompts, quint32 seed) {
    // A second start is refused while a run is going.
    if (isRunning())
        return false;
    if (!DaySnapshot::capture(m_session.grid).hasLessons()) {
        prompts.inform(emptyGridMessage);
        return false;
    }
    const QString obstacle = ArrangeObstacles::find(m_session);
    if (!obstacle.isEmpty()) {
        prompts.inform(obstacle, MessageKind::Warning);
        return false;
    }
    if (!prompts.ask(startQuestion))
        return false;
    begin(seed);
    return true;
}

void OptimiseArrange::begin(quint32 seed) {
    // The snapshot and class ids are kept so that canRevert and revert can compare against the day
    // as it was before the run.
    m_ishod = DaySnapshot::capture(m_session.grid);
    m_ishodClasses = classIds(m_session);
    m_startIdle = Okna(m_session, 2);
    Okna(m_session, 0);
    // Clearing RecExit keeps a stop request from an earlier run from ending this one at its first
    // slice.
    m_session.RecExit = 0;
    m_session.displayMode = DisplayMode::Clashes;
    m_optimiser =
        std::make_unique<DayOptimiser>(m_ishod, ArrangeLimits::fromSession(m_session), seed);
    m_worked = std::chrono::milliseconds(0);
    m_improved = m_worked;
    // Starting from the optimiser's current best means that only a real change counts as an
    // improvement.
    m_shownBest = m_optimiser->bestIdle();
    m_canRevert = false;
    m_running = true;
}

bool OptimiseArrange::runFor(std::chrono::milliseconds budget) {
    if (!m_running)
        return false;
    OptimiseLimits limits;
    limits.time = budget;
    // Without a cap, steps stays 0. With a cap, it is the remainder: a cap of 1000 after 600 steps
    // gives 400.
    limits.steps = m_stepCap > 0 ? m_stepCap - m_optimiser->steps() : 0;
    const auto began = std::chrono::steady_clock::now();
    // A capped run with no steps left is not advanced at all, so the 0 that means no cap never
    // reaches run for a capped run.
    if (m_stepCap == 0 || limits.steps > 0)
        m_optimiser->run(limits);
    m_worked += std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    // The quiet time runs from the last change of the best idle total. If that change came at 5.2
    // s of search, a slice ending at 8.3 s ends the run, since 3.1 s reaches QuietTime.
    if (m_optimiser->bestIdle() != m_shownBest) {
        m_shownBest = m_optimiser->bestIdle();
        m_improved = m_worked;
    }
    const bool quiet = m_optimiser->found() && m_worked - m_improved >= QuietTime;
    // A best idle total of 0 ends the run only once an acceptable day exists, because before that
    // the total is -1.
    const bool over = m_session.RecExit == 1 || (m_optimiser->found() && m_shownBest == 0) ||
                      (m_stepCap > 0 && m_optimiser->steps() >= m_stepCap) || quiet ||
                      m_worked >= MaxTime;
    return !over;
}

void OptimiseArrange::stop() {
    // This only raises the flag; the run ends at the next runFor.
    m_session.RecExit = 1;
}

void OptimiseArrange::finish(UserPrompts &prompts) {
    if (!m_running)
        return;
    m_running = false;
    m_optimiser->bestDay().show(m_session.grid);
    m_session.displayMode = DisplayMode::Clashes;
    redoMarks();
    m_canRevert = true;
    if (m_optimiser->found()) {
        const int idle = Okna(m_session, 2);
        prompts.inform(
            QStringLiteral("Готово!\r\nОкон было %1, стало %2").arg(m_startIdle).arg(idle));
    } else {
        QStringList classes;
        // clashingClasses are counted from 0 and grid headers from 1, hence k + 1.
        for (const int k : m_optimiser->clashingClasses())
            classes << m_session.grid.header(k + 1);
        prompts.inform(ArrangeObstacles::clashesLeft(m_optimiser->clashingTeachers(), classes),
                       MessageKind::Warning);
    }
    // checks may be absent, so the idle markers are refreshed only when it exists.
    if (m_session.checks)
        m_session.checks->refreshIdleMarkers();
}

void OptimiseArrange::showCurrent() {
    if (m_optimiser)
        m_optimiser->bestDay().show(m_session.grid);
}

QString OptimiseArrange::progressText() const {
    if (!m_optimiser)
        return QString();
    // The time is shown with one decimal and a comma separator: 1234 ms gives 1,2.
    const QString seconds = QString::number(double(m_worked.count()) / 1000.0, 'f', 1)
                                .replace(QLatin1Char('.'), QLatin1Char(','));
    if (m_optimiser->found())
        return QStringLiteral("Прошло %1 с, окон: %2").arg(seconds).arg(m_optimiser->bestIdle());
    return QStringLiteral("Прошло %1 с, совпадений: %2")
        .arg(seconds)
        .arg(m_optimiser->bestClashes());
}

bool OptimiseArrange::canRevert() const {
    // The day before the run fits only the columns and rows it was taken from.
    const DayGrid &grid = m_session.grid;
    // The snapshot can only be written back onto a grid with the same class ids in the same order
    // and the same row and column counts.
    return m_canRevert && m_ishodClasses == classIds(m_session) &&
           m_ishod.rows() == grid.rowCount() && m_ishod.columns() == grid.klassvis();
}

bool OptimiseArrange::revert(UserPrompts &prompts) {
    if (!canRevert() || isRunning())
        return false;
    if (!prompts.ask(revertQuestion))
        return false;
    m_ishod.show(m_session.grid);
    m_session.displayMode = DisplayMode::Clashes;
    redoMarks();
    if (m_session.checks)
        m_session.checks->applySubjectLocks();
    // Revert can be used once per run; using it again needs another finish.
    m_canRevert = false;
    prompts.inform(revertedMessage);
    return true;
}

// The teacher texts travel with their lessons, so the marks are redone without resolving
// teachers again.
void OptimiseArrange::redoMarks() {
    PoiskUchit(m_session, QString(), 0);
    KabPoisk(m_session);
}

} // namespace kranvel
