/*
 * Saves and loads the dated timetable files of the current format. Each file holds a version line,
 * then a line with the row and class counts, the class names, one line per lesson row, one per
 * room row, and the note, all as "#"-ended fields. RaspSave builds these lines from the grid
 * through timetableLines. RaspLoad reads the lines, converts an older format when needed, parses
 * them into masNewRasp for the grid's shape, then copies them into the grid by class name and runs
 * the load checks.
 */
#include "timetable/TimetableFile.h"

#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/GridShape.h"
#include "timetable/LegacyTimetable.h"
#include "timetable/LoadChecks.h"
#include "timetable/TextFile.h"
#include "timetable/Weekdays.h"

#include <QDir>
#include <QFileInfo>

namespace kranvel {

namespace {

QString displayName(const QString &s) {
    return QFileInfo(s).fileName();
}

// The note line split at "#": each terminated piece is one line; no "#" keeps it whole.
QString noteFromLine(QString line) {
    // For example "x#y#z" gives the lines "x" and "y", and the trailing "z" after the last "#" is
    // not kept.
    if (!line.contains(FieldTerminator))
        return line;
    QStringList lines;
    while (line.contains(FieldTerminator))
        lines << takeField(line, FieldTerminator);
    return lines.join(QLatin1Char('\n'));
}

QString noteLine(const QString &note) {
    // An empty note gives an empty line. For example "a\nb" gives "a#b#", the form noteFromLine
    // splits back.
    return note.isEmpty() ? QString() : fieldsLine(note.split(QLatin1Char('\n')), FieldTerminator);
}

} // namespace

QString timetableFile(const QDate &date) {
    return QStringLiteral("r_data/") + DateShort(date) + QStringLiteral(".ini");
}

bool isCurrentFormat(const QString &firstLine) {
    qsizetype end = firstLine.size();
    // Only trailing whitespace is ignored, so "ver.2.0 " counts as current but a leading space
    // does not.
    while (end > 0 && firstLine.at(end - 1).isSpace())
        --end;
    return QStringView(firstLine).left(end) == QLatin1String(CurrentFormatVersion);
}

QStringList timetableLines(const QStringList &classNames, const QList<QStringList> &lessons,
                           const QList<QStringList> &rooms, const QString &note) {
    // A file with R lesson rows therefore has 2R + 4 lines, the last one being the note.
    QStringList lines{
        QLatin1String(CurrentFormatVersion),
        fieldsLine({QString::number(lessons.size()), QString::number(classNames.size())},
                   FieldTerminator),
        fieldsLine(classNames, FieldTerminator)};
    for (const QStringList &row : lessons)
        lines << fieldsLine(row, FieldTerminator);
    for (const QStringList &row : rooms)
        lines << fieldsLine(row, FieldTerminator);
    lines << noteLine(note);
    return lines;
}

bool parseTimetable(TextLines lines, int maxUr, int klassvis, bool rooms, TMasRecord2 *buffer,
                    QString *error) {
    const int columns = qMax(klassvis, 0);
    *buffer = TMasRecord2(2 * maxUr + 2, QStringList(columns + 1));

    if (!lines.isText()) {
        *error = QStringLiteral("в файле есть байты, которые не могут быть текстом Windows-1251");
        return false;
    }
    // The version line is skipped here; isCurrentFormat has judged it before.
    lines.skip(1);
    QString sizes = lines.next();
    bool rowsOk = false;
    bool classesOk = false;
    const int fileRows = takeField(sizes, FieldTerminator).toInt(&rowsOk, 10);
    const int fileClasses = takeField(sizes, FieldTerminator).toInt(&classesOk, 10);
    if (!rowsOk || !classesOk || fileRows < 0 || fileClasses < 0) {
        *error = QStringLiteral("во второй строке нет числа уроков и числа классов");
        return false;
    }
    // Version, sizes, classes, lessons and rooms, each line ended, then the note: a file with
    // less was cut short and would load only in part. The note line may be missing.
    const qint64 expectedLines = 2 * qint64(fileRows) + 3;
    if (lines.count() < expectedLines ||
        (lines.count() == expectedLines && !lines.lastLineEnded())) {
        *error = QStringLiteral("файл обрезан: в нем %1 строк вместо %2")
                     .arg(lines.count())
                     .arg(expectedLines);
        return false;
    }
    // Rows and classes beyond the grid's shape are dropped. Extra classes fall away because
    // takeFields reads only c fields per line.
    const int r = qMin(fileRows, maxUr);
    const int c = qMin(fileClasses, columns);

    takeFields(lines.next(), FieldTerminator, c, (*buffer)[0]);
    for (int i = 1; i <= r; ++i)
        takeFields(lines.next(), FieldTerminator, c, (*buffer)[i]);
    // Skipping the file's extra lesson rows puts the next line at the first room row. For example
    // a file of 8 rows read into a grid of 6 reads 6 lesson rows, skips 2, reads 6 room rows and
    // skips 2 more before the note.
    lines.skip(fileRows - r);
    for (int i = 1; i <= r; ++i) {
        // The room lines are consumed even when rooms are not wanted, so the note line is still
        // reached.
        const QString line = lines.next();
        if (rooms)
            takeFields(line, FieldTerminator, c, (*buffer)[maxUr + i]);
    }
    lines.skip(fileRows - r);
    // The row has columns + 1 entries, so column 1 exists only when there is at least one class.
    if (columns >= 1)
        (*buffer)[2 * maxUr + 1][1] = lines.next();
    return true;
}

bool ZapolnitMasRasp(Session &session, const TextLines &lines, int zagruz_kab, QString *error) {
    return parseTimetable(lines, session.grid.rowCount(), session.grid.klassvis(), zagruz_kab == 1,
                          &session.masNewRasp, error);
}

bool RaspSave(Session &session, UserPrompts &prompts, const QString &s, const QString &soob) {
    DayGrid &grid = session.grid;
    const int rows = grid.rowCount();
    const int columns = qMax(grid.klassvis(), 0);
    // The single-space lessons are emptied in the grid itself, not only in the written file.
    forEachLessonCell(grid, [](int, int, GridCell &cell) {
        if (cell.lesson == QLatin1String(" "))
            cell.lesson.clear();
    });

    QStringList names;
    for (int k = 0; k < columns; ++k)
        names << session.mas_Klass.value(k).value(1);
    QList<QStringList> lessons;
    QList<QStringList> rooms;
    for (int i = 1; i <= rows; ++i) {
        QStringList rowLessons;
        QStringList rowRooms;
        for (int j = 1; j <= columns; ++j) {
            rowLessons << grid.cell(i, j).lesson;
            rowRooms << grid.cell(i, j).room;
        }
        lessons << rowLessons;
        rooms << rowRooms;
    }
    const QStringList lines = timetableLines(names, lessons, rooms, grid.note);

    QString error;
    if (!writeLines(QDir(session.adr).filePath(s), lines, &error)) {
        prompts.inform(
            QStringLiteral("Не удалось сохранить файл %1:\r%2").arg(displayName(s), error),
            MessageKind::Error);
        return false;
    }
    // The message soob is shown only after a successful write.
    prompts.inform(soob);
    return true;
}

bool RaspLoad(Session &session, Database &db, UserPrompts &prompts, const QString &s,
              int zagruz_kab, OldFormat oldFormat) {
    // Clearing first means that any failure below leaves an empty grid.
    RaspClear(session);
    const QString path = QDir(session.adr).filePath(s);
    QString error;
    TextLines lines;
    bool ok = TextLines::read(path, &lines, &error);
    if (ok && !isCurrentFormat(lines.line(0))) {
        if (oldFormat == OldFormat::RewriteFile) {
            // The converted file is read again from disk, so the parse sees what was written.
            ok = StaroeRaspConvert(session, db, s, &error) && TextLines::read(path, &lines, &error);
        } else {
            QStringList converted;
            ok = convertedTimetable(session, db, lines, &converted, &error);
            // The converted lines are encoded back to Windows-1251, so TextLines reads them the
            // way it reads a file.
            lines = TextLines(windowsLines(converted));
        }
    }
    if (ok)
        ok = ZapolnitMasRasp(session, lines, zagruz_kab, &error);
    if (!ok) {
        prompts.inform(
            QStringLiteral("Не удалось открыть расписание %1:\r%2").arg(displayName(s), error),
            MessageKind::Error);
        return false;
    }

    readClasses(session, db);

    DayGrid &grid = session.grid;
    const TMasRecord2 &buffer = session.masNewRasp;
    const int rows = grid.rowCount();
    const int columns = grid.klassvis();
    // Each file column i goes to every grid class whose name equals the file's class name i, so
    // two classes with one name both get it. A grid class absent from the file keeps the cleared
    // cells.
    for (int i = 1; i <= columns; ++i) {
        const QString &name = buffer.at(0).at(i);
        for (int k = 0; k < session.mas_Klass.size() && k < columns; ++k) {
            if (session.mas_Klass.at(k).value(1) != name)
                continue;
            for (int j = 1; j <= rows; ++j) {
                GridCell &cell = grid.cell(j, k + 1);
                // Texts longer than the grid allows are cut to the grid's maximum lengths.
                cell.lesson = buffer.at(j).at(i).left(DayGrid::LessonMaxLength);
                if (zagruz_kab == 1)
                    cell.room = buffer.at(rows + j).at(i).left(DayGrid::RoomMaxLength);
            }
        }
    }
    grid.note = columns >= 1 ? noteFromLine(buffer.at(2 * rows + 1).at(1)) : QString();

    checksAfterFileLoad(session);
    return true;
}

} // namespace kranvel
