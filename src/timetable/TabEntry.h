#pragma once

namespace kranvel {

enum class Mode;

class Database;
class UserPrompts;
struct Session;

// True when a tab click asks first whether unsaved grid changes may be dropped: whenever
// the timetable or the template is shown, also for a click on its own tab, which reloads it.
bool modeSwitchAsks(Mode active);

// Leaving the active mode (steps 1 and 2 of a mode switch): leaving or re-entering the load
// tab re-reads teachers, classes and the load; leaving the template tab with the grid shown
// keeps the grid's texts in the weekly template in memory.
void leaveMode(Session &session, Database &db, bool gridShown);

// Rebuilds the grid for the current classes and lessons, fits the second-shift division to
// it and reloads the weekly template.
void rebuildGrid(Session &session, Database &db);

// The data of entering the timetable tab: the target date's file is loaded, or the grid
// cleared when there is none, with its absent teachers; then the subject lock ticks are set
// and the locks reapplied.
// False when the target date has no file.
bool enterTimetable(Session &session, Database &db, UserPrompts &prompts);

// The template completion: clears the grid, fills it from the weekday shown and runs the
// checks.
void dejstv(Session &session);

} // namespace kranvel
