/*
 * Wraps one named Qt SQLite connection per Database object and provides the row and column
 * operations the rest of the program uses. Table and column names are checked against letters,
 * digits and underscore and then bracketed before they go into SQL, while values are bound as
 * parameters. The writing methods report failure through fail, which records the error, marks an
 * open transaction as failed and tells the user through the optional prompts. The reading helpers
 * SchitDan and ShitId fall back silently instead. transaction nests by depth, so inner calls join
 * the outer one and any inner failure makes the outermost roll back.
 */
#include "db/Database.h"

#include "db/Numbers.h"
#include "model/UserPrompts.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kranvel {

namespace {

// Cells of class columns are limited to 255 characters, matching the TEXT(255) type they are given
// when added.
constexpr int ClassCellLimit = 255;

QString nextConnectionName() {
    static QAtomicInt counter;
    // Qt keeps connections in one global registry by name, so each object needs a distinct name.
    // The atomic counter keeps names unique across threads.
    return QStringLiteral("kranvel-db-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A checked table or column name in brackets, not double quotes: SQLite reads an unknown
// double-quoted name as a text literal.
QString quoted(const QString &name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

bool isClassColumn(const QString &name) {
    // The _kl suffix alone decides whether the 255-character limit applies to a column.
    return name.endsWith(QLatin1String("_kl"));
}

QString text(const QVariant &value) {
    // SQL NULL becomes a null QString, so callers can treat it like an empty cell.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

Database::Database(const QString &path, UserPrompts *prompts)
    : m_path(path)
    , m_connection(nextConnectionName())
    , m_prompts(prompts) {
    // This only registers the connection; the file is opened on first use by ensureOpen.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
}

Database::~Database() {
    close();
    // removeDatabase comes after close, once no QSqlDatabase handle of this object is still in
    // scope.
    QSqlDatabase::removeDatabase(m_connection);
}

void Database::close() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isOpen())
        db.close();
}

bool Database::isValidIdentifier(const QString &name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

void Database::fail(const QString &error) {
    m_lastError = error;
    // Inside a transaction this flag makes the outermost level roll back, even if the work lambda
    // ignores the failure and returns true.
    if (m_transactionDepth > 0)
        m_transactionFailed = true;
    if (m_prompts)
        m_prompts->inform(QStringLiteral("Ошибка базы данных:\r") + error, MessageKind::Error);
}

bool Database::rowIdOf(const QString &id, qlonglong *rowId) {
    bool ok = false;
    *rowId = id.trimmed().toLongLong(&ok);
    if (!ok)
        fail(QStringLiteral("неверный номер строки \"%1\"").arg(id));
    return ok;
}

bool Database::checkIdentifiers(const QStringList &names) {
    for (const QString &name : names) {
        if (!isValidIdentifier(name)) {
            fail(QStringLiteral("недопустимое имя таблицы или столбца \"%1\"").arg(name));
            return false;
        }
    }
    return true;
}

bool Database::ensureOpen() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isOpen())
        return true;
    if (!db.open()) {
        fail(db.lastError().text());
        return false;
    }
    return true;
}

bool Database::exec(const QString &sql, const QVariantList &values, QSqlQuery *query) {
    if (!ensureOpen())
        return false;
    QSqlQuery local(QSqlDatabase::database(m_connection, false));
    // A caller that passes its own query can read the results afterwards; otherwise a local query
    // is used and discarded.
    QSqlQuery &q = query ? *query : local;
    if (!q.prepare(sql)) {
        fail(q.lastError().text());
        return false;
    }
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec()) {
        fail(q.lastError().text());
        return false;
    }
    return true;
}

bool Database::Dob_v_Tabl_Stroku(const QString &tbl, const QString &dan, const QString &pol,
                                 QString *id) {
    if (!checkIdentifiers({tbl, pol}) || !ensureOpen())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(quoted(tbl), quoted(pol)), {dan},
              &q))
        return false;
    if (id)
        *id = q.lastInsertId().toString();
    return true;
}

bool Database::Dob_v_Tabl_Stolbec(const QString &tbl, const QString &pol) {
    if (!checkIdentifiers({tbl, pol}))
        return false;
    // Adding the column and filling it with empty strings run as one unit, so existing rows get ""
    // instead of NULL. If the fill fails, the new column is rolled back too.
    return transaction([&] {
        return exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT(255)")
                        .arg(quoted(tbl), quoted(pol)),
                    {}) &&
               exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoted(tbl), quoted(pol)),
                    {QString(QLatin1String(""))});
    });
}

