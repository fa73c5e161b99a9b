/*
 * Implements export. It checks the date and the document kind before touching the workspace. It
 * then opens the workspace and loads the dated timetable into its session. The day document is
 * written at the path dayDocumentPath gives for the session's folder, the date and the kind.
 * writeDocumentAt prints that path or the failure and supplies the exit status.
 */
#include "cli/ExportCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/DocumentOptions.h"
#include "cli/Options.h"

namespace kranvel {

QString ExportCommand::summary() const {
    return QStringLiteral("документ Excel или Word расписания на дату");
}

QList<CommandOption> ExportCommand::options() const {
    return QList<CommandOption>{dateOptionHelp()} + documentKindOptionsHelp();
}

QStringList ExportCommand::notes() const {
    return {QStringLiteral("Документ сохраняется в папку raspisanie рабочей папки, как в "
                           "редакторе, вместо прежнего;"),
            QStringLiteral("прежний документ остается целым, если новый записать не удалось. "
                           "Выводится путь документа.")};
}

int ExportCommand::run(const CommandContext &context, const Options &options) {
    QDate date;
    DocumentKind kind = DocumentKind::Spreadsheet;
    QString error;
    // Both checks fill the one error string, and the kind is read only when the date is valid, so
    // only the first problem is reported.
    if (!dateOption(options, &date, &error) || !documentKindOption(options, &kind, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    CliWorkspace workspace(context.workspace);
    // A failed open skips the date load; either reason is printed with the error status.
    if (!workspace.open(&error) || !workspace.loadDate(date, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    // The load leaves the lesson counts of the tables (CBox12, CBox22) as the window has them
    // after opening the date.
    const Session &session = workspace.session();
    return writeDocumentAt(dayDocumentPath(session.adr, date, kind), context.console,
                           [&session, date, kind](const QString &path, QString *reason) {
                               return writeDayDocument(session, date, kind, path, reason);
                           });
}

} // namespace kranvel
