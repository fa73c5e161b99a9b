#include "db/LessonsPerDay.h"

#include "db/Database.h"
#include "db/RowCells.h"
#include "db/SettingCells.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "model/Session.h"

namespace kranvel {

namespace {

// Brings one template table to exactly lessons rows: new rows at the end hold "." in nam
// and empty class cells; surplus rows are removed from the end by id.
bool fitTemplateTable(Session &session, Database &db, const QString &table, int lessons) {
    bool ok = false;
    const TMasRecord2 rows = db.SpisZapis(QStringLiteral("nam"), table, {}, &ok);
    if (!ok)
        return false;
    for (qsizetype row = rows.size(); row > lessons; --row) {
        if (!db.DelStrokTable(table, rows.at(row - 1).at(0)))
            return false;
    }
    for (qsizetype row = rows.size(); row < lessons; ++row) {
        QString id;
        if (!db.Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam"), &id) ||
            !Zapolnit_Predmeti_Pust(session, db, table, id))
            return false;
    }
    return true;
}

} // namespace

bool changeLessonsPerDay(Session &session, Database &db, int lessons) {
    if (session.zapret == 1)
        return true;
    const int previous = session.max_ur;
    const bool changed = db.transaction([&] {
        if (!db.ZapisDan(
                QStringLiteral("Setting"), QLatin1String(settingCells::LessonsPerDay.column),
                QString::number(lessons), QString::number(settingCells::LessonsPerDay.row)))
            return false;
        if (lessons == previous)
            return true;
        for (const QString &table : TemplateSchema::templateTables()) {
            if (!fitTemplateTable(session, db, table, lessons))
                return false;
        }
        return true;
    });
    if (!changed)
        return false;
    session.max_ur_staroe = previous;
    session.max_ur = lessons;
    return lessons == previous || LoadSetkaDB(session, db);
}

} // namespace kranvel