bool Database::ZapisDan(const QString &tbl, const QString &stlb, const QString &dan,
                        const QString &id) {
    if (!checkIdentifiers({tbl, stlb}))
        return false;
    // The length check applies only to class columns; other columns accept any length.
    if (isClassColumn(stlb) && dan.size() > ClassCellLimit) {
        fail(QStringLiteral("текст длиннее %1 символов").arg(ClassCellLimit));
        return false;
    }
    qlonglong rowId = 0;
    if (!rowIdOf(id, &rowId))
        return false;
    // A null QString would bind as SQL NULL, so it is written as an empty string.
    return exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(quoted(tbl), quoted(stlb)),
                {dan.isNull() ? QString(QLatin1String("")) : dan, rowId});
}

bool Database::writeRows(const QString &tbl, const QStringList &columns, const TMasRecord2 &rows) {
    if (!checkIdentifiers(QStringList(columns) << tbl))
        return false;
    // Well below the bound parameters SQLite allows in one statement.
    constexpr qsizetype ColumnsPerStatement = 500;
    return transaction([&] {
        if (!ensureOpen())
            return false;
        // Columns are written in chunks of 500, one UPDATE per row for each chunk. For example,
        // 1200 columns give chunks of 500, 500 and 200, each run over every row.
        for (qsizetype first = 0; first < columns.size(); first += ColumnsPerStatement) {
            const QStringList part = columns.mid(first, ColumnsPerStatement);
            QStringList assignments;
            for (const QString &column : part)
                assignments << quoted(column) + QStringLiteral(" = ?");
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            if (!q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                               .arg(quoted(tbl), assignments.join(QLatin1Char(','))))) {
                fail(q.lastError().text());
                return false;
            }
            for (const QStringList &row : rows) {
                qlonglong rowId = 0;
                if (!rowIdOf(row.value(0), &rowId))
                    return false;
                for (qsizetype k = 0; k < part.size(); ++k) {
                    // Each row holds the id followed by the values in column order, so the offset
                    // first + k + 1 skips the id. A short row yields a null value, which is
                    // written as "".
                    const QString value = row.value(first + k + 1);
                    if (isClassColumn(part.at(k)) && value.size() > ClassCellLimit) {
                        fail(QStringLiteral("текст длиннее %1 символов").arg(ClassCellLimit));
                        return false;
                    }
                    q.bindValue(int(k), value.isNull() ? QString(QLatin1String("")) : value);
                }
                // The id binds to the last positional parameter, after the part.size()
                // assignments.
                q.bindValue(int(part.size()), rowId);
                if (!q.exec()) {
                    fail(q.lastError().text());
                    return false;
                }
            }
        }
        return true;
    });
}

QString Database::SchitDan(const QString &pole, const QString &tbl, const QString &id, int chis) {
    // With chis = 1 the value is numeric: any failure gives "0" and a found value passes through
    // chislo. Otherwise failures give an empty string.
    const QString fallback = chis == 1 ? QStringLiteral("0") : QString();
    if (!isValidIdentifier(pole) || !isValidIdentifier(tbl))
        return fallback;
    bool idOk = false;
    const qlonglong rowId = id.trimmed().toLongLong(&idOk);
    if (!idOk)
        return fallback;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Unlike ensureOpen, a failure to open here is not reported.
    if (!db.isOpen() && !db.open())
        return fallback;
    QSqlQuery q(db);
    if (!q.prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE id = :dan").arg(quoted(pole), quoted(tbl))))
        return fallback;
    q.bindValue(QStringLiteral(":dan"), rowId);
    if (!q.exec())
        return fallback;
    // A missing row reads as empty rather than as a failure.
    const QString value = q.next() ? text(q.value(0)) : QString();
    return chis == 1 ? chislo(value) : value;
}

QString Database::ShitId(const QString &tbl, const QString &stlb, const QString &nam) {
    if (!isValidIdentifier(tbl) || !isValidIdentifier(stlb))
        return QString();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() && !db.open())
        return QString();
    QSqlQuery q(db);
    // The case-insensitive match runs in C++ over all rows in id order, so the lowest matching id
    // wins.
    if (!q.exec(QStringLiteral("SELECT id, %1 FROM %2 ORDER BY id").arg(quoted(stlb), quoted(tbl))))
        return QString();
    while (q.next()) {
        if (QString::compare(text(q.value(1)), nam, Qt::CaseInsensitive) == 0)
            return text(q.value(0));
    }
    return QString();
}

