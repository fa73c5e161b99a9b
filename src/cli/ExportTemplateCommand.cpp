/*
 * Implements export-template. It reads the document kind, opens the workspace and loads the weekly
 * template from its database into the session. The document is written at templateDocumentPath for
 * the session's folder and the kind, through writeDocumentAt, which prints the path or the
 * failure.
 */
#include "cli/ExportTemplateCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/DocumentOptions.h"
#include "cli/Options.h"

namespace kranvel {

QString ExportTemplateCommand::summary() const {
    return QStringLiteral("документ Excel или Word сетки (всей недели)");
}

QList<CommandOption> ExportTemplateCommand::options() const {
    return documentKindOptionsHelp();
}

QStringList ExportTemplateCommand::notes() const {
    return {QStringLiteral("Документ сохраняется в папку setka рабочей папки, как в редакторе, "
                           "вместо прежнего;"),
            QStringLiteral("прежний документ остается целым, если новый записать не удалось. "
                           "Выводится путь документа.")};
}

int ExportTemplateCommand::run(const CommandContext &context, const Options &options) {
    DocumentKind kind = DocumentKind::Spreadsheet;
    QString error;
    if (!documentKindOption(options, &kind, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    CliWorkspace workspace(context.workspace);
    // A failed open stops before the template load is tried, and either failure's reason goes to
    // standard error with the error status.
    if (!workspace.open(&error) || !workspace.loadTemplate(&error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    const Session &session = workspace.session();
    return writeDocumentAt(templateDocumentPath(session.adr, kind), context.console,
                           [&session, kind](const QString &path, QString *reason) {
                               return writeTemplateDocument(session, kind, path, reason);
                           });
}

} // namespace kranvel
