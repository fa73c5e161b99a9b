/*
 * Keeps dated copies of the school database and puts one back in place of the database. Both
 * directions go through vacuumInto, where the engine writes a consistent copy through a read-only
 * connection, so the source is never written. makeDaily and restore each write to a temporary name
 * beside the target and rename it into place only once it is complete; on failure they remove the
 * temporary. After each new daily copy, removeOldCopies deletes the oldest copies beyond Kept,
 * which relies on copies listing names oldest first.
 */
#include "db/DatabaseBackup.h"

#include "db/DatabaseCheck.h"
#include "db/ScopedConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>
#include <system_error>

namespace kranvel {

namespace {

const QRegularExpression &copyName() {
    static const QRegularExpression pattern(
        QStringLiteral("^data-(\\d{4})-(\\d{2})-(\\d{2})\\.bcs$"));
    return pattern;
}

// The pattern alone also accepts impossible days, such as month 13. QDate rejects those, so such
// files are never listed, kept or removed.
bool isCopyName(const QString &name) {
    const QRegularExpressionMatch match = copyName().match(name);
    return match.hasMatch() &&
           QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
               .isValid();
}

// The engine writes a consistent copy of source into target, which must not exist; the
// source is opened read-only. The target's name is a bound value, never part of the SQL.
bool vacuumInto(const QString &source, const QString &target, QString *error) {
    ScopedConnection connection(source, ScopedConnection::Access::ReadOnly);
    if (!connection.open(error))
        return false;
    QSqlQuery q(connection.database());
    if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) {
        *error = q.lastError().text();
        return false;
    }
    q.addBindValue(QDir::toNativeSeparators(target));
    if (!q.exec()) {
        *error = q.lastError().text();
        // A failed VACUUM INTO may leave a partial file. It is removed so that the next attempt
        // again finds no file at that name.
        QFile::remove(target);
        return false;
    }
    return true;
}

void removeOldCopies(const QString &adr) {
    const QStringList all = DatabaseBackup::copies(adr);
    const QDir dir(DatabaseBackup::folder(adr));
    // With 16 copies and Kept 14, the copies at i = 0 and 1 are removed. The loop stops at i = 2,
    // since 2 + 14 is not below 16.
    for (qsizetype i = 0; i + DatabaseBackup::Kept < all.size(); ++i)
        QFile::remove(dir.filePath(all.at(i)));
}

// On Windows the wide string keeps every character of the name. Elsewhere QFile::encodeName gives
// the bytes the file system expects.
std::filesystem::path fileSystemPath(const QString &path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Renames source over target in one step, as the file system allows.
bool replaceFile(const QString &source, const QString &target, QString *error) {
    std::error_code code;
    // std::filesystem::rename replaces an existing target, which QFile::rename refuses to do.
    std::filesystem::rename(fileSystemPath(source), fileSystemPath(target), code);
    if (code) {
        *error = QString::fromLocal8Bit(code.message());
        return false;
    }
    return true;
}

} // namespace

QString DatabaseBackup::folder(const QString &adr) {
    return QDir(adr).filePath(QStringLiteral("backup"));
}

QString DatabaseBackup::copyPath(const QString &adr, const QDate &day) {
    return QDir(folder(adr))
        .filePath(QStringLiteral("data-") + day.toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".bcs"));
}

QStringList DatabaseBackup::copies(const QString &adr) {
    QStringList names;
    // Names are zero-padded year-month-day, so sorting by name puts the copies in order of their
    // days.
    const QStringList files = QDir(folder(adr)).entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        if (isCopyName(name))
            names << name;
    }
    return names;
}

bool DatabaseBackup::makeDaily(const QString &adr, const QString &databasePath, const QDate &day,
                               QString *error) {
    const QString target = copyPath(adr, day);
    if (QFileInfo::exists(target))
        return true;
    if (!QDir(adr).mkpath(QStringLiteral("backup"))) {
        *error = QStringLiteral("не удалось создать папку %1")
                     .arg(QDir::toNativeSeparators(folder(adr)));
        return false;
    }
    // Written under another name first: a copy cut short never passes for a whole one.
    const QString part = target + QStringLiteral(".part");
    // VACUUM INTO needs a target that does not exist, so any leftover from an interrupted run is
    // removed first.
    QFile::remove(part);
    if (!vacuumInto(databasePath, part, error))
        return false;
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        *error = QStringLiteral("не удалось записать %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    // Old copies are pruned only after the new one is in place, so a failed copy never lowers the
    // number kept.
    removeOldCopies(adr);
    return true;
}

bool DatabaseBackup::restore(const QString &copy, const QString &databasePath, QString *error) {
    QString reason;
    if (!DatabaseCheck::verify(copy, &reason)) {
        *error =
            QStringLiteral("Файл %1 не подходит: %2.").arg(QDir::toNativeSeparators(copy), reason);
        return false;
    }
    // A journal or write-ahead file beside the database means a connection or an unfinished write
    // still holds it, so the file is not replaced.
    for (const char *suffix : {"-journal", "-wal"}) {
        if (QFileInfo::exists(databasePath + QLatin1String(suffix))) {
            *error = QStringLiteral("База данных %1 сейчас занята.")
                         .arg(QDir::toNativeSeparators(databasePath));
            return false;
        }
    }
    const QString incoming = databasePath + QStringLiteral(".restore");
    QFile::remove(incoming);
    QString engineError;
    if (!vacuumInto(copy, incoming, &engineError)) {
        *error = QStringLiteral("Не удалось скопировать %1: %2")
                     .arg(QDir::toNativeSeparators(copy), engineError);
        return false;
    }
    if (!DatabaseCheck::verify(incoming, &reason) ||
        !replaceFile(incoming, databasePath, &reason)) {
        // Whether verification or the rename failed, the incoming file is discarded and the
        // database at databasePath stays as it was.
        QFile::remove(incoming);
        *error = QStringLiteral("Не удалось заменить базу данных %1: %2")
                     .arg(QDir::toNativeSeparators(databasePath), reason);
        return false;
    }
    return true;
}

} // namespace kranvel
