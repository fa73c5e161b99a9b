#pragma once

#include <QDate>
#include <QStringList>

namespace kranvel {

struct Session;

// The teachers marked absent on a date are kept beside its timetable file, so that file
// stays exactly in its format: "r_data/dd.MM.yyyy.abs" (relative to the workspace), UTF-8,
// one teacher's name per line.
QString absenceFile(const QDate &date);

// The names of the file's lines that are teachers of the list, once each, in Russian
// alphabetical order. A missing or unreadable file gives none; an empty line, a line that is
// not valid UTF-8 or names no teacher of the list is passed over.
QStringList readAbsences(const QString &path, const QStringList &teachers);

// Writes the names, one per line, through a save file; with no name the file is removed.
// False with the reason when the file cannot be written or removed; the old file then stays.
bool writeAbsences(const QString &path, const QStringList &names, QString *error);

// The names of the teachers of the school (mas_Ped).
QStringList teacherNames(const Session &session);

// Reads the absent teachers of date into session.absentTeachers.
void loadAbsences(Session &session, const QDate &date);

// Writes session.absentTeachers as the absent teachers of date.
bool saveAbsences(const Session &session, const QDate &date, QString *error);

} // namespace kranvel
