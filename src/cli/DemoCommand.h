#pragma once

#include "cli/Command.h"

namespace kranvel {

// demo ПАПКА: writes the demo school into the folder, created when missing: "dataDemo.bcs",
// which the editor opens instead of "data.bcs", and this week's dated timetables (the coming
// week's on a Sunday). A folder that already holds "dataDemo.bcs" is left alone.
class DemoCommand : public Command {
public:
    QString name() const override { return QStringLiteral("demo"); }
    QString summary() const override;
    QList<CommandOption> options() const override { return {}; }
    QStringList arguments() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
