/*
 * Prepares a workspace folder and picks its database file. prepare makes the three subfolders and
 * creates data.bcs when it is missing, by copying data.000 or else by building the program's
 * template. existingDatabase only picks a file and checks it. Both end in checkedDatabase, the
 * only place that fills databasePath.
 */
#include "db/Workspace.h"

#include "db/DatabaseCheck.h"
#include "db/TemplateSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kranvel {

bool Workspace::checkedDatabase(const QString &path, QString *databasePath, QString *error) {
    // A database another program holds locked fails on its first read, with the engine's
    // words, as before; only a damaged one is refused here.
    QString reason;
    // Only a Damaged verdict stops here; any other verdict passes, and *databasePath is written
    // only on success.
    if (DatabaseCheck::examine(path, &reason) == DatabaseCheck::Verdict::Damaged) {
        *error = DatabaseCheck::damagedMessage(path, reason);
        return false;
    }
    *databasePath = path;
    return true;
}

QString Workspace::subfolder(const QString &adr, const QString &name) {
    return QDir(adr).filePath(name);
}

bool Workspace::prepare(const QString &adr, QString *databasePath, QString *error) {
    const QDir dir(adr);
    for (const char *folder : {"r_data", "setka", "raspisanie"}) {
        // mkpath also returns true for a folder that already exists, so a repeated start-up
        // passes; the first folder that cannot be made stops everything before any database file
        // is touched.
        if (!dir.mkpath(QLatin1String(folder))) {
            *error = QStringLiteral("Не удалось создать папку %1")
                         .arg(dir.filePath(QLatin1String(folder)));
            return false;
        }
    }

    const QString database = dir.filePath(QStringLiteral("data.bcs"));
    const QString templateFile = dir.filePath(QStringLiteral("data.000"));
    // An existing data.bcs is never overwritten, and data.000 takes precedence over the built-in
    // schema.
    if (!QFile::exists(database)) {
        if (QFile::exists(templateFile)) {
            if (!QFile::copy(templateFile, database)) {
                *error =
                    QStringLiteral("Не удалось скопировать %1 в %2").arg(templateFile, database);
                return false;
            }
        } else {
            QString reason;
            if (!TemplateSchema::create(database, &reason)) {
                *error =
                    QStringLiteral("Не удалось создать базу данных %1:\r%2").arg(database, reason);
                return false;
            }
        }
    }

    // dataDemo.bcs still wins when present, so the file checked and returned may not be the
    // data.bcs just made.
    return checkedDatabase(chosenDatabase(adr), databasePath, error);
}

QString Workspace::chosenDatabase(const QString &adr) {
    const QDir dir(adr);
    const QString demo = dir.filePath(QStringLiteral("dataDemo.bcs"));
    return QFile::exists(demo) ? demo : dir.filePath(QStringLiteral("data.bcs"));
}

bool Workspace::existingDatabase(const QString &adr, QString *databasePath, QString *error) {
    const QString path = chosenDatabase(adr);
    // isFile rejects both a missing path and a folder with that name.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("В папке %1 нет базы данных data.bcs")
                     .arg(QDir::toNativeSeparators(adr));
        return false;
    }
    return checkedDatabase(path, databasePath, error);
}

} // namespace kranvel
