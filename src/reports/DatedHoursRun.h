#pragma once

#include "reports/HoursTable.h"
#include "timetable/TimetableFile.h"

#include <QDate>

namespace kranvel {

class Database;
struct Session;

// The hours report over a range of dates, one date per step, so that a window can show its
// progress between steps. Each date with a stored timetable is counted (RaspVipLoad); a date
// whose file cannot be read is noted in the table's skipped days.
class DatedHoursRun {
public:
    // The report columns are the session's classes; an end before the start gives no dates.
    // An older file is rewritten in the current format, or converted only for the count.
    DatedHoursRun(Session &session, Database &db, const QDate &from, const QDate &to,
                  OldFormat oldFormat = OldFormat::RewriteFile);

    // The dates of the range and how many of them are done.
    int dayCount() const { return m_days; }
    int position() const { return m_position; }
    bool atEnd() const { return m_position >= m_days; }
    // The date the next step reads.
    QDate date() const { return m_from.addDays(m_position); }

    // Counts the next date when its timetable is stored and moves on; true when it was stored.
    bool step();
    // The table with its rows in the report's order.
    HoursTable finish();

private:
    Session &m_session;
    Database &m_db;
    QDate m_from;
    OldFormat m_oldFormat;
    int m_days;
    int m_position = 0;
    HoursTable m_table;
};

} // namespace kranvel
