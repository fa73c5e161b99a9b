/*
 * Turns the two export buttons into files. exportDocument picks the work by the session's mode:
 * the day's timetable is written under adr/raspisanie after the user agrees, and the weekly
 * template under adr/setka without asking. The layout goes to the .docx or .xlsx writer through
 * replaceFile, and the writer fills the temporary path replaceFile hands it. The busy signal
 * brackets only the write. A failed write is shown with its path and the writer's reason.
 */
#include "export/DocumentExport.h"

#include "export/DayLayout.h"
#include "export/DocxWriter.h"
#include "export/FileReplace.h"
#include "export/TemplateLayout.h"
#include "export/XlsxWriter.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/Weekdays.h"
#include "timetable/WeeklyTemplate.h"

#include <QDir>

namespace kranvel {

namespace {

QString suffix(DocumentKind kind) {
    return kind == DocumentKind::Spreadsheet ? QStringLiteral(".xlsx") : QStringLiteral(".docx");
}

QString question(const QDate &date, DocumentKind kind) {
    return QStringLiteral("Сохранить расписание на ") + day2(date) +
           (kind == DocumentKind::Spreadsheet ? QStringLiteral(" в файл Excel?")
                                              : QStringLiteral(" в файл Word?")) +
           QStringLiteral("\r\nРанее сохраненный файл будет удален.");
}

QString exportDocument(Session &session, UserPrompts &prompts, DocumentKind kind,
                       const BusySignal &signal) {
    // The signal is optional: an empty std::function is skipped, not called.
    const auto busy = [&signal](bool on) {
        if (signal)
            signal(on);
    };
    QString path;
    QString error;
    bool written = false;
    if (session.mode == Mode::Timetable) {
        const QDate date = session.targetDate;
        // Declining the question writes nothing and returns an empty path, so there is nothing to
        // report.
        if (!prompts.ask(question(date, kind)))
            return {};
        path = dayDocumentPath(session.adr, date, kind);
        busy(true);
        written = writeDayDocument(session, date, kind, path, &error);
        busy(false);
    } else if (session.mode == Mode::Template) {
        // The weekday on screen is taken into the template first.
        keepTemplateEdits(session, false);
        path = templateDocumentPath(session.adr, kind);
        busy(true);
        written = writeTemplateDocument(session, kind, path, &error);
        busy(false);
    } else {
        return {};
    }
    // A failure from either branch is reported here once, and the empty return lets the caller
    // tell that no file was written.
    if (!written) {
        prompts.inform(saveFailureText(path, error), MessageKind::Error);
        return {};
    }
    return path;
}

// The .docx counterpart of writeSpreadsheet: writeDocx gets the temporary path from replaceFile,
// not path itself, and puts its reason into the string replaceFile passes.
bool writeDocument(const WordLayout &document, const QString &path, QString *error) {
    return replaceFile(
        path,
        [&document](const QString &temp, QString *reason) {
            return writeDocx(document, temp, reason);
        },
        error);
}

} // namespace

bool writeSpreadsheet(const SheetLayout &sheet, const QString &path, QString *error) {
    return replaceFile(
        path,
        [&sheet](const QString &temp, QString *reason) { return writeXlsx(sheet, temp, reason); },
        error);
}

QString saveFailureText(const QString &path, const QString &error) {
    return QStringLiteral("Не удалось сохранить файл\r\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n") + error;
}

// QDir::filePath joins with '/', so raspisanie and setka are taken relative to adr, and the suffix
// follows the document kind.
QString dayDocumentPath(const QString &adr, const QDate &date, DocumentKind kind) {
    return QDir(adr).filePath(QStringLiteral("raspisanie/") + DateShort(date) + suffix(kind));
}

QString templateDocumentPath(const QString &adr, DocumentKind kind) {
    return QDir(adr).filePath(QStringLiteral("setka/Сетка") + suffix(kind));
}

// The whole layout is built in memory before replaceFile is called.
bool writeDayDocument(const Session &session, const QDate &date, DocumentKind kind,
                      const QString &path, QString *error) {
    if (kind == DocumentKind::Spreadsheet)
        return writeSpreadsheet(daySheet(session, date), path, error);
    return writeDocument(dayDocument(session, date), path, error);
}

bool writeTemplateDocument(const Session &session, DocumentKind kind, const QString &path,
                           QString *error) {
    if (kind == DocumentKind::Spreadsheet)
        return writeSpreadsheet(templateSheet(session), path, error);
    return writeDocument(templateDocument(session), path, error);
}

// The two button handlers differ only in the document kind they pass on.
QString img_SB2Click(Session &session, UserPrompts &prompts, const BusySignal &busy) {
    return exportDocument(session, prompts, DocumentKind::Spreadsheet, busy);
}

QString img_SB12Click(Session &session, UserPrompts &prompts, const BusySignal &busy) {
    return exportDocument(session, prompts, DocumentKind::Text, busy);
}

} // namespace kranvel
