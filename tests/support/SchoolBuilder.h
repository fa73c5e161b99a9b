#pragma once

#include <QStringList>

namespace kranvel {
class Database;
struct Session;
} // namespace kranvel

namespace kranvel::test {

// Adds a class with its columns in the load table and in the fourteen template tables.
bool addClass(Database &db, const QString &name);

// Adds a teacher with colour number color; load[c] is the cell of class c (subjects, each
// followed by "\r").
bool addTeacher(Database &db, const QString &name, int color, const QStringList &load);

// Reads the school into the session as start-up does: the workspace, teachers, classes,
// load, the grid of maxUr lessons and the weekly template (given maxUr rows first).
bool loadSchool(Session &session, Database &db, const QString &adr, int maxUr);

} // namespace kranvel::test
