#pragma once

#include "export/SheetLayout.h"
#include "export/WordLayout.h"

#include <QDate>

namespace kranvel {

struct Session;

// The lesson-row counts of the day's tables: MaxStrokRasp split at its semicolons.
struct ExportRows {
    int max_strok = 0; // lesson lines of the first (or only) table
    int max_strok2 = 0; // lesson lines of the second-shift table of "две разные таблицы"
    int dop = 0;        // 1 when both shifts share one table
};
ExportRows exportRows(const Session &session);

// How the day's classes are split into tables.
enum class ShiftTables {
    Plain,    // no second shift: one table of all classes
    OneTable, // "в одной таблице": both shifts side by side
    TwoTables // "две разные таблицы": the second shift in a table of its own
};
ShiftTables shiftTables(const Session &session);

// The worksheet of the day's timetable (the session's grid) dated date.
SheetLayout daySheet(const Session &session, const QDate &date);

// The word-processor document of the day's timetable dated date, with the day's note.
WordLayout dayDocument(const Session &session, const QDate &date);

} // namespace kranvel
