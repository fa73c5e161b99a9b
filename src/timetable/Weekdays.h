#pragma once

#include <QDate>
#include <QString>

namespace kranvel {

// Nominative, capitalised weekday name of the date ("Среда").
QString day(const QDate &date);

// Accusative, lower-case weekday name of the date, as the questions use it ("среду").
QString day2(const QDate &date);

// Weekday num, Monday = 1 ... Sunday = 7 ("Понедельник").
QString daySet(int num);

// Weekday num, Monday = 1 ... Sunday = 7, in the accusative, lower case ("среду").
QString daySet2(int num);

// Position 1..7 of a Monday-first weekday name; 0 for a name that is none.
int NumDnya(const QString &name);

// The date text that names the timetable and export files: always dd.MM.yyyy, whatever the
// machine's locale, so a short date with "/" can never turn into a path.
QString DateShort(const QDate &date);

// The date in words, the month in the genitive: "1 января 2026 года".
QString DataSlov(const QDate &date);

// Reads a file name made by DateShort back as a date; invalid when it is none.
QDate parseDateShort(const QString &text);

} // namespace kranvel
