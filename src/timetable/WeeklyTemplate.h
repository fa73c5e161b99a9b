#pragma once

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// Copies the grid's lesson and room texts into the template of the weekday shown
// (Setka[vibr_den_set]); with emptySingleSpaces a lesson holding one space is emptied first.
void keepTemplateEdits(Session &session, bool emptySingleSpaces);

// In template mode, copies the lesson text (room text) of cell (i, j) into the template of the
// weekday shown; outside template mode does nothing.
void copyLessonToTemplate(Session &session, int i, int j);
void copyRoomToTemplate(Session &session, int i, int j);

// Fills the grid from the template of weekday den (1..7), the room texts too when kab = 1,
// then reapplies the second-shift division.
void SetkaZapol(Session &session, int den, int kab);

// rctSetClick: keeps the grid in the weekday being left, shows weekday day and runs the
// checks.
void rctSetClick(Session &session, int day);

// Takes the grid into the weekday shown, then writes every cell of the week in one
// transaction and shows "Данные сохранены". False (and nothing written) on a database error.
bool SetkaSave(Session &session, Database &db, UserPrompts &prompts);

// img_SB9Click: after the question, fills the dated timetable from the template of the
// target date's weekday (rooms only when the setting says so), empties the note and runs
// the checks. False when the user declined.
bool img_SB9Click(Session &session, UserPrompts &prompts);

// Empties, in memory, every lesson and room of the weekday shown.
void clearTemplateDay(Session &session);

} // namespace kranvel
