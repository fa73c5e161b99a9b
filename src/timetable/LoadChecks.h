#pragma once

namespace kranvel {

struct Session;

// The checks that derive cell state after the grid was filled, each in the order its
// loader runs them. The editing checks run only when session.checks is set.

// The subject lock ticks read again with chek_pderm 0, then chek_pderm := 1 and the locks
// reapplied.
void reloadSubjectLocks(Session &session);

// After a timetable file was loaded: teachers and clash colours, room clashes, subject
// lock ticks and locks, last used lessons, chek_pderm := 1, lessons without teacher, the
// second-shift division, and the idle markers when "окна" is ticked.
void checksAfterFileLoad(Session &session);

// After the template tab showed another weekday: teachers and clash colours, subject lock
// ticks (chek_pderm 0 around them) and locks, last used lessons, lessons without teacher,
// idle markers.
void checksAfterWeekdaySwitch(Session &session);

// After entering the template tab: as after a weekday switch, with the room clashes too.
void checksAfterTemplateEntry(Session &session);

// After a template weekday was loaded into the dated timetable: teachers and clash colours,
// room clashes, subject lock ticks and locks, last used lessons, chek_pderm := 1, lessons
// without teacher, idle markers.
void checksAfterTemplateLoad(Session &session);

} // namespace kranvel
