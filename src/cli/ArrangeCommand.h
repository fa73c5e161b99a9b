#pragma once

#include "cli/Command.h"

namespace kranvel {

// arrange --date D [--passes N] [--seed S] [--max-steps K] [--optimise [--time-limit-ms T]]
// [--save] [--json]: the automatic arrangement of a dated timetable with the ranges and locks
// the editor gives it after opening the date, by passes or by the search for the fewest idle
// periods. A pass that takes more than K repair steps, the time limit, or Ctrl+C, stops the
// run as "Стоп" does. A day that cannot be arranged is named on standard error before any
// search. Exit status 0 when the result passes the checks of the arrangement, 1 when it does
// not or the day cannot be arranged (then nothing is saved).
class ArrangeCommand : public Command {
public:
    static constexpr int DefaultMaxSteps = 200000;

    QString name() const override { return QStringLiteral("arrange"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
