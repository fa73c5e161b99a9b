/*
 * Connects the absent-teachers panel and the cover panel to the session. chooseAbsent opens the
 * list of ticks, and takeAbsent stores the sorted result and may open the cover panel. The cover
 * panel's choices come back to cover, drop and coverAll. Each of these runs its grid change inside
 * the edit history and emits handled so the page redraws. Each then writes a status line to the
 * cover panel and rebuilds the plan through showPlan. A request to arrange closes the cover panel
 * before arrangementRequested is emitted.
 */
#include "app/pages/CoverCommands.h"

#include "app/panels/AbsentTeachersPanel.h"
#include "app/panels/CoverPanel.h"
#include "editing/AbsentLessons.h"
#include "editing/CoverPlan.h"
#include "editing/EditHistory.h"
#include "model/RussianOrder.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/AbsenceFile.h"

namespace kranvel {

namespace {

// Builds the status prefix "урок <row>, <class>". The class name is field 1 of mas_Klass entry
// column − 1, so grid column 1 maps to entry 0; for example, row 3, column 2 gives "урок 3, " plus
// field 1 of entry 1. QList::value yields an empty string for an index out of range instead of
// failing.
QString place(const Session &session, int row, int column) {
    return QStringLiteral("урок %1, ").arg(row) + session.mas_Klass.value(column - 1).value(1);
}

} // namespace

CoverCommands::CoverCommands(Session &session, UserPrompts &prompts, EditHistory &history,
                             std::function<void(bool)> formEnable, QWidget *panelHost)
    : QObject(panelHost)
    , m_session(session)
    , m_prompts(prompts)
    , m_history(history)
    , m_absent(new AbsentTeachersPanel(formEnable, panelHost))
    , m_cover(new CoverPanel(session, formEnable, panelHost)) {
    connect(m_absent, &AbsentTeachersPanel::done, this, &CoverCommands::takeAbsent);
    connect(m_cover, &CoverPanel::coverChosen, this, &CoverCommands::cover);
    connect(m_cover, &CoverPanel::dropRequested, this, &CoverCommands::drop);
    connect(m_cover, &CoverPanel::coverAllRequested, this, &CoverCommands::coverAll);
    connect(m_cover, &CoverPanel::lessonShown, this, &CoverCommands::lessonShown);
    connect(m_cover, &CoverPanel::arrangeRequested, this, [this] {
        m_cover->close();
        Q_EMIT arrangementRequested();
    });
}

// The teacher names are sorted in Russian order before the panel opens, with the session's current
// absent list as the ticks.
void CoverCommands::chooseAbsent(const QString &current) {
    QStringList teachers = teacherNames(m_session);
    sortRussian(teachers);
    m_absent->open(teachers, m_session.absentTeachers, current);
}

// Whether any name is new is decided against the old list before it is overwritten; after the
// assignment no name would count as new. The cover panel opens only when a teacher was added and
// the absent teachers have lessons in the grid, so unticking alone never opens it.
void CoverCommands::takeAbsent(const QStringList &absent) {
    QStringList names = absent;
    sortRussian(names);
    const bool added = std::any_of(names.cbegin(), names.cend(), [this](const QString &name) {
        return !m_session.absentTeachers.contains(name);
    });
    m_session.absentTeachers = names;
    // An empty outcome: the absence marks changed, but there is no cell to focus or count.
    Q_EMIT handled({});
    if (added && !lessonsOfTeachers(m_session.grid, names).isEmpty())
        openCover();
}

// With an empty plan, the message tells apart "no teacher marked" from "the marked teachers have
// no lessons", judged by whether absentTeachers is empty.
void CoverCommands::openCover() {
    const QList<LessonCover> plan = coverPlan(m_session, m_session.absentTeachers);
    if (plan.isEmpty()) {
        m_prompts.inform(m_session.absentTeachers.isEmpty()
                             ? QStringLiteral("Отсутствующие учителя не отмечены")
                             : QStringLiteral("У отсутствующих учителей нет уроков"));
        return;
    }
    m_cover->open(plan);
}

void CoverCommands::showPlan() {
    m_cover->showPlan(coverPlan(m_session, m_session.absentTeachers));
}

// The old lesson text is read before the change so the status can show "before → after". The focus
// is forced to Stay after the entry ran, whatever putCover returned.
void CoverCommands::cover(int row, int column, const QString &subject) {
    const QString before = m_session.grid.cell(row, column).lesson;
    EntryOutcome outcome;
    m_history.record({row, column},
                     [&] { outcome = putCover(m_session, m_prompts, row, column, subject); });
    // The keyboard stays in the panel.
    outcome.focus = FocusTarget::Stay;
    Q_EMIT handled(outcome);
    m_cover->setStatus(place(m_session, row, column) + QStringLiteral(": ") + before +
                       QStringLiteral(" → ") + m_session.grid.cell(row, column).lesson);
    showPlan();
}

// Same order as cover: read the old text, change inside the history, keep the keyboard in the
// panel, then report "<before> снят".
void CoverCommands::drop(int row, int column) {
    const QString before = m_session.grid.cell(row, column).lesson;
    EntryOutcome outcome;
    m_history.record({row, column},
                     [&] { outcome = dropLesson(m_session, m_prompts, row, column); });
    outcome.focus = FocusTarget::Stay;
    Q_EMIT handled(outcome);
    m_cover->setStatus(place(m_session, row, column) + QStringLiteral(": ") + before +
                       QStringLiteral(" снят"));
    showPlan();
}

// The whole run is recorded with an empty cell reference, as one history step. The status counts
// the covered lessons, then lists each uncovered one as "урок r, class — lesson", joined by "; "
// and ended with a full stop.
void CoverCommands::coverAll() {
    CoverReport report;
    m_history.record(
        {}, [&] { report = kranvel::coverAll(m_session, m_prompts, m_session.absentTeachers); });
    Q_EMIT handled({});
    QString status = QStringLiteral("Заменено уроков: %1.").arg(report.covered.size());
    if (!report.uncovered.isEmpty()) {
        QStringList left;
        for (const LessonCover &lesson : report.uncovered)
            left << place(m_session, lesson.row, lesson.column) + QStringLiteral(" — ") +
                        lesson.lesson;
        status +=
            QStringLiteral(" Не заменены: ") + left.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    m_cover->setStatus(status);
    showPlan();
}

} // namespace kranvel
