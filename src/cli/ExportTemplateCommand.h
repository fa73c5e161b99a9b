#pragma once

#include "cli/Command.h"

namespace kranvel {

// export-template --xlsx|--docx: the document of the whole weekly template stored in the
// database, written where the editor writes it (setka/Сетка.xlsx or .docx); prints its path.
class ExportTemplateCommand : public Command {
public:
    QString name() const override { return QStringLiteral("export-template"); }
    QString summary() const override;
    QList<CommandOption> options() const override;
    QStringList notes() const override;
    int run(const CommandContext &context, const Options &options) override;
};

} // namespace kranvel
