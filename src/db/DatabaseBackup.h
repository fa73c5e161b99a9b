#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kranvel {

// The daily copies of the school database in the folder "backup" of the workspace, named
// "data-YYYY-MM-DD.bcs", and the return of the database to one of them.
class DatabaseBackup {
public:
    // How many daily copies are kept.
    static constexpr int Kept = 14;

    static QString folder(const QString &adr);
    // The copy of day under adr.
    static QString copyPath(const QString &adr, const QDate &day);

    // The copies of the folder, oldest first; only files named exactly as copies count.
    static QStringList copies(const QString &adr);

    // The first start of day copies the database (an engine's own consistent copy, the
    // database only read), then removes the oldest copies beyond Kept. Nothing is done when
    // the copy of day exists. False with the reason when no copy could be made.
    static bool makeDaily(const QString &adr, const QString &databasePath, const QDate &day,
                          QString *error);

    // Replaces the database at databasePath, which no connection may hold open, by the copy:
    // the copy must be a school database; it is written beside the database under another
    // name, checked again, and only then renamed over it, so the current database stays
    // whole until the new one is complete. False with the reason, the database untouched.
    static bool restore(const QString &copy, const QString &databasePath, QString *error);
};

} // namespace kranvel
