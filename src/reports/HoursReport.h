#pragma once

#include "reports/HoursTable.h"
#include "timetable/TimetableFile.h"

#include <QDate>
#include <QString>

#include <functional>

namespace kranvel {

class Database;
struct Session;

// An empty report: one column per class of the session, headed as the grid shows it.
HoursTable reportColumns(const Session &session);

// RaspVipLoad: counts the stored day s (relative to the workspace) into the table, matching
// file columns to report columns by the shown class name. An older file is converted first,
// in place or only for the count. False with the reason when the file cannot be read, is in
// neither format or cannot be parsed; the table is then unchanged.
bool RaspVipLoad(Session &session, Database &db, const QString &s, HoursTable &table,
                 QString *error, OldFormat oldFormat = OldFormat::RewriteFile);

// Called after each date of a dated report with the dates done and the dates in all.
using HoursProgress = std::function<void(int done, int total)>;

// The dated report (RaschetVipProg, reg = 0): every stored day from `from` to `to` inclusive.
HoursTable datedHours(Session &session, Database &db, const QDate &from, const QDate &to,
                      const HoursProgress &progress = {},
                      OldFormat oldFormat = OldFormat::RewriteFile);

// The template week (RaschetVipProg, reg = 1): all seven weekdays of the template, template
// column j counted into class column j.
HoursTable templateWeekHours(const Session &session);

// "Не удалось прочитать и не учтены: " and the dates of the skipped days; empty without any.
QString skippedDaysText(const QList<SkippedDay> &skipped);

// The titles of the two reports.
QString datedReportTitle(const QDate &from, const QDate &to);
QString templateReportTitle();

} // namespace kranvel
