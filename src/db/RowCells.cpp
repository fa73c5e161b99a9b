/*
 * Empties a row's class cells in one transaction and, for rows of Nagruzka, first assigns the next
 * teacher colour.
 */
#include "db/RowCells.h"

#include "db/Database.h"
#include "model/Session.h"

namespace kranvel {

bool Zapolnit_Predmeti_Pust(Session &session, Database &db, const QString &tbl, const QString &id) {
    // The counter is copied before next() advances it, so a failed transaction also gives the
    // colour back instead of using it up.
    const TeacherColorCounter counter = session.collor;
    const bool ok = db.transaction([&] {
        if (tbl == QLatin1String("Nagruzka") &&
            !db.ZapisDan(tbl, QStringLiteral("color"), QString::number(session.collor.next()), id))
            return false;
        for (const QString &column : Database::classColumns(session.mas_Klass)) {
            if (!db.ZapisDan(tbl, column, QString(), id))
                return false;
        }
        return true;
    });
    if (!ok)
        session.collor = counter;
    return ok;
}

} // namespace kranvel
