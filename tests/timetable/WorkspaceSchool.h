#pragma once

#include "model/Session.h"
#include "support/SchoolBuilder.h"
#include "support/TestWorkspace.h"

#include <QFile>

namespace kranvel::test {

// A workspace school with the given classes, read into the session as start-up reads it,
// with a built grid of rows lessons.
struct WorkspaceSchool {
    TestWorkspace ws;
    Session session;

    explicit WorkspaceSchool(const QStringList &classes = {"5а", "5б", "6а"}, int rows = 6) {
        for (const QString &name : classes)
            addClass(ws.db(), name);
        loadSchool(session, ws.db(), ws.path(), rows);
    }

    GridCell &cell(int i, int j) { return session.grid.cell(i, j); }

    // The content of a workspace file; empty when there is none.
    QByteArray fileBytes(const QString &name) const {
        QFile file(ws.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace kranvel::test
