#pragma once

namespace kranvel {

class Database;
struct Session;

// Reads the fourteen template tables into Setka[1..7] for the current classes.
bool LoadSetkaDB(Session &session, Database &db);

} // namespace kranvel
