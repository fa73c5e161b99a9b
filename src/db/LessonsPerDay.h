#pragma once

namespace kranvel {

class Database;
struct Session;

// ComboBox1Change: the number of lessons per day becomes lessons (6..16). The setting is
// written and every one of the fourteen template tables gets rows added (class cells empty)
// or its last rows removed, by id, so that it holds one row per lesson; then the template
// is reloaded. All in one transaction. Nothing happens while zapret = 1; the same number
// again changes no template row.
bool changeLessonsPerDay(Session &session, Database &db, int lessons);

} // namespace kranvel
