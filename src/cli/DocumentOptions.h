#pragma once

#include "cli/CommandOption.h"
#include "export/DocumentExport.h"

#include <QList>

#include <functional>

namespace kranvel {

class Console;
class Options;

// The kind of document chosen by --xlsx or --docx; false with the reason when neither or
// both are given.
bool documentKindOption(const Options &options, DocumentKind *kind, QString *error);

// The options --xlsx and --docx for the help.
QList<CommandOption> documentKindOptionsHelp();

// Writes a document through write(path, error) at path and prints the path; on a failure one
// line on standard error says why. Returns the exit status.
int writeDocumentAt(const QString &path, Console &console,
                    const std::function<bool(const QString &, QString *)> &write);

} // namespace kranvel
