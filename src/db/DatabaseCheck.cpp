/*
 * Decides whether a file is a usable school database without writing to it; the one exception is
 * letting the engine roll back an interrupted transaction. examine runs from cheap checks to
 * costly ones. The file must exist and be non-empty, and it must open read-only. quick_check must
 * report only "ok". Every table and column of requiredTables must exist, and each class in Klass
 * must have its column in every class table. The first failure stops the checks and sets the
 * reason. Only a lock seen by quick_check yields Busy.
 */
#include "db/DatabaseCheck.h"

#include "db/Database.h"
#include "db/ScopedConnection.h"
#include "db/TemplateSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kranvel {

namespace {

struct TableColumns {
    QString table;
    QStringList columns;
};

// Besides the six fixed tables, each template table must have id and nam. Class columns are
// checked separately because they depend on the rows of Klass.
QList<TableColumns> requiredTables() {
    const QString id = QStringLiteral("id");
    const QString nam = QStringLiteral("nam");
    QList<TableColumns> tables{
        {QStringLiteral("Klass"), {id, QStringLiteral("klass")}},
        {QStringLiteral("Nagruzka"), {id, QStringLiteral("fio"), QStringLiteral("color")}},
        {QStringLiteral("Kab"), {id, QStringLiteral("kab")}},
        {QStringLiteral("BlockPredm"), {id, nam}},
        {QStringLiteral("SpisPredm"), {id, nam}},
        {QStringLiteral("Setting"),
         {id, QStringLiteral("set_1"), QStringLiteral("set_2"), QStringLiteral("set_3")}},
    };
    for (const QString &table : TemplateSchema::templateTables())
        tables << TableColumns{table, {id, nam}};
    return tables;
}

// Names compare as the engine compares them: ASCII letters without regard to case.
bool containsName(const QStringList &names, const QString &name) {
    return names.contains(name, Qt::CaseInsensitive);
}

QStringList columnsOf(QSqlDatabase &db, const QString &table) {
    QStringList columns;
    QSqlQuery q(db);
    // The table name is a bound value. A failed query yields no columns, which the callers then
    // report as a missing column.
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (q.exec()) {
        while (q.next())
            columns << q.value(0).toString();
    }
    return columns;
}

// The engine's result codes for a file that another connection holds locked.
constexpr int BusyCode = 5;
constexpr int LockedCode = 6;

bool isBusy(const QSqlError &error) {
    // The native code may be an extended result code whose low byte is the primary code. Masking
    // lets an extended busy or locked code count as well.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == BusyCode || code == LockedCode;
}

QString engineFailure(const QString &engineText) {
    // The engine's wording for a file that is not a database gets its own message. Anything else
    // is reported as damage, with the engine's text.
    if (engineText.contains(QLatin1String("not a database"), Qt::CaseInsensitive))
        return QStringLiteral("файл не является базой данных");
    return QStringLiteral("файл повреждён (%1)").arg(engineText);
}

// The engine's own check of the file's structure; false with the reason.
bool intact(QSqlDatabase &db, QString *reason, bool *busy) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        *busy = isBusy(q.lastError());
        *reason = engineFailure(q.lastError().databaseText());
        return false;
    }
    QStringList findings;
    while (q.next())
        findings << q.value(0).toString();
    if (q.lastError().isValid()) {
        *reason = engineFailure(q.lastError().databaseText());
        return false;
    }
    // A sound file yields exactly one row, "ok". Any other result is damage, and the first finding
    // is shown.
    if (findings != QStringList{QStringLiteral("ok")}) {
        *reason = QStringLiteral("файл повреждён (%1)").arg(findings.value(0));
        return false;
    }
    return true;
}

bool schemaComplete(QSqlDatabase &db, QString *reason) {
    QStringList tables;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        *reason = engineFailure(q.lastError().databaseText());
        return false;
    }
    while (q.next())
        tables << q.value(0).toString();

    for (const TableColumns &required : requiredTables()) {
        if (!containsName(tables, required.table)) {
            *reason = QStringLiteral("нет таблицы %1").arg(required.table);
            return false;
        }
        const QStringList columns = columnsOf(db, required.table);
        for (const QString &column : required.columns) {
            if (!containsName(columns, column)) {
                *reason = QStringLiteral("в таблице %1 нет столбца %2").arg(required.table, column);
                return false;
            }
        }
    }
    return true;
}

bool classColumnsPresent(QSqlDatabase &db, QString *reason) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT id, klass FROM [Klass] ORDER BY id"))) {
        *reason = engineFailure(q.lastError().databaseText());
        return false;
    }
    QList<std::pair<QString, QString>> classes;
    while (q.next())
        classes.append({q.value(0).toString(), q.value(1).toString()});
    for (const QString &table : TemplateSchema::classTables()) {
        const QStringList columns = columnsOf(db, table);
        for (const auto &[id, name] : classes) {
            // A class with id 3, for example, needs a column 3_kl in each class table. Columns of
            // classes missing from Klass are not looked at.
            const QString column = Database::classColumn(id);
            if (!containsName(columns, column)) {
                *reason = QStringLiteral("в таблице %1 нет столбца %2 класса %3")
                              .arg(table, column, name);
                return false;
            }
        }
    }
    return true;
}

// A transaction that a killed program left unfinished (a journal beside the file) is rolled
// back by the engine on the first read of a writable connection; a read-only one refuses.
void finishInterruptedWrite(const QString &path) {
    if (!QFileInfo::exists(path + QStringLiteral("-journal")))
        return;
    ScopedConnection connection(path, ScopedConnection::Access::ReadWrite);
    QString ignored;
    if (!connection.open(&ignored))
        return;
    QSqlQuery q(connection.database());
    // The result is unused: the read only serves to make the engine roll back the journal. Open
    // and read failures are ignored, and examine then judges the file.
    q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

} // namespace

DatabaseCheck::Verdict DatabaseCheck::examine(const QString &path, QString *reason) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        *reason = QStringLiteral("файла нет");
        return Verdict::Damaged;
    }
    // A zero-byte file would open as an empty database, so it is reported here directly.
    if (info.size() == 0) {
        *reason = QStringLiteral("файл пуст");
        return Verdict::Damaged;
    }
    // This runs before the read-only open, because a read-only connection refuses the rollback and
    // would fail on such a file.
    finishInterruptedWrite(path);
    ScopedConnection connection(path, ScopedConnection::Access::ReadOnly);
    QString engineText;
    if (!connection.open(&engineText)) {
        *reason = engineFailure(engineText);
        return Verdict::Damaged;
    }
    QSqlDatabase db = connection.database();
    bool busy = false;
    if (!intact(db, reason, &busy))
        return busy ? Verdict::Busy : Verdict::Damaged;
    return schemaComplete(db, reason) && classColumnsPresent(db, reason) ? Verdict::Sound
                                                                         : Verdict::Damaged;
}

bool DatabaseCheck::verify(const QString &path, QString *reason) {
    return examine(path, reason) == Verdict::Sound;
}

QString DatabaseCheck::damagedMessage(const QString &path, const QString &reason) {
    return QStringLiteral("База данных %1 повреждена: %2. Программа не изменяла этот файл. "
                          "Восстановите его из резервной копии (папка backup рабочей папки) "
                          "или из своей копии и запустите программу снова.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace kranvel
