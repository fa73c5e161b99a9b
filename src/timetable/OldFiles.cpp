#include "timetable/OldFiles.h"

#include "timetable/Weekdays.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kranvel {

namespace {

// One pass: every file matching *.suffix in folder and its subfolders whose name is a date
// before `before` has the file of the same name directly in folder deleted.
int deletePass(const QString &folder, const QString &suffix, const QDate &before) {
    QStringList names;
    QDirIterator it(folder, {QStringLiteral("*.") + suffix}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        const QDate date = parseDateShort(name.left(name.size() - suffix.size() - 1));
        if (date.isValid() && date < before)
            names << name;
    }
    const QDir dir(folder);
    int deleted = 0;
    for (const QString &name : std::as_const(names)) {
        if (QFile::remove(dir.filePath(name)))
            ++deleted;
    }
    return deleted;
}

} // namespace

int deleteOldFiles(const QString &adr, const QDate &before) {
    const QDir workspace(adr);
    const QString exports = workspace.filePath(QStringLiteral("raspisanie"));
    return deletePass(workspace.filePath(QStringLiteral("r_data")), QStringLiteral("ini"), before) +
           deletePass(exports, QStringLiteral("docx"), before) +
           deletePass(exports, QStringLiteral("xlsx"), before);
}

} // namespace kranvel
