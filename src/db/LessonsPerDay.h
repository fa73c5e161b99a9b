#pragma once

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// ComboBox1Change: the number of lessons per day becomes lessons (6..16). The setting is
// written and every one of the fourteen template tables gets rows added (class cells empty)
// or its last rows removed, by id, so that it holds one row per lesson; then the template
// is reloaded. All in one transaction. When rows that go hold lessons, the user is asked
// first, with their number; "Нет" changes nothing. Nothing happens while zapret = 1; the
// same number again changes no template row. False when nothing was changed.
bool changeLessonsPerDay(Session &session, Database &db, UserPrompts &prompts, int lessons);

// At start-up: every template table gets the rows it lacks for max_ur lessons (class cells
// empty), so that the template can be saved; surplus rows at its end are dropped while they
// hold nothing. One transaction, run only when a table needs it.
bool fitTemplateToLessons(Session &session, Database &db);

} // namespace kranvel
