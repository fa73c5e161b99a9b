/*
 * Turns an SQLite file into comparable text. It opens the file read-only through ScopedConnection
 * and reads the table names and CREATE statements from sqlite_master, sorted by name. All schema
 * lines come first; then each table gets a "== name" line followed by its rows, with columns
 * joined by '|' and NULL written as "<null>". Any failure to open or query returns an empty
 * string.
 */
#include "support/DatabaseDump.h"

#include "db/ScopedConnection.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace kranvel::test {

QString dumpDatabase(const QString &path) {
    ScopedConnection connection(path, ScopedConnection::Access::ReadOnly);
    QString error;
    if (!connection.open(&error))
        return QString();
    QSqlQuery schema(connection.database());
    if (!schema.exec(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        return QString();
    QStringList lines;
    QStringList tables;
    while (schema.next()) {
        tables << schema.value(0).toString();
        lines << schema.value(1).toString();
    }
    for (const QString &table : tables) {
        lines << QStringLiteral("== ") + table;
        QSqlQuery rows(connection.database());
        // The brackets keep table names with spaces or odd characters valid in the query, and
        // ordering by rowid makes two dumps of the same data match line for line.
        if (!rows.exec(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table)))
            return QString();
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.record().count(); ++i) {
                const QVariant value = rows.value(i);
                values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
            }
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace kranvel::test
