/*
 * Gives each ScopedConnection its own named QSQLITE connection, either read-only or read-write on
 * an existing file, and removes that name on destruction. open and database look the connection up
 * by name without opening it implicitly.
 */
#include "db/ScopedConnection.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QUrl>

namespace kranvel {

namespace {

QString nextName() {
    // The atomic counter keeps names unique across threads, so two scoped connections never share
    // one registration.
    static QAtomicInt counter;
    return QStringLiteral("kranvel-scoped-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

ScopedConnection::ScopedConnection(const QString &path, Access access)
    : m_name(nextName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (access == Access::ReadOnly) {
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    } else {
        // mode=rw opens an existing file for writing and never creates one.
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    }
}

ScopedConnection::~ScopedConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool ScopedConnection::open(QString *error) {
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.open())
        return true;
    *error = db.lastError().text();
    return false;
}

QSqlDatabase ScopedConnection::database() const {
    return QSqlDatabase::database(m_name, false);
}

} // namespace kranvel
