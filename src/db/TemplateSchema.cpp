/*
 * Builds a new SQLite database file from nothing: six fixed tables, fourteen per-day template
 * tables (SetkaUr_1..7 and SetkaKab_1..7), nine settings rows and six "." rows in each template
 * table. create opens a connection with a name unique to the call and runs the whole build in one
 * transaction through fillTemplate. On any failure it rolls back, drops the connection and deletes
 * the file, so no half-built database stays at path. The table-name helpers are also used by the
 * readers of the template tables.
 */
#include "db/TemplateSchema.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kranvel {

namespace {

// Initial settings: set_1, set_2, set_3 of rows 1..9.
struct SettingRow {
    const char *set1;
    const char *set2;
    const char *set3;
};

// Entry n holds the settings row with id n + 1; the trailing comments name each row's set_1, set_2
// and set_3 in that order.
constexpr SettingRow initialSettings[TemplateSchema::SettingRows] = {
    {"0", "0", "0"}, // 1: legacy import pending; rooms from template; rooms to export
    {"", "0", "0"},  // 2: -; animate moves; keep window height
    {"", "6", ""},   // 3: server address; lessons per day; organisation
    {"", "0", "55"}, // 4: port; second-shift start row; column width
    {"", "0", "0"},  // 5: login; first-shift columns; class letter case
    {"", "0", "0"},  // 6: password (never stored here); second shift; fewest idle periods
    {"0", "0", ""},  // 7: use server; shifts in one table
    {"1", "", ""},   // 8: portrait
    {"1", "1", ""},  // 9: class names in a row; passes
};

// The six fixed tables come first, then one (id, nam) table per template table in templateTables
// order: twenty CREATE statements in all.
QStringList schemaStatements() {
    QStringList statements{
        QStringLiteral(
            "CREATE TABLE [Klass] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"klass\" TEXT)"),
        QStringLiteral(
            "CREATE TABLE [Nagruzka] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"fio\" TEXT, "
            "\"color\" TEXT)"),
        QStringLiteral(
            "CREATE TABLE [Kab] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"kab\" TEXT)"),
        QStringLiteral(
            "CREATE TABLE [BlockPredm] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"nam\" TEXT)"),
        QStringLiteral(
            "CREATE TABLE [SpisPredm] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"nam\" TEXT)"),
        QStringLiteral(
            "CREATE TABLE [Setting] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"set_1\" TEXT, "
            "\"set_2\" TEXT, \"set_3\" TEXT)"),
    };
    for (const QString &table : TemplateSchema::templateTables()) {
        statements << QStringLiteral("CREATE TABLE [%1] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "\"nam\" TEXT)")
                          .arg(table);
    }
    return statements;
}

// Runs inside the caller's transaction; on the first failing statement it stores the driver's
// error text in *error and returns false, leaving the rollback to the caller, so error must not be
// null.
bool fillTemplate(QSqlDatabase &db, QString *error) {
    QSqlQuery q(db);
    for (const QString &statement : schemaStatements()) {
        if (!q.exec(statement)) {
            *error = q.lastError().text();
            return false;
        }
    }
    // One prepared insert serves all nine rows; addBindValue binds by position, so each exec needs
    // exactly four values added in column order.
    if (!q.prepare(QStringLiteral("INSERT INTO [Setting] (\"id\", \"set_1\", \"set_2\", \"set_3\") "
                                  "VALUES (?, ?, ?, ?)"))) {
        *error = q.lastError().text();
        return false;
    }
    for (int row = 0; row < TemplateSchema::SettingRows; ++row) {
        // The ids are given explicitly, so entry 0 becomes row 1 and entry 8 row 9.
        q.addBindValue(row + 1);
        q.addBindValue(QString::fromLatin1(initialSettings[row].set1));
        q.addBindValue(QString::fromLatin1(initialSettings[row].set2));
        q.addBindValue(QString::fromLatin1(initialSettings[row].set3));
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
    }
    for (const QString &table : TemplateSchema::templateTables()) {
        // Each of the fourteen tables gets DefaultLessonsPerDay rows of ".", 6 × 14 = 84 rows,
        // with ids 1..6 from the autoincrement.
        for (int lesson = 0; lesson < TemplateSchema::DefaultLessonsPerDay; ++lesson) {
            if (!q.exec(QStringLiteral("INSERT INTO [%1] (\"nam\") VALUES ('.')").arg(table))) {
                *error = q.lastError().text();
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString TemplateSchema::setkaUrTable(int day) {
    return QStringLiteral("SetkaUr_") + QString::number(day);
}

QString TemplateSchema::setkaKabTable(int day) {
    return QStringLiteral("SetkaKab_") + QString::number(day);
}

QStringList TemplateSchema::templateTables() {
    QStringList tables;
    for (int day = 1; day <= 7; ++day)
        tables << setkaUrTable(day) << setkaKabTable(day);
    return tables;
}

QStringList TemplateSchema::classTables() {
    return QStringList{QStringLiteral("Nagruzka")} << templateTables();
}

bool TemplateSchema::create(const QString &path, QString *error) {
    // The static atomic counter gives each call its own connection name ("kranvel-template-0",
    // then "-1" and so on), so addDatabase never replaces a connection another call is still
    // using.
    static QAtomicInt counter;
    const QString connection =
        QStringLiteral("kranvel-template-%1").arg(counter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        // The handle lives only in this inner scope, so it is gone before removeDatabase runs; Qt
        // warns and keeps the connection in use when a handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            // Short-circuiting means fillTemplate runs only after the transaction has begun and
            // commit only after the fill succeeded.
            ok = db.transaction() && fillTemplate(db, error) && db.commit();
            // A failing transaction() or commit() leaves *error empty, so the database's last
            // error is used; an error already set by fillTemplate is kept.
            if (!ok && error->isEmpty())
                *error = db.lastError().text();
            if (!ok)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    // The file is removed after every failure, an open failure included.
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace kranvel
