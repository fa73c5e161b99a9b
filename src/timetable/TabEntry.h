#pragma once

namespace kranvel {

enum class Mode;

class Database;
class UserPrompts;
struct Session;

// True when switching from one tab to another asks first whether unsaved grid changes
// may be dropped: between the timetable and the template, and from either to the others.
// A click on the active timetable or template tab reloads without asking.
bool modeSwitchAsks(Mode active, Mode target);

// Leaving the active mode (steps 1 and 2 of a mode switch): leaving or re-entering the load
// tab re-reads teachers, classes and the load; leaving the template tab with the grid shown
// keeps the grid's texts in the weekly template in memory.
void leaveMode(Session &session, Database &db, bool gridShown);

// Rebuilds the grid for the current classes and lessons and reloads the weekly template.
void rebuildGrid(Session &session, Database &db);

// The data of entering the timetable tab: the target date's file is loaded, or the grid
// cleared when there is none; then the subject lock ticks are set and the locks reapplied.
// False when the target date has no file.
bool enterTimetable(Session &session, Database &db, UserPrompts &prompts);

// The template completion: clears the grid, fills it from the weekday shown and runs the
// checks.
void dejstv(Session &session);

} // namespace kranvel
