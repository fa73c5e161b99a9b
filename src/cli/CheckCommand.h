#pragma once

#include "cli/Command.h"

namespace kranvel {

// check --date D [--json]: the clashes, the lessons without a teacher and the teachers' idle
// periods of a dated timetable, as the editor shows them after opening the date. Exit status
// 0 without clashes, 1 with a teacher or room clash.
class CheckCommand : public Command {
public:
    QString name() const override { return QStringLiteral("check"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
