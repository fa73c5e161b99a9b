/*
 * Creates one instance of each command, owned by the returned vector and handed on to CommandLine.
 * The push order is the order the general help lists them in. Since CommandLine::find returns the
 * first name match, the order would also decide between two commands with the same name.
 */
#include "cli/CommandList.h"

#include "cli/ArrangeCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CoverCommand.h"
#include "cli/DemoCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ExportTemplateCommand.h"
#include "cli/NotesCommand.h"
#include "cli/PublishCommand.h"
#include "cli/ReportCommand.h"
#include "cli/WithdrawCommand.h"

namespace kranvel {

std::vector<std::unique_ptr<Command>> allCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<ArrangeCommand>());
    commands.push_back(std::make_unique<CoverCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<ExportTemplateCommand>());
    commands.push_back(std::make_unique<ReportCommand>());
    commands.push_back(std::make_unique<PublishCommand>());
    commands.push_back(std::make_unique<WithdrawCommand>());
    commands.push_back(std::make_unique<NotesCommand>());
    commands.push_back(std::make_unique<DemoCommand>());
    return commands;
}

} // namespace kranvel
