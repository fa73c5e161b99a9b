#pragma once

#include "export/SheetLayout.h"

#include <QDate>

namespace kranvel {

class HoursTable;

// The worksheet of the hours report: the report's title, an empty row, the table as the
// report window shows it (bordered, the counts stored as numbers) and, below it, the days
// that could not be read.
SheetLayout datedReportSheet(const HoursTable &table, const QDate &from, const QDate &to);
SheetLayout templateReportSheet(const HoursTable &table);

} // namespace kranvel
