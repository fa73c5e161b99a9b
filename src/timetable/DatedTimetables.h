#pragma once

#include <QDate>

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// "Все несохраненные изменения будут удалены.\r\nПродолжить?", asked before the grid's
// unsaved changes may be lost.
const QString &dropChangesQuestion();

// Why a date is opened: to edit it (it becomes the target date too) or to copy it into the
// target date.
enum class OpenRole { Edit, CopyFrom };

// After the question, loads the timetable of date, or clears the grid and says that there is
// none. Opening to edit makes date the target date and reads its absent teachers. False when
// the user declined.
bool openDate(Session &session, Database &db, UserPrompts &prompts, const QDate &date,
              OpenRole role);

// True, after the message "Содержатся запрещенные символы." with the allowed characters,
// when a lesson or room text of the grid holds a character outside the allowed set.
bool refuseForbiddenCharacters(const Session &session, UserPrompts &prompts);

// Writes the absent teachers of the session and the grid as the timetable file of date
// (RaspSave) with the message "Расписание на " + the weekday + " успешно сохранено".
bool saveDatedTimetable(Session &session, UserPrompts &prompts, const QDate &date);

// img_SB11Click: refuses a grid with forbidden characters; otherwise, after the question,
// saves the timetable under the target date (timetable tab) or the template (template tab).
bool saveDay(Session &session, Database &db, UserPrompts &prompts);

// img_SB10Click: after the question, clears the grid (and, in the template tab, the weekday
// shown in memory) and recounts the last used lessons. False when the user declined.
bool clearDay(Session &session, UserPrompts &prompts);

} // namespace kranvel
