/*
 * Builds a school for tests out of a temporary workspace, a session and a teacher editor and class
 * editor. Both editors share that session, the workspace database and its prompts. The constructor
 * calls readTeachersAndClasses on the session and database before any test step runs. The name
 * lookups search the session's rows for a name in field 1 and return the id in field 0. columns()
 * opens a separate SQLite connection on the same file to list a table's columns.
 */
#pragma once

#include "db/ClassEditor.h"
#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/TeacherEditor.h"
#include "db/TemplateSchema.h"
#include "model/Session.h"
#include "support/TestWorkspace.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace kranvel::test {

// A school built through the editors on a temporary workspace.
struct SchoolFixture {
    TestWorkspace ws;
    Session session;
    // These come after ws and session because members are built in declaration order; placed above
    // them, the editors would receive references to objects not yet constructed.
    TeacherEditor teachers{session, ws.db(), ws.prompts};
    ClassEditor classes{session, ws.db(), ws.prompts};

    SchoolFixture() { readTeachersAndClasses(session, ws.db()); }

    Database &db() { return ws.db(); }

    // The first match wins when names repeat, and an empty string comes back when none matches;
    // every row needs at least two fields.
    QString idOf(const TMasRecord2 &rows, const QString &name) const {
        for (const QStringList &row : rows) {
            if (row.at(1) == name)
                return row.at(0);
        }
        return QString();
    }
    QString teacherId(const QString &name) const { return idOf(session.mas_Ped, name); }
    QString classId(const QString &name) const { return idOf(session.mas_Klass, name); }

    // The names of mas_Klass in order.
    QStringList classNames() const {
        QStringList names;
        for (const QStringList &row : session.mas_Klass)
            names << row.at(1);
        return names;
    }

    // Chooses the class column as a click on its header would.
    void choose(const QString &name) {
        // Class columns count from 1, so the first name in mas_Klass is column 1; an unknown name
        // gives -1 + 1 = 0.
        classes.selectColumn(int(classNames().indexOf(name)) + 1, name);
    }

    // The columns of a table, read on a connection of its own.
    QStringList columns(const QString &table) {
        // Each call gets a fresh connection name such as "inspect-0", then "inspect-1", so no call
        // collides with a name still registered.
        static QAtomicInt counter;
        const QString connection = QStringLiteral("inspect-%1").arg(counter.fetchAndAddRelaxed(1));
        QStringList names;
        {
            // The handle and query live in an inner block so they are destroyed before
            // removeDatabase below; Qt warns when a connection is removed while still in use.
            QSqlDatabase inspect = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            inspect.setDatabaseName(db().path());
            if (inspect.open()) {
                QSqlQuery q(inspect);
                q.exec(QStringLiteral("PRAGMA table_info([%1])").arg(table));
                while (q.next())
                    names << q.value(1).toString();
                inspect.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return names;
    }

    QString cell(const QString &table, const QString &column, const QString &id) {
        // Mode 0 returns the stored text as is; mode 1 converts it as a number, as tst_database
        // shows with "2.5" against "2,5".
        return db().SchitDan(column, table, id, 0);
    }
};

} // namespace kranvel::test
