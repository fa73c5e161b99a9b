/*
 * Implements the withdraw command. It validates the date, opens the workspace and reads the server
 * account, then sets the session's target date and runs one server request that calls
 * img_SB14Click with that session.
 */
#include "cli/WithdrawCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/ServerLogin.h"
#include "cli/ServerRequestRun.h"
#include "server/Publishing.h"
#include "server/ServerAccount.h"

namespace kranvel {

QString WithdrawCommand::summary() const {
    return QStringLiteral("снимает с сервера школы публикацию расписания на дату");
}

QList<CommandOption> WithdrawCommand::options() const {
    return {dateOptionHelp(), passwordStdinOption()};
}

int WithdrawCommand::run(const CommandContext &context, const Options &options) {
    QDate date;
    QString error;
    ServerAccount account;
    CliWorkspace workspace(context.workspace);
    if (!openForServer(options, workspace, &date, &account, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    Session &session = workspace.session();
    // The handler receives only the session, the server and the prompts, so the date reaches it
    // through targetDate, which must be set before the request starts.
    session.targetDate = date;
    return runServerRequest(context, workspace, account,
                            [&session](ServerConversation &server, UserPrompts &prompts) {
                                img_SB14Click(session, server, prompts);
                            });
}

} // namespace kranvel
