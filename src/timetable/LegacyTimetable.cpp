/*
 * Rewrites an older "|"-separated timetable file in the current format, in place.
 * StaroeRaspConvert reads the bytes, keeps a ".old" copy through keepOriginal, builds the new
 * lines with convertedTimetable from the session's classes and grid size, and writes them back
 * with writeLines. The chain stops at the first step that fails, with that step's reason.
 */
#include "timetable/LegacyTimetable.h"

#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "model/Session.h"
#include "timetable/TextFile.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kranvel {

namespace {

constexpr QChar OldTerminator = QLatin1Char('|');

// The fields of columns 1..columns of a buffer row as a line of the current format.
QString currentLine(const QStringList &row, int columns) {
    // Index 0 holds the row label and is left out.
    return fieldsLine(row.mid(1, columns), FieldTerminator);
}

// Keeps the original of path beside it, once: a copy made earlier stays as it is, and must
// be of the same file.
bool keepOriginal(const QString &path, const QByteArray &bytes, QString *error) {
    const QString copy = keptOriginal(path);
    const QString copyName = QFileInfo(copy).fileName();
    if (QFileInfo::exists(copy)) {
        QByteArray kept;
        if (!readFile(copy, &kept, error))
            return false;
        // An identical copy is accepted, so converting again after a failed write goes ahead.
        if (kept == bytes)
            return true;
        *error = QStringLiteral("файл записан в старом формате, а его копия %1 уже есть и "
                                "отличается от него; файл не преобразован")
                     .arg(copyName);
        return false;
    }
    QFile original(path);
    if (!original.copy(copy)) {
        *error = QStringLiteral("не удалось сохранить копию %1 (%2); файл не преобразован")
                     .arg(copyName, original.errorString());
        return false;
    }
    return true;
}

} // namespace

QString keptOriginal(const QString &path) {
    return path + QStringLiteral(".old");
}

bool convertedTimetable(Session &session, Database &db, TextLines lines, QStringList *out,
                        QString *error) {
    // A lesson line has one terminator for the row label and one per class, so "x|a|b|" gives 2
    // classes.
    const int oldClasses = int(lines.line(0).count(OldTerminator)) - 1;
    int lineCount = 0;
    while (lineCount < lines.count() && lines.line(lineCount) != QLatin1String("~end~"))
        ++lineCount;
    // The lines before "~end~" are the lesson lines, the same number of room lines and one note,
    // so 13 lines give 6 rows.
    const int oldRows = (lineCount - 1) / 2;

    readClasses(session, db);

    const int maxUr = session.grid.rowCount();
    const int columns = qMax(session.grid.klassvis(), 0);
    if (session.mas_Klass.isEmpty() || columns < 1) {
        *error = QStringLiteral("файл записан в старом формате, без названий классов; он будет "
                                "преобразован и открыт, когда в школе появится хотя бы один "
                                "класс");
        return false;
    }
    // Row 0 holds the class names, rows 1..maxUr the lessons and rows maxUr + 1..2 * maxUr the
    // rooms; column 0 is the label.
    TMasRecord2 buffer(2 * maxUr + 2, QStringList(columns + 1));
    for (int k = 0; k < columns; ++k)
        buffer[0][k + 1] = session.mas_Klass.value(k).value(1);

    // Rows and classes beyond the grid are dropped, and missing ones stay empty: a 7-row file in a
    // 6-row grid keeps 6 rows.
    const int r = qMin(oldRows, maxUr);
    const int c = qBound(0, oldClasses, columns);
    for (int i = 1; i <= r; ++i) {
        QString line = lines.next();
        takeField(line, OldTerminator); // the row label
        takeFields(line, OldTerminator, c, buffer[i]);
    }
    // The dropped lesson lines are skipped so the room lines start in step; the dropped room lines
    // are skipped the same way before the note.
    lines.skip(oldRows - r);
    for (int i = 1; i <= r; ++i)
        takeFields(lines.next(), OldTerminator, c, buffer[maxUr + i]);
    lines.skip(oldRows - r);
    const QString note = lines.next();

    for (int i = 1; i <= 2 * maxUr; ++i) {
        for (QString &cell : buffer[i]) {
            // A cell holding a single space is stored as empty.
            if (cell == QLatin1String(" "))
                cell.clear();
        }
    }

    *out =
        QStringList{QLatin1String(CurrentFormatVersion),
                    fieldsLine({QString::number(maxUr), QString::number(columns)}, FieldTerminator),
                    currentLine(buffer.at(0), columns)};
    for (int i = 1; i <= 2 * maxUr; ++i)
        *out << currentLine(buffer.at(i), columns);
    *out << note;
    return true;
}

bool StaroeRaspConvert(Session &session, Database &db, const QString &s, QString *error) {
    const QString path = QDir(session.adr).filePath(s);
    QByteArray bytes;
    if (!readFile(path, &bytes, error) || !keepOriginal(path, bytes, error))
        return false;
    QStringList converted;
    return convertedTimetable(session, db, TextLines(bytes), &converted, error) &&
           writeLines(path, converted, error);
}

} // namespace kranvel
