#include "db/SingleInstanceGuard.h"

#include <QDir>

namespace kranvel {

QString SingleInstanceGuard::defaultLockPath() {
    return QDir(QDir::tempPath()).filePath(QStringLiteral("Tarvendo_Rasp.lock"));
}

SingleInstanceGuard::SingleInstanceGuard(const QString &lockPath)
    : m_lock(lockPath) {
    // A lock is stale only when its process is gone, never because of its age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceGuard::tryAcquire() {
    return m_lock.tryLock(10);
}

} // namespace kranvel
