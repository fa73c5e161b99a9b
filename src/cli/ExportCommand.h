#pragma once

#include "cli/Command.h"

namespace kranvel {

// export --date D --xlsx|--docx: the document of a dated timetable, written where the editor
// writes it (raspisanie/<date>.xlsx or .docx) in place of the old one; prints its path.
class ExportCommand : public Command {
public:
    QString name() const override { return QStringLiteral("export"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    QStringList notes() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
