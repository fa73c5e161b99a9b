#pragma once

#include "cli/CommandOption.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kranvel {

class Console;
class Options;

// The exit statuses of the tool.
namespace exitStatus {
inline constexpr int Ok = 0;       // done; the day has no clash
inline constexpr int Findings = 1; // done, but the day has a clash or was not arranged
inline constexpr int Error = 2;    // nothing done; one line on standard error says why
} // namespace exitStatus

// What a command runs with: the workspace folder and the console.
struct CommandContext {
    QString workspace;
    Console &console;
};

// One subcommand of kranvel-cli: one class in its own file pair, listed once in
// CommandList.cpp. The command line handles "--help" (with the command's options) and
// "--workspace DIR" for every command; a command declares only its own options.
class Command {
public:
    virtual ~Command() = default;

    // The word that selects the command: "check".
    virtual QString name() const = 0;
    // One line for the list of commands.
    virtual QString summary() const = 0;
    // The options, for parsing and for the help.
    virtual QList<CommandOption> options() const = 0;
    // The names of the arguments that follow the command word, each required, in order
    // ("ПАПКА"); none by default.
    virtual QStringList arguments() const { return {}; }
    // Lines the command's help shows after its options; none by default.
    virtual QStringList notes() const { return {}; }

    // Runs with the parsed options; returns the exit status.
    virtual int run(const CommandContext &context, const Options &options) = 0;
};

} // namespace kranvel
