/*
 * Implements the demo command. The one positional argument is resolved against the workspace
 * folder. The demo school is written there with the Monday that demoWeekMonday picks for today. On
 * success the cleaned folder path is printed in native form; on failure the writer's reason is
 * printed with the error status.
 */
#include "cli/DemoCommand.h"

#include "cli/Console.h"
#include "cli/Options.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"

#include <QDate>
#include <QDir>

namespace kranvel {

QString DemoCommand::summary() const {
    return QStringLiteral("записать в папку демонстрационную школу с расписанием на эту неделю");
}

QStringList DemoCommand::arguments() const {
    return {QStringLiteral("ПАПКА")};
}

int DemoCommand::run(const CommandContext &context, const Options &options) {
    // A relative folder is taken relative to the workspace; an absolute one stands as given,
    // because absoluteFilePath leaves absolute paths unchanged.
    const QString folder = QDir(context.workspace).absoluteFilePath(options.argument(0));
    QString error;
    if (!writeDemoWorkspace(DemoSchool(), folder, demoWeekMonday(QDate::currentDate()), &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    context.console.out(QStringLiteral("Демонстрационная школа записана в %1")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));
    return exitStatus::Ok;
}

} // namespace kranvel
