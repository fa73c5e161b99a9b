#pragma once

#include "cli/Command.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace kranvel {

class Console;

// The command line of the tool: the general options, the choice of the command, its
// options and the help of each.
//
//   kranvel-cli [--workspace DIR] COMMAND [OPTIONS]
//   kranvel-cli --help | --version | COMMAND --help
class CommandLine {
public:
    CommandLine(std::vector<std::unique_ptr<Command>> commands, Console &console);

    // Runs the arguments (without the program's name); returns the exit status.
    int run(const QStringList &arguments);

private:
    Command *find(const QString &name) const;
    int fail(const QString &reason);
    void printHelp();
    void printHelp(const Command &command);

    std::vector<std::unique_ptr<Command>> m_commands;
    Console &m_console;
};

} // namespace kranvel
