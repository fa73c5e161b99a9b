/*
 * Runs one server request for a command and turns the outcome into console output and an exit
 * status. It builds a ServerConversation on the workspace's prompts, lets the caller's request
 * start the exchange, then runs the event loop until the conversation is no longer busy. A timeout
 * drops the connection and reports the server as unavailable. Otherwise the first error collected
 * by the prompts takes precedence over the notices, which are printed one per line.
 */
#include "cli/ServerRequestRun.h"

#include "cli/CliWorkspace.h"
#include "cli/Command.h"
#include "cli/Console.h"
#include "cli/ServerLogin.h"
#include "server/ServerConversation.h"

namespace kranvel {

namespace {

// Far beyond the time-outs of the conversation itself, which always ends first.
constexpr int ConversationLimitMs = 60000;

} // namespace

int runServerRequest(const CommandContext &context, CliWorkspace &workspace,
                     const ServerAccount &account,
                     const std::function<void(ServerConversation &, UserPrompts &)> &request) {
    CliPrompts &prompts = workspace.prompts();
    // Clears notices left over from earlier use of the prompts, so only this request's notices are
    // printed.
    prompts.clearNotices();
    // The account is captured by value, so the conversation holds its own copy.
    ServerConversation server(prompts, [account] { return account; });
    request(server, prompts);
    // Reaching the 60 s limit while still busy is treated as the server not answering.
    if (!waitUntil([&server] { return !server.isBusy(); }, ConversationLimitMs)) {
        server.TCPDis();
        context.console.error(QStringLiteral("Сервер временно недоступен"));
        return exitStatus::Error;
    }
    const QString failure = prompts.firstError();
    if (!failure.isEmpty()) {
        context.console.error(failure);
        return exitStatus::Error;
    }
    for (const QString &notice : prompts.notices())
        context.console.out(Console::oneLine(notice));
    return exitStatus::Ok;
}

} // namespace kranvel
