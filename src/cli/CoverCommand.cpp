/*
 * Answers who can take the lessons of an absent teacher on a date. The options are checked, the
 * workspace and day are loaded, the teacher is marked absent in the session, and coverPlan lists
 * the candidates for each of their lessons. With --apply, coverAll then replaces the lessons, and
 * --save writes the day through CliWorkspace::saveDay. The plan, and the applied result when there
 * is one, are printed as JSON or as lines. The exit status tells whether every lesson is covered,
 * or could be.
 */
#include "cli/CoverCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "editing/CoverPlan.h"
#include "model/RussianOrder.h"
#include "timetable/AbsenceFile.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

// Option names shared by options() and run(), so the help and the lookups use the same text.
const QString TeacherOption = QStringLiteral("teacher");
const QString ApplyOption = QStringLiteral("apply");
const QString SaveOption = QStringLiteral("save");
const QString JsonOption = QStringLiteral("json");

// Columns are 1-based; a column outside the class list gives an empty name.
QString className(const Session &session, int column) {
    return session.mas_Klass.value(column - 1).value(1);
}

QString jsonCandidate(const CoverCandidate &candidate) {
    using namespace json;
    return object({{QStringLiteral("lesson"), string(candidate.lesson)},
                   {QStringLiteral("teachers"), strings(candidate.teachers)},
                   {QStringLiteral("idleChange"), number(candidate.idleChange)},
                   {QStringLiteral("lessonsThatDay"), number(candidate.lessonsThatDay())}});
}

// Candidates and free teachers are written in the order the plan gives them.
QString jsonLesson(const Session &session, const LessonCover &cover) {
    using namespace json;
    QStringList candidates;
    for (const CoverCandidate &candidate : cover.candidates)
        candidates << jsonCandidate(candidate);
    QStringList free;
    for (const FreeTeacher &teacher : cover.freeTeachers) {
        free << object({{QStringLiteral("name"), string(teacher.name)},
                        {QStringLiteral("idleChange"), number(teacher.idleChange)},
                        {QStringLiteral("lessonsThatDay"), number(teacher.lessonsThatDay)}});
    }
    return object({{QStringLiteral("row"), number(cover.row)},
                   {QStringLiteral("class"), string(className(session, cover.column))},
                   {QStringLiteral("lesson"), string(cover.lesson)},
                   {QStringLiteral("locked"), boolean(cover.locked)},
                   {QStringLiteral("candidates"), array(candidates)},
                   {QStringLiteral("freeTeachers"), array(free)}});
}

// applied is null without --apply, and then the object has only teacher, date and lessons. With
// it, applied, uncovered and saved follow in that order.
QString jsonReport(const Session &session, const QString &teacher, const QDate &date,
                   const QList<LessonCover> &plan, const CoverReport *applied, bool saved) {
    using namespace json;
    QStringList lessons;
    for (const LessonCover &cover : plan)
        lessons << jsonLesson(session, cover);
    QList<std::pair<QString, QString>> members{{QStringLiteral("teacher"), string(teacher)},
                                               {QStringLiteral("date"), string(DateShort(date))},
                                               {QStringLiteral("lessons"), array(lessons)}};
    if (applied) {
        QStringList covered;
        for (const CoverChoice &choice : applied->covered) {
            covered << object({{QStringLiteral("row"), number(choice.row)},
                               {QStringLiteral("class"), string(className(session, choice.column))},
                               {QStringLiteral("lesson"), string(choice.lesson)},
                               {QStringLiteral("cover"), jsonCandidate(choice.cover)}});
        }
        QStringList uncovered;
        for (const LessonCover &cover : applied->uncovered) {
            uncovered << object(
                {{QStringLiteral("row"), number(cover.row)},
                 {QStringLiteral("class"), string(className(session, cover.column))},
                 {QStringLiteral("lesson"), string(cover.lesson)}});
        }
        members << std::pair{QStringLiteral("applied"), array(covered)}
                << std::pair{QStringLiteral("uncovered"), array(uncovered)}
                << std::pair{QStringLiteral("saved"), boolean(saved)};
    }
    return object(members);
}

QString lessonPlace(const Session &session, int row, int column, const QString &lesson) {
    return QStringLiteral("урок %1, ").arg(row) + className(session, column) +
           QStringLiteral(": ") + lesson;
}

QStringList humanPlan(const Session &session, const QString &teacher, const QDate &date,
                      const QList<LessonCover> &plan) {
    QStringList lines{QStringLiteral("Замена: ") + teacher + QStringLiteral(", ") +
                      DateShort(date) + QStringLiteral(", ") + day(date)};
    // A day with no lessons for the teacher still gets its heading, then one line saying so.
    if (plan.isEmpty())
        lines << QStringLiteral("Уроков в этот день нет");
    for (const LessonCover &cover : plan) {
        QString line = lessonPlace(session, cover.row, cover.column, cover.lesson);
        // A locked lesson is marked as locked even when it has no candidates; any candidates it
        // has are still listed below it.
        if (cover.locked)
            line += QStringLiteral(" — урок заблокирован");
        else if (cover.candidates.isEmpty())
            line += QStringLiteral(" — заменить некем");
        lines << line;
        for (const CoverCandidate &candidate : cover.candidates) {
            lines << QStringLiteral("  ") + candidate.lesson + QStringLiteral(" — ") +
                         candidate.teachers.join(QStringLiteral(", ")) +
                         QStringLiteral(" (уроков %1, окна %2)")
                             .arg(candidate.lessonsThatDay())
                             .arg(signedChange(candidate.idleChange));
        }
    }
    return lines;
}

