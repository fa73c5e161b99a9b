/*
 * Implements publish. It opens the workspace for the server to get the date and the account, then
 * loads the dated timetable into the session. runServerRequest then drives a server conversation
 * in which img_SB13Click sends that session. A failed open or load prints its reason and returns
 * the error status without calling runServerRequest.
 */
#include "cli/PublishCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/ServerLogin.h"
#include "cli/ServerRequestRun.h"
#include "server/Publishing.h"
#include "server/ServerAccount.h"

namespace kranvel {

QString PublishCommand::summary() const {
    return QStringLiteral("публикует расписание на дату на сервере школы");
}

QList<CommandOption> PublishCommand::options() const {
    return {dateOptionHelp(), passwordStdinOption()};
}

int PublishCommand::run(const CommandContext &context, const Options &options) {
    QDate date;
    QString error;
    ServerAccount account;
    CliWorkspace workspace(context.workspace);
    if (!openForServer(options, workspace, &date, &account, &error) ||
        !workspace.loadDate(date, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    const Session &session = workspace.session();
    return runServerRequest(context, workspace, account,
                            [&session](ServerConversation &server, UserPrompts &prompts) {
                                img_SB13Click(session, server, prompts);
                            });
}

} // namespace kranvel
