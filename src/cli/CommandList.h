#pragma once

#include "cli/Command.h"

#include <memory>
#include <vector>

namespace kranvel {

// Every subcommand of the tool, in the order the help lists them.
std::vector<std::unique_ptr<Command>> allCommands();

} // namespace kranvel
