#pragma once

#include "cli/Command.h"

namespace kranvel {

// report --from D1 --to D2 | --template [--json | --xlsx FILE]: the hours report of the
// stored days of a date range, or of the weekly template, as the report window's table in
// tab-separated lines, as one JSON object, or as an .xlsx workbook. Days that could not be read
// are named on standard error and give exit status 1.
class ReportCommand : public Command {
public:
    QString name() const override { return QStringLiteral("report"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    QStringList notes() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
