#pragma once

#include <QString>
#include <QStringList>

namespace kranvel {

class Database;
class TextLines;
struct Session;

// The lines of the older "|" timetable file `lines` in the current format, taking its
// columns to be the current classes in their order (mas_Klass is read again first).
QStringList convertedTimetable(Session &session, Database &db, TextLines lines);

// Rewrites the older "|" timetable file s (relative to the workspace) in place in the
// current format, taking its columns to be the current classes in their order. False with
// the reason when the file cannot be read or written; the old file then stays as it was.
bool StaroeRaspConvert(Session &session, Database &db, const QString &s, QString *error);

} // namespace kranvel
