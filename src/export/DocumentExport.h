#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kranvel {

class UserPrompts;
struct Session;
struct SheetLayout;

// The two kinds of documents.
enum class DocumentKind {
    Spreadsheet, // .xlsx
    Text,        // .docx
};

// Where the documents go: adr/raspisanie/<DateShort>.xlsx (.docx) for a day,
// adr/setka/Сетка.xlsx (.docx) for the weekly template.
QString dayDocumentPath(const QString &adr, const QDate &date, DocumentKind kind);
QString templateDocumentPath(const QString &adr, DocumentKind kind);

// Writes the timetable of date (the session's grid, its note, the second-shift and layout
// settings and the lesson counts CBox12/CBox22) as a document at path. The old file at path is
// replaced only by a complete new one; false with the reason in error.
bool writeDayDocument(const Session &session, const QDate &date, DocumentKind kind,
                      const QString &path, QString *error);

// Writes the whole weekly template (Setka, the class names of the grid and the layout
// settings) as a document at path, the same way.
bool writeTemplateDocument(const Session &session, DocumentKind kind, const QString &path,
                           QString *error);

// Writes the worksheet as an .xlsx workbook at path, replacing the old file at path only by a
// complete new one; false with the reason in error.
bool writeSpreadsheet(const SheetLayout &sheet, const QString &path, QString *error);

// The information box's text when the file at path could not be written for the reason error.
QString saveFailureText(const QString &path, const QString &error);

// Called with true before a document is written and with false once it is done.
using BusySignal = std::function<void(bool busy)>;

// img_SB2Click (spreadsheet) and img_SB12Click (document): on the timetable tab, after the
// question, writes the target date's timetable; on the template tab writes the whole template
// without asking; on other tabs does nothing. A failure is reported in the information box
// with the file's path. Returns the path of the written file, empty when none was written.
QString img_SB2Click(Session &session, UserPrompts &prompts, const BusySignal &busy);
QString img_SB12Click(Session &session, UserPrompts &prompts, const BusySignal &busy);

} // namespace kranvel
