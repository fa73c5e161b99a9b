#pragma once

#include "model/Types.h"

#include <QDate>
#include <QString>

namespace kranvel {

class Database;
class TextLines;
class UserPrompts;
struct Session;

// The version line of the current format.
inline constexpr char CurrentFormatVersion[] = "ver.2.0";

// The character that ends every field of a line of the current format.
inline constexpr QChar FieldTerminator = QLatin1Char('#');

// The file of a date relative to the workspace: "r_data/dd.MM.yyyy.ini".
QString timetableFile(const QDate &date);

// True when the first line of a file is the version line of the current format; spaces an
// editor left after it do not make the file an older one.
bool isCurrentFormat(const QString &firstLine);

// The lines of a timetable file of the classes: lessons[i][k] and rooms[i][k] are the texts
// of lesson row i + 1 and class k, the note's lines are joined by "\n".
QStringList timetableLines(const QStringList &classNames, const QList<QStringList> &lessons,
                           const QList<QStringList> &rooms, const QString &note);

// Parses the lines of a timetable file into buffer, shaped 2 * maxUr + 2 rows by klassvis + 1
// columns: row 0 the class names, rows 1..maxUr the lessons, rows maxUr + 1..2 * maxUr the
// rooms (left empty unless rooms are wanted), row 2 * maxUr + 1 column 1 the note line.
// False with the reason when the bytes are not text, the second line is not two numbers, or
// the file has fewer lines than those numbers call for (it was cut short).
bool parseTimetable(TextLines lines, int maxUr, int klassvis, bool rooms, TMasRecord2 *buffer,
                    QString *error);

// Parses the lines of a timetable file into masNewRasp for the grid's shape; zagruz_kab = 1
// takes the room texts too.
bool ZapolnitMasRasp(Session &session, const TextLines &lines, int zagruz_kab, QString *error);

// Writes the grid into the file s (relative to the workspace), creating or replacing it,
// then shows soob. A lesson holding a single space is emptied first. A failure is reported
// and leaves the old file as it was.
bool RaspSave(Session &session, UserPrompts &prompts, const QString &s, const QString &soob);

// What loading an older-format file does with the file: rewrites it in the current format,
// as the editor does, or converts it only for the load and leaves the file as it is.
enum class OldFormat { RewriteFile, KeepFile };

// Clears the grid and fills it from the file s: an older file is converted first, the
// columns are placed by class name, the note split at "#", then the checks run. A file that
// cannot be read or parsed is reported and leaves the grid cleared.
bool RaspLoad(Session &session, Database &db, UserPrompts &prompts, const QString &s,
              int zagruz_kab, OldFormat oldFormat = OldFormat::RewriteFile);

} // namespace kranvel