bool Database::DelStolbec(const QString &tbl, const QString &zagol) {
    if (!checkIdentifiers({tbl, zagol}))
        return false;
    return exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoted(tbl), quoted(zagol)),
                {});
}

bool Database::DelStrokTable(const QString &tbl, const QString &id) {
    if (!checkIdentifiers({tbl}))
        return false;
    // An empty id deletes every row of the table.
    if (id.isEmpty())
        return exec(QStringLiteral("DELETE FROM %1").arg(quoted(tbl)), {});
    qlonglong rowId = 0;
    if (!rowIdOf(id, &rowId))
        return false;
    return exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quoted(tbl)), {rowId});
}

QStringList Database::classColumns(const TMasRecord2 &masKlass) {
    QStringList columns;
    for (const QStringList &klass : masKlass) {
        if (!klass.isEmpty())
            columns << classColumn(klass.at(0));
    }
    return columns;
}

TMasRecord2 Database::SpisZapis(const QString &pol, const QString &tbl, const TMasRecord2 &masKlass,
                                bool *ok) {
    QStringList columns{QStringLiteral("id")};
    // pol is either a column name or one of two markers that pick a column set: *Nagruzka reads
    // id, fio, color and each class column; *Setka reads id and each class column.
    const bool setkaShape = pol == QLatin1String("*Setka");
    if (pol == QLatin1String("*Nagruzka"))
        columns << QStringLiteral("fio") << QStringLiteral("color") << classColumns(masKlass);
    else if (setkaShape)
        columns << classColumns(masKlass);
    else
        columns << pol;

    bool readOk = false;
    TMasRecord2 rows = readColumns(tbl, columns, QString(), &readOk);
    if (setkaShape && readOk)
        rows.prepend(QStringList(columns.size()));
    if (ok)
        *ok = readOk;
    return readOk ? rows : TMasRecord2();
}

TMasRecord2 Database::readColumns(const QString &tbl, const QStringList &columns, const QString &id,
                                  bool *ok) {
    // ok starts false, so every early return reports failure.
    if (ok)
        *ok = false;
    if (!checkIdentifiers(QStringList(columns) << tbl))
        return {};
    QStringList names;
    for (const QString &column : columns)
        names << quoted(column);
    QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(names.join(QLatin1Char(',')), quoted(tbl));
    QVariantList values;
    // A null id reads every row; a non-null one must parse as a row number.
    if (!id.isNull()) {
        qlonglong rowId = 0;
        if (!rowIdOf(id, &rowId))
            return {};
        sql += QStringLiteral(" WHERE id = ?");
        values << rowId;
    }
    sql += QStringLiteral(" ORDER BY id");

    if (!ensureOpen())
        return {};
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Forward-only, since the rows are read once, in order.
    q.setForwardOnly(true);
    if (!exec(sql, values, &q))
        return {};
    TMasRecord2 rows;
    while (q.next()) {
        QStringList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << text(q.value(i));
        rows << row;
    }
    if (ok)
        *ok = true;
    return rows;
}

bool Database::transaction(const std::function<bool()> &work) {
    // In a nested call no SQL transaction is started. The work joins the outer one, and a false
    // result only sets the flag that the outer level checks.
    if (m_transactionDepth > 0) {
        ++m_transactionDepth;
        const bool result = work();
        --m_transactionDepth;
        if (!result)
            m_transactionFailed = true;
        return result;
    }
    if (!ensureOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        fail(db.lastError().text());
        return false;
    }
    m_transactionDepth = 1;
    m_transactionFailed = false;
    // Work counts as failed if it returns false or if any fail() ran inside it, including in
    // nested calls.
    const bool result = work() && !m_transactionFailed;
    // Depth and flag are reset before commit, so a failure during commit is not taken for a nested
    // one.
    m_transactionDepth = 0;
    m_transactionFailed = false;
    if (result) {
        if (db.commit())
            return true;
        fail(db.lastError().text());
    }
    // Reached when the work failed or when the commit failed.
    db.rollback();
    return false;
}

} // namespace kranvel
