/*
 * Walks a date range one day per step and counts each stored day's timetable into one HoursTable,
 * whose columns come from the session's classes; finish sorts the rows once the steps are done.
 */
#include "reports/DatedHoursRun.h"

#include "model/Session.h"
#include "reports/HoursReport.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFileInfo>

namespace kranvel {

// An invalid date or an end before the start gives zero days, so atEnd holds at once; a start and
// end six days apart give 6 + 1 = 7 days.
DatedHoursRun::DatedHoursRun(Session &session, Database &db, const QDate &from, const QDate &to,
                             OldFormat oldFormat)
    : m_session(session)
    , m_db(db)
    , m_from(from)
    , m_oldFormat(oldFormat)
    , m_days(from.isValid() && to.isValid() && to >= from ? int(from.daysTo(to)) + 1 : 0)
    , m_table(reportColumns(session)) {
}

bool DatedHoursRun::step() {
    if (atEnd())
        return false;
    const QDate d = date();
    // The position moves on before the file check, so a date without a stored file is passed and
    // never retried.
    ++m_position;
    const QString s = timetableFile(d);
    if (!QFileInfo::exists(QDir(m_session.adr).filePath(s)))
        return false;
    QString error;
    // A day that fails to load is recorded with its reason, and the step still returns true.
    if (!RaspVipLoad(m_session, m_db, s, m_table, &error, m_oldFormat))
        m_table.addSkipped(d, error);
    return true;
}

HoursTable DatedHoursRun::finish() {
    m_table.sortRows();
    return m_table;
}

} // namespace kranvel
