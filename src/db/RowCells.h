#pragma once

#include <QString>

namespace kranvel {

class Database;
struct Session;

// Zapolnit_Predmeti_Pust: writes the empty text into every class cell of row id of tbl;
// a row of "Nagruzka" first gets the next colour of the counter. One transaction.
bool Zapolnit_Predmeti_Pust(Session &session, Database &db, const QString &tbl, const QString &id);

} // namespace kranvel
