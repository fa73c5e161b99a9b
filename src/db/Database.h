#pragma once

#include "model/Types.h"

#include <QString>

#include <functional>

class QSqlQuery;

namespace kranvel {

class UserPrompts;

// The school database: one SQLite file in the workspace and the only operations that
// touch it. Values are always bound parameters; table and column names come from the
// program and are checked before they are quoted. A failed statement is reported through
// the prompts (when set) and leaves the caller's action to be abandoned.
class Database {
public:
    explicit Database(const QString &path, UserPrompts *prompts = nullptr);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString path() const { return m_path; }
    UserPrompts *prompts() const { return m_prompts; }
    void setPrompts(UserPrompts *prompts) { m_prompts = prompts; }
    QString lastError() const { return m_lastError; }
    // Closes the connection, so that the file can be replaced; the next operation opens it.
    void close();

    // Inserts one row with column pol = dan; the other columns stay NULL, the id is assigned
    // (and put into id when given).
    bool Dob_v_Tabl_Stroku(const QString &tbl, const QString &dan, const QString &pol,
                           QString *id = nullptr);
    // Adds a class column (at most 255 characters a cell), empty in every existing row.
    bool Dob_v_Tabl_Stolbec(const QString &tbl, const QString &pol);
    // Writes one cell of the row with the given id.
    bool ZapisDan(const QString &tbl, const QString &stlb, const QString &dan, const QString &id);
    // Writes the given columns of many rows: each row holds the row id, then one value per
    // column. One prepared statement serves every row; all rows or none are written.
    bool writeRows(const QString &tbl, const QStringList &columns, const TMasRecord2 &rows);
    // Reads one cell. chis = 1: as a number through chislo, "0" on any failure;
    // chis = 0: the raw text, empty for NULL, a missing row or any failure.
    QString SchitDan(const QString &pole, const QString &tbl, const QString &id, int chis);
    // Id of the first row whose column stlb equals nam regardless of letter case, or "".
    QString ShitId(const QString &tbl, const QString &stlb, const QString &nam);
    // Drops a column.
    bool DelStolbec(const QString &tbl, const QString &zagol);
    // Deletes the row with the given id, or every row when id is empty.
    bool DelStrokTable(const QString &tbl, const QString &id);

    // The whole table in id order. pol = "*Nagruzka": id, fio, color, then the class
    // columns of masKlass; pol = "*Setka": row 0 empty, then id and the class columns;
    // any other pol: id and that column.
    TMasRecord2 SpisZapis(const QString &pol, const QString &tbl, const TMasRecord2 &masKlass = {},
                          bool *ok = nullptr);

    // The given columns of every row (or of the row with the given id), in id order.
    TMasRecord2 readColumns(const QString &tbl, const QStringList &columns,
                            const QString &id = QString(), bool *ok = nullptr);

    // Runs work as one transaction: committed when it returns true, rolled back otherwise.
    // Nested calls join the outermost transaction.
    bool transaction(const std::function<bool()> &work);

    // True for names the program may quote as a table or column name.
    static bool isValidIdentifier(const QString &name);
    // The column of class id: id + "_kl".
    static QString classColumn(const QString &classId) { return classId + QStringLiteral("_kl"); }
    // The columns of the classes of masKlass (rows id, klass), in its order.
    static QStringList classColumns(const TMasRecord2 &masKlass);

private:
    bool ensureOpen();
    bool exec(const QString &sql, const QVariantList &values, QSqlQuery *query = nullptr);
    bool checkIdentifiers(const QStringList &names);
    void fail(const QString &error);
    // The row id a text names; a text that is none is reported.
    bool rowIdOf(const QString &id, qlonglong *rowId);

    QString m_path;
    QString m_connection;
    UserPrompts *m_prompts = nullptr;
    QString m_lastError;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

} // namespace kranvel
