#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kranvel {

// A connection of its own to one SQLite file, closed and removed when it goes out of scope.
class ScopedConnection {
public:
    enum class Access { ReadOnly, ReadWrite };

    // ReadWrite never creates a missing file.
    ScopedConnection(const QString &path, Access access);
    ~ScopedConnection();
    ScopedConnection(const ScopedConnection &) = delete;
    ScopedConnection &operator=(const ScopedConnection &) = delete;

    // Opens the file; false with the engine's reason.
    bool open(QString *error);
    QSqlDatabase database() const;

private:
    QString m_name;
};

} // namespace kranvel
