#pragma once

#include <QString>
#include <QStringList>

namespace kranvel {

class Database;
class TextLines;
struct Session;

// The lines of the older "|" timetable file `lines` in the current format, taking its
// columns to be the current classes in their order (mas_Klass is read again first). False
// with the reason while no class exists: the file has no class names to keep its columns by.
bool convertedTimetable(Session &session, Database &db, TextLines lines, QStringList *out,
                        QString *error);

// Rewrites the older "|" timetable file s (relative to the workspace) in place in the
// current format, taking its columns to be the current classes in their order. The original
// is kept beside it as s + ".old" first; a copy that exists is never replaced. Nothing is
// converted while no class exists (the file has no class names to keep its columns by), when
// the copy cannot be made, or when an earlier copy differs from the file. False with the
// reason in each of these cases and when the file cannot be read or written; the file then
// stays as it was.
bool StaroeRaspConvert(Session &session, Database &db, const QString &s, QString *error);

// The name of the copy kept of an older timetable file before it is converted.
QString keptOriginal(const QString &path);

} // namespace kranvel
