#pragma once

#include "model/Types.h"

#include <QString>
#include <QStringList>

namespace kranvel {

class Database;
class TextLines;
struct Session;

// The one-time import of the data the older file-based program kept in the workspace:
// "setting.ini" (rooms, blocked subjects, settings), "nagruz.ini" (classes and teaching
// load) and the weekday template files "setka/<weekday>.ini". The files are only read.
class LegacyImport {
public:
    LegacyImport(Session &session, Database &db);

    // Start-up: when Setting set_1/1 holds "0", imports the old files that exist and marks
    // the import done, all in one transaction; any other value is only marked done. A file
    // that cannot be read or holds a line that cannot be imported imports nothing and leaves
    // the import pending: error then says in one sentence which file and line failed. A
    // failure to mark the import done is reported by the database itself (error stays empty).
    bool run(QString *error);

    // The server password found in "setting.ini". It never reaches the database: the caller
    // keeps it in the credential store.
    QString password() const { return m_password; }

    // The three imports; each false with the failure recorded.
    bool StaroeLoadSet();
    bool StaroeLoadNagruz();
    bool StaroeLoadSetka();

private:
    bool importAll();
    bool markDone();
    bool readOldFile(const QString &name, TextLines *lines, bool *exists);
    bool fail(int line, const QString &reason);
    bool failDatabase(int line);
    bool addClass(int line, const QString &field, const TMasRecord2 &existing);
    bool addTeacher(int line, const QStringList &fields, const TMasRecord2 &classes,
                    QStringList *names);
    bool fitTemplateTables();
    bool importWeekday(int day, const TextLines &lines);
    QString message() const;

    Session &m_session;
    Database &m_db;
    QString m_password;
    TMasRecord2 m_classes; // the classes of "nagruz.ini" (id, klass), in its order
    bool m_classesImported = false;
    QString m_file;       // the file being read, relative to the workspace
    int m_failedLine = 0; // 0: the failure belongs to no line
    QString m_reason;
};

} // namespace kranvel