QStringList humanApplied(const Session &session, const CoverReport &report) {
    QStringList lines;
    // Each heading appears only over a non-empty list, so an empty report adds no lines.
    if (!report.covered.isEmpty())
        lines << QStringLiteral("Заменено:");
    for (const CoverChoice &choice : report.covered) {
        lines << QStringLiteral("  ") +
                     lessonPlace(session, choice.row, choice.column, choice.lesson) +
                     QStringLiteral(" → ") + choice.cover.lesson + QStringLiteral(" (") +
                     choice.cover.teachers.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!report.uncovered.isEmpty())
        lines << QStringLiteral("Не заменено:");
    for (const LessonCover &cover : report.uncovered)
        lines << QStringLiteral("  ") + lessonPlace(session, cover.row, cover.column, cover.lesson);
    return lines;
}

// True for an empty plan; locked lessons count as coverable as long as they have candidates.
bool allCoverable(const QList<LessonCover> &plan) {
    for (const LessonCover &cover : plan) {
        if (cover.candidates.isEmpty())
            return false;
    }
    return true;
}

} // namespace

QString CoverCommand::summary() const {
    return QStringLiteral("кем заменить уроки отсутствующего учителя в расписании на дату");
}

QList<CommandOption> CoverCommand::options() const {
    return {dateOptionHelp(),
            {TeacherOption, QStringLiteral("ФИО"), QStringLiteral("отсутствующий учитель")},
            {ApplyOption, QString(),
             QStringLiteral("заменить каждый урок лучшим предметом, как «Заменить всё»")},
            {SaveOption, QString(),
             QStringLiteral("с --apply: сохранить расписание и отметку об отсутствии")},
            {JsonOption, QString(), QStringLiteral("вывод одним объектом JSON")}};
}

int CoverCommand::run(const CommandContext &context, const Options &options) {
    Console &console = context.console;
    QDate date;
    QString error;
    // The date, the teacher and the pairing of --save with --apply are all checked before the
    // workspace is opened, so these mistakes never take the guard or read the database.
    if (!dateOption(options, &date, &error)) {
        console.error(error);
        return exitStatus::Error;
    }
    const QString teacher = options.value(TeacherOption);
    if (teacher.isEmpty()) {
        console.error(QStringLiteral("не указан учитель: --teacher ФИО"));
        return exitStatus::Error;
    }
    const bool apply = options.isSet(ApplyOption);
    if (options.isSet(SaveOption) && !apply) {
        console.error(QStringLiteral("--save действует только вместе с --apply"));
        return exitStatus::Error;
    }
    CliWorkspace workspace(context.workspace);
    if (!workspace.open(&error) || !workspace.loadDate(date, &error)) {
        console.error(error);
        return exitStatus::Error;
    }
    Session &session = workspace.session();
    // The name must match one of teacherNames() exactly.
    if (!teacherNames(session).contains(teacher)) {
        console.error(QStringLiteral("нет учителя «%1»").arg(teacher));
        return exitStatus::Error;
    }
    // The absence is recorded in the session once, before planning, and the list is kept in
    // Russian order.
    if (!session.absentTeachers.contains(teacher)) {
        session.absentTeachers << teacher;
        sortRussian(session.absentTeachers);
    }

    // Taken before coverAll changes the grid, so the printed plan shows the day as it was loaded.
    const QList<LessonCover> plan = coverPlan(session, {teacher});
    CoverReport report;
    bool saved = false;
    if (apply) {
        report = coverAll(session, workspace.prompts(), {teacher});
        if (options.isSet(SaveOption)) {
            // A failed save returns Error and prints nothing else, although the grid has already
            // been changed in memory.
            if (!workspace.saveDay(date, &error)) {
                console.error(error);
                return exitStatus::Error;
            }
            saved = true;
        }
    }

    if (options.isSet(JsonOption)) {
        // The JSON output prints no save notice; the saved member carries that instead.
        console.out(jsonReport(session, teacher, date, plan, apply ? &report : nullptr, saved));
    } else {
        QStringList lines = humanPlan(session, teacher, date, plan);
        if (apply)
            lines << humanApplied(session, report);
        if (saved)
            lines << workspace.prompts().notices().value(0);
        for (const QString &line : std::as_const(lines))
            console.out(line);
    }
    // With --apply the status reflects what coverAll left uncovered; without it, whether every
    // planned lesson has a candidate. For example, a plan of three lessons with one lacking any
    // candidate returns Findings (1) when run without --apply.
    const bool covered = apply ? report.uncovered.isEmpty() : allCoverable(plan);
    return covered ? exitStatus::Ok : exitStatus::Findings;
}

} // namespace kranvel
