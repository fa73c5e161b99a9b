#pragma once

#include "cli/Command.h"

namespace kranvel {

// notes --date D: signs in at the school server as the editor does at start-up and prints
// the staff notes of the date: time, author and the text without mark-up.
class NotesCommand : public Command {
public:
    QString name() const override { return QStringLiteral("notes"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
