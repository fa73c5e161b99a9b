#pragma once

#include <QLockFile>
#include <QString>

namespace kranvel {

// Keeps a second copy of the program from running, the editor and the command-line tool
// alike: a lock file that a second process finds taken, and that is released when the
// first process ends, also after a crash.
class SingleInstanceGuard {
public:
    // The lock of the named guard "Tarvendo_Rasp" in the system's temporary folder.
    static QString defaultLockPath();

    explicit SingleInstanceGuard(const QString &lockPath);

    // Takes the guard; false when another running process holds it.
    bool tryAcquire();

private:
    QLockFile m_lock;
};

} // namespace kranvel
