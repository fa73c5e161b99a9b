#pragma once

#include "cli/Command.h"

namespace kranvel {

// withdraw --date D: withdraws the publication of the date from the school server as the
// editor's withdraw button does and prints the server's answer.
class WithdrawCommand : public Command {
public:
    QString name() const override { return QStringLiteral("withdraw"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
