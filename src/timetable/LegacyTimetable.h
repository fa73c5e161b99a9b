#pragma once

#include <QString>

namespace kranvel {

class Database;
struct Session;

// Rewrites the older "|" timetable file s (relative to the workspace) in place in the
// current format, taking its columns to be the current classes in their order. False with
// the reason when the file cannot be read or written; the old file then stays as it was.
bool StaroeRaspConvert(Session &session, Database &db, const QString &s, QString *error);

} // namespace kranvel
