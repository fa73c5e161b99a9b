/*
 * Builds the hours report's class columns and fills them either from stored day files or from the
 * weekly template. RaspVipLoad reads one file, brings an older format to the current one, parses
 * it and counts each lesson cell into the report column whose shown class name matches. datedHours
 * drives RaspVipLoad date by date through DatedHoursRun, while templateWeekHours counts the
 * template directly. The remaining functions build the texts shown around the tables.
 */
#include "reports/HoursReport.h"

#include "model/Session.h"
#include "reports/DatedHoursRun.h"
#include "timetable/GridShape.h"
#include "timetable/LegacyTimetable.h"
#include "timetable/TextFile.h"
#include "timetable/TimetableFile.h"
#include "timetable/Weekdays.h"

#include <QDir>

namespace kranvel {

namespace {

// The older format ends every field with "|", its first line included; a first line that is
// neither the version nor such fields is damaged, and converting it would wipe the day.
bool olderFormat(const QString &firstLine) {
    return firstLine.contains(QLatin1Char('|'));
}

} // namespace

HoursTable reportColumns(const Session &session) {
    QStringList headers;
    // value() gives an empty row and name for a class row the list lacks, so there are always
    // klassvis headers.
    for (int j = 1; j <= session.grid.klassvis(); ++j)
        headers << NamKlass(session, session.mas_Klass.value(j - 1).value(1));
    return HoursTable(headers);
}

bool RaspVipLoad(Session &session, Database &db, const QString &s, HoursTable &table,
                 QString *error, OldFormat oldFormat) {
    const QString path = QDir(session.adr).filePath(s);
    TextLines lines;
    if (!TextLines::read(path, &lines, error))
        return false;
    if (!isCurrentFormat(lines.line(0))) {
        if (!olderFormat(lines.line(0))) {
            *error = QStringLiteral("файл не похож на расписание");
            return false;
        }
        // KeepFile converts only the lines in memory; otherwise the file is rewritten on disk and
        // read again, so both paths go on with current-format lines.
        if (oldFormat == OldFormat::KeepFile) {
            QStringList converted;
            if (!convertedTimetable(session, db, lines, &converted, error))
                return false;
            lines = TextLines(windowsLines(converted));
        } else if (!StaroeRaspConvert(session, db, s, error) ||
                   !TextLines::read(path, &lines, error)) {
            return false;
        }
    }

    const int maxUr = session.grid.rowCount();
    const int klassvis = table.classCount();
    TMasRecord2 buffer;
    // The file is parsed to the report's class count, not its own; the table is untouched until
    // every failure return is past.
    if (!parseTimetable(lines, maxUr, klassvis, false, &buffer, error))
        return false;

    // The first file column of each shown name.
    QHash<QString, int> columnOf;
    // Going from the last column down, a later insert overwrites, so a name shared by columns 2
    // and 5 maps to 2.
    for (int m = klassvis; m >= 1; --m)
        columnOf.insert(NamKlass(session, buffer.at(0).at(m)), m);
    for (int j = 1; j <= klassvis; ++j) {
        const int m = columnOf.value(table.classes().at(j - 1), 0);
        // A class the file lacks keeps its column as it was.
        if (m == 0)
            continue;
        for (int i = 1; i <= maxUr; ++i)
            table.count(buffer.at(i).at(m), j);
    }
    return true;
}

HoursTable datedHours(Session &session, Database &db, const QDate &from, const QDate &to,
                      const HoursProgress &progress, OldFormat oldFormat) {
    DatedHoursRun run(session, db, from, to, oldFormat);
    while (!run.atEnd()) {
        // The step's result is ignored, so missing and unreadable dates still advance the
        // progress.
        run.step();
        if (progress)
            progress(run.position(), run.dayCount());
    }
    return run.finish();
}

HoursTable templateWeekHours(const Session &session) {
    HoursTable table = reportColumns(session);
    const int maxUr = session.grid.rowCount();
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const TMasRecord2 &lessons = session.Setka.at(weekday).SetkaMasUr;
        for (int j = 1; j <= table.classCount(); ++j) {
            for (int i = 1; i <= maxUr; ++i)
                table.count(lessons.value(i).value(j), j);
        }
    }
    table.sortRows();
    return table;
}

QString skippedDaysText(const QList<SkippedDay> &skipped) {
    if (skipped.isEmpty())
        return {};
    QStringList dates;
    for (const SkippedDay &day : skipped)
        dates << DateShort(day.date);
    return QStringLiteral("Не удалось прочитать и не учтены: ") + dates.join(QStringLiteral(", "));
}

QString datedReportTitle(const QDate &from, const QDate &to) {
    return QStringLiteral("Выполнение программы в период с ") + DateShort(from) +
           QStringLiteral(" по ") + DateShort(to);
}

QString templateReportTitle() {
    return QStringLiteral("Соответствие часов учебному плану");
}

} // namespace kranvel
