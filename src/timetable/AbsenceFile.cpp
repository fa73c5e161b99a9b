/*
 * Keeps the teachers marked absent on a date in a per-date UTF-8 file in the workspace.
 * readAbsences accepts only names found in the school's teacher list, so a teacher who was renamed
 * or removed drops out on the next load. writeAbsences deletes the file when nobody is absent.
 * loadAbsences and saveAbsences resolve the path against session.adr and move
 * session.absentTeachers in and out.
 */
#include "timetable/AbsenceFile.h"

#include "model/RussianOrder.h"
#include "model/Session.h"
#include "timetable/TextFile.h"
#include "timetable/Weekdays.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace kranvel {

namespace {

// A line longer than any teacher's name is damage, not a name.
constexpr qsizetype MaxLineBytes = 1024;
// A file larger than 1 MiB is not read at all and gives no absent teachers.
constexpr qint64 MaxFileBytes = 1024 * 1024;

} // namespace

QString absenceFile(const QDate &date) {
    return QStringLiteral("r_data/") + DateShort(date) + QStringLiteral(".abs");
}

QStringList readAbsences(const QString &path, const QStringList &teachers) {
    QFile file(path);
    QStringList names;
    // A missing file reports size 0 and then fails to open, so it gives an empty list.
    if (file.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly))
        return names;
    const QByteArray bytes = file.readAll();
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.size() > MaxLineBytes)
            continue;
        // A new stateless decoder for each line keeps a broken sequence from carrying into the
        // next line, and hasError then speaks only of this line.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = decoder.decode(line);
        if (decoder.hasError() || !teachers.contains(name) || names.contains(name))
            continue;
        names << name;
    }
    // Sorting makes the result independent of the line order in the file.
    sortRussian(names);
    return names;
}

bool writeAbsences(const QString &path, const QStringList &names, QString *error) {
    if (names.isEmpty()) {
        QFile file(path);
        // With nobody absent, a file that is already missing counts as success. If removal fails,
        // the file stays and errorString is returned.
        if (!file.exists() || file.remove())
            return true;
        *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QString &name : names)
        bytes += name.toUtf8() + '\n';
    return writeWhole(path, bytes, error);
}

QStringList teacherNames(const Session &session) {
    QStringList names;
    for (const QStringList &teacher : session.mas_Ped) {
        // Field 1 of a mas_Ped record is the name; value() gives an empty string for a shorter
        // record, and empty names are skipped.
        const QString name = teacher.value(1);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void loadAbsences(Session &session, const QDate &date) {
    session.absentTeachers =
        readAbsences(QDir(session.adr).filePath(absenceFile(date)), teacherNames(session));
}

bool saveAbsences(const Session &session, const QDate &date, QString *error) {
    return writeAbsences(QDir(session.adr).filePath(absenceFile(date)), session.absentTeachers,
                         error);
}

} // namespace kranvel
