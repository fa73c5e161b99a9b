#pragma once

#include <functional>

namespace kranvel {

class CliWorkspace;
class ServerConversation;
class UserPrompts;
struct CommandContext;
struct ServerAccount;

// Makes one request of the school server with the account and waits until its conversation
// has ended: the server's answer goes to standard output (status 0), a failure to standard
// error (status 2).
int runServerRequest(const CommandContext &context, CliWorkspace &workspace,
                     const ServerAccount &account,
                     const std::function<void(ServerConversation &, UserPrompts &)> &request);

} // namespace kranvel
