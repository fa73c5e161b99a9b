#pragma once

#include "cli/Command.h"

namespace kranvel {

// cover --date D --teacher NAME [--json] [--apply [--save]]: who can take each lesson of an
// absent teacher on a dated timetable, best first, as the editor's cover panel shows it;
// --apply takes the best candidate for every lesson as "Заменить всё" does, --save then
// writes the day with the teacher marked absent. Exit status 0 when every lesson can be (or
// was) covered, 1 when a lesson stays uncovered.
class CoverCommand : public Command {
public:
    QString name() const override { return QStringLiteral("cover"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
