#include "cli/CommandList.h"

#include "cli/ArrangeCommand.h"
#include "cli/CheckCommand.h"

namespace kranvel {

std::vector<std::unique_ptr<Command>> allCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<ArrangeCommand>());
    return commands;
}

} // namespace kranvel
