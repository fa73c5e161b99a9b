#pragma once

namespace kranvel {

class Database;
struct Session;

// Whether reading the teaching load rebuilds the stored subject list and drops the blocked
// subjects no teacher teaches any more, as the editor does, or leaves the database as it is.
enum class StoredSubjects { Rebuild, Leave };

// Start-up after the settings: the teachers and classes, the teaching load, then the day grid
// built for them. False when the database could not be read; the grid is built regardless.
bool loadTeachersAndGrid(Session &session, Database &db, StoredSubjects stored);

// The arrangement choosers as start-up sets them (no empty leading lessons, every lesson
// usable, in both shifts) and the highlight mode "совпадения".
void startupChoosers(Session &session);

// The school as start-up reads it, for a program without a window: the settings (LoadSetDB
// with zapret = 1), teachers, classes and load, the grid, the choosers. Nothing is written.
bool readSchool(Session &session, Database &db);

} // namespace kranvel
