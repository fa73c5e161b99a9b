#pragma once

#include "cli/CommandOption.h"

#include <QDate>
#include <QString>

#include <functional>

namespace kranvel {

class CliWorkspace;
class Options;
struct ServerAccount;

// The option --password-stdin for the help.
CommandOption passwordStdinOption();

// The school server account of the stored settings for a command: "Использовать сервер"
// ticked, the address, port and login given, and the password read from standard input
// (--password-stdin) or from the credential store where the editor keeps it. False with the
// reason when any of them is missing.
bool serverAccount(const Options &options, CliWorkspace &workspace, ServerAccount *account,
                   QString *error);

// What a server command starts with: the date of --date, the workspace opened and the
// server account; false with the reason for the first that fails.
bool openForServer(const Options &options, CliWorkspace &workspace, QDate *date,
                   ServerAccount *account, QString *error);

// Runs the event loop until finished() holds, checking it every few milliseconds; false when
// it still does not hold after limitMs.
bool waitUntil(const std::function<bool()> &finished, int limitMs);

} // namespace kranvel
