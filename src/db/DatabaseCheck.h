#pragma once

#include <QString>

namespace kranvel {

// Whether a file is a school database the program can work on, found without changing it:
// an intact SQLite file with every table and column of the school, and the column of every
// class in the fifteen class tables. Columns of classes that no longer exist are allowed.
class DatabaseCheck {
public:
    enum class Verdict {
        Sound,
        Damaged,
        // Another program holds the file locked: nothing is known about it.
        Busy,
    };

    // The verdict on path, with the reason, in Russian, unless it is sound. A transaction that
    // a killed program left unfinished is first rolled back by the engine, as any open of the
    // file would do.
    static Verdict examine(const QString &path, QString *reason);
    // True when path is sound; otherwise false with the reason.
    static bool verify(const QString &path, QString *reason);

    // One line for a database that failed verify: the file, the reason and what to do.
    static QString damagedMessage(const QString &path, const QString &reason);
};

} // namespace kranvel
