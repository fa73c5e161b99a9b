/*
 * Holds helpers shared by the document commands. They read the --xlsx/--docx pair into a
 * DocumentKind and supply the help lines for that pair. They also wrap the writing of a document
 * so that what libraries print on standard error is hidden, and the outcome becomes the path or
 * one error line, plus an exit status.
 */
#include "cli/DocumentOptions.h"

#include "cli/Command.h"
#include "cli/Console.h"
#include "cli/Options.h"
#include "cli/QuietErrorStream.h"

#include <QDir>

namespace kranvel {

namespace {

const QString XlsxOption = QStringLiteral("xlsx");
const QString DocxOption = QStringLiteral("docx");

} // namespace

bool documentKindOption(const Options &options, DocumentKind *kind, QString *error) {
    const bool xlsx = options.isSet(XlsxOption);
    const bool docx = options.isSet(DocxOption);
    // Equal flags mean both or neither were given, and the message tells which of the two it is.
    if (xlsx == docx) {
        *error = xlsx ? QStringLiteral("укажите только один вид документа: --xlsx или --docx")
                      : QStringLiteral("не указан вид документа: --xlsx или --docx");
        return false;
    }
    *kind = xlsx ? DocumentKind::Spreadsheet : DocumentKind::Text;
    return true;
}

QList<CommandOption> documentKindOptionsHelp() {
    return {{XlsxOption, QString(), QStringLiteral("документ Excel (.xlsx)")},
            {DocxOption, QString(), QStringLiteral("документ Word (.docx)")}};
}

int writeDocumentAt(const QString &path, Console &console,
                    const std::function<bool(const QString &, QString *)> &write) {
    QString error;
    bool written = false;
    {
        const QuietErrorStream quiet;
        written = write(path, &error);
    }
    if (!written) {
        console.error(QStringLiteral("Не удалось сохранить файл ") +
                      QDir::toNativeSeparators(path) + QStringLiteral(": ") + error);
        return exitStatus::Error;
    }
    console.out(QDir::toNativeSeparators(path));
    return exitStatus::Ok;
}

} // namespace kranvel
