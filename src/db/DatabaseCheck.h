#pragma once

#include <QString>

namespace kranvel {

// Whether a file is a school database the program can work on, found without changing it:
// an intact SQLite file with every table and column of the school, and the column of every
// class in the fifteen class tables. Columns of classes that no longer exist are allowed.
class DatabaseCheck {
public:
    // True when path passes; otherwise false with the reason, in Russian, in reason. A
    // transaction that a killed program left unfinished is first rolled back by the engine,
    // as any open of the file would do.
    static bool verify(const QString &path, QString *reason);

    // One line for a database that failed verify: the file, the reason and what to do.
    static QString damagedMessage(const QString &path, const QString &reason);
};

} // namespace kranvel
