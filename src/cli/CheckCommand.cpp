/*
 * Opens the workspace, loads the timetable of the --date option, collects its DayFindings once and
 * prints them either as one JSON object or as plain lines, then maps the findings to the exit
 * status. Both renderers read the same findings. Every class reference in them is a 1-based grid
 * column, which classNames turns into the name stored in the school's class list.
 */
#include "cli/CheckCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "editing/DayFindings.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

// The stored names of the class columns.
QStringList classNames(const Session &session, const QList<int> &columns) {
    // Columns are 1-based while mas_Klass is 0-based, hence column - 1. QList::value gives an
    // empty entry instead of failing, so a column outside the list still yields one (empty) name,
    // and the result stays the same length as columns.
    QStringList names;
    for (const int column : columns)
        names << session.mas_Klass.value(column - 1).value(1);
    return names;
}

QList<int> allColumns(const Session &session) {
    // Every visible column in grid order: when klassvis() returns 3 the result is {1, 2, 3},
    // numbered as classNames expects.
    QList<int> columns;
    for (int j = 1; j <= session.grid.klassvis(); ++j)
        columns << j;
    return columns;
}

QString jsonReport(const Session &session, const QDate &date, const DayFindings &findings) {
    using namespace json;
    // Each list holds objects already written as JSON text, which array() then takes whole, so
    // every finding is serialised here in the order DayFindings gives it.
    QStringList teacherClashes;
    for (const DayFindings::TeacherClashes &clash : findings.teacherClashes) {
        teacherClashes << object(
            {{QStringLiteral("row"), number(clash.row)},
             {QStringLiteral("teacher"), string(clash.teacher)},
             {QStringLiteral("classes"), strings(classNames(session, clash.columns))}});
    }
    QStringList roomClashes;
    for (const DayFindings::RoomClashes &clash : findings.roomClashes) {
        roomClashes << object(
            {{QStringLiteral("row"), number(clash.row)},
             {QStringLiteral("room"), string(clash.room)},
             {QStringLiteral("classes"), strings(classNames(session, clash.columns))}});
    }
    QStringList withoutTeacher;
    for (const LessonWithoutTeacher &lesson : findings.withoutTeacher) {
        // A one-column list gives exactly one name, taken with value(0).
        withoutTeacher << object(
            {{QStringLiteral("row"), number(lesson.row)},
             {QStringLiteral("class"), string(classNames(session, {lesson.column}).value(0))},
             {QStringLiteral("lesson"), string(lesson.lesson)}});
    }
    QStringList teachers;
    for (const DayFindings::TeacherDay &teacher : findings.teachers) {
        teachers << object({{QStringLiteral("name"), string(teacher.name)},
                            {QStringLiteral("lessons"), number(teacher.lessons)},
                            {QStringLiteral("idle"), number(teacher.idle)}});
    }
    // These members are always present and always in this order. Empty findings give empty arrays,
    // and classes lists every visible class, not only those named in a finding.
    return object({{QStringLiteral("date"), string(DateShort(date))},
                   {QStringLiteral("classes"), strings(classNames(session, allColumns(session)))},
                   {QStringLiteral("teacherClashes"), array(teacherClashes)},
                   {QStringLiteral("roomClashes"), array(roomClashes)},
                   {QStringLiteral("withoutTeacher"), array(withoutTeacher)},
                   {QStringLiteral("teachers"), array(teachers)},
                   {QStringLiteral("idleTotal"), number(findings.idleTotal)}});
}

QStringList humanReport(const Session &session, const QDate &date, const DayFindings &findings) {
    const QString dash = QStringLiteral(" — ");
    const QString separator = QStringLiteral(", ");
    // The heading carries the short date and its weekday; the sections below appear only when they
    // have entries.
    QStringList lines{QStringLiteral("Расписание на ") + DateShort(date) + separator + day(date)};
    if (!findings.hasClash())
        lines << QStringLiteral("Совпадений нет");
    if (!findings.teacherClashes.isEmpty()) {
        lines << QStringLiteral("Совпадения учителей:");
        for (const DayFindings::TeacherClashes &clash : findings.teacherClashes) {
            lines << QStringLiteral("  урок %1: ").arg(clash.row) + clash.teacher + dash +
                         classNames(session, clash.columns).join(separator);
        }
    }
    if (!findings.roomClashes.isEmpty()) {
        lines << QStringLiteral("Совпадения кабинетов:");
        for (const DayFindings::RoomClashes &clash : findings.roomClashes) {
            lines << QStringLiteral("  урок %1: кабинет ").arg(clash.row) + clash.room + dash +
                         classNames(session, clash.columns).join(separator);
        }
    }
    if (!findings.withoutTeacher.isEmpty()) {
        lines << QStringLiteral("Не указаны учителя:");
        for (const LessonWithoutTeacher &lesson : findings.withoutTeacher) {
            lines << QStringLiteral("  урок %1, ").arg(lesson.row) +
                         classNames(session, {lesson.column}).value(0) + QStringLiteral(": ") +
                         lesson.lesson;
        }
    }
    if (!findings.teachers.isEmpty()) {
        lines << QStringLiteral("Учителя:");
        for (const DayFindings::TeacherDay &teacher : findings.teachers) {
            lines << QStringLiteral("  ") + teacher.name +
                         QStringLiteral(": уроков %1, окон %2")
                             .arg(teacher.lessons)
                             .arg(teacher.idle);
        }
    }
    // The total is printed even when no teacher is listed.
    lines << QStringLiteral("Всего окон: %1").arg(findings.idleTotal);
    return lines;
}

} // namespace

QString CheckCommand::summary() const {
    return QStringLiteral("совпадения, уроки без учителя и окна учителей в расписании на дату");
}

QList<CommandOption> CheckCommand::options() const {
    return {dateOptionHelp(),
            {QStringLiteral("json"), QString(), QStringLiteral("вывод одним объектом JSON")}};
}

// The date is checked before the workspace is opened, so a malformed date fails without taking the
// single-instance guard or reading the database. Any failure here prints one line and returns
// Error.
int CheckCommand::run(const CommandContext &context, const Options &options) {
    QDate date;
    QString error;
    if (!dateOption(options, &date, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    CliWorkspace workspace(context.workspace);
    if (!workspace.open(&error) || !workspace.loadDate(date, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    Session &session = workspace.session();
    // Collected after loadDate, from the session that the load filled.
    const DayFindings findings = DayFindings::collect(session);
    if (options.isSet(QStringLiteral("json"))) {
        context.console.out(jsonReport(session, date, findings));
    } else {
        for (const QString &line : humanReport(session, date, findings))
            context.console.out(line);
    }
    // The status follows hasClash() alone, whichever format was printed.
    return findings.hasClash() ? exitStatus::Findings : exitStatus::Ok;
}

} // namespace kranvel
