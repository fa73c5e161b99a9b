#pragma once

#include "cli/Command.h"

namespace kranvel {

// publish --date D: sends the dated timetable to the school server as the editor's publish
// button does and prints the server's answer.
class PublishCommand : public Command {
public:
    QString name() const override { return QStringLiteral("publish"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
