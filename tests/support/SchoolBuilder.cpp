/*
 * Builds test schools in a Database by adding classes and teachers. It then loads them into a
 * Session through the start-up loaders, after giving the template tables enough lesson rows.
 */
#include "support/SchoolBuilder.h"

#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "model/Session.h"
#include "timetable/GridShape.h"

namespace kranvel::test {

namespace {

// Gives each template table at least rows lesson rows, as the lessons-per-day setting does.
bool growTemplate(Database &db, int rows) {
    // Counts each table's rows through SpisZapis on "nam" and appends "." rows until the count
    // reaches rows. Tables already that long are left alone.
    for (const QString &table : TemplateSchema::templateTables()) {
        for (qsizetype n = db.SpisZapis(QStringLiteral("nam"), table).size(); n < rows; ++n) {
            if (!db.Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam")))
                return false;
        }
    }
    return true;
}

} // namespace

bool addClass(Database &db, const QString &name) {
    QString id;
    // id receives the new row's id, which names the column added to each class table.
    if (!db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), name, QStringLiteral("klass"), &id))
        return false;
    for (const QString &table : TemplateSchema::classTables()) {
        if (!db.Dob_v_Tabl_Stolbec(table, Database::classColumn(id)))
            return false;
    }
    return true;
}

bool addTeacher(Database &db, const QString &name, int color, const QStringList &load) {
    QString id;
    if (!db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), name, QStringLiteral("fio"), &id))
        return false;
    if (!db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("color"), QString::number(color),
                     id))
        return false;
    // load entries match classes by position in SpisZapis order. Extras on either side are
    // ignored.
    const TMasRecord2 classes = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
    for (int c = 0; c < load.size() && c < classes.size(); ++c) {
        if (!db.ZapisDan(QStringLiteral("Nagruzka"), Database::classColumn(classes.at(c).at(0)),
                         load.at(c), id))
            return false;
    }
    return true;
}

bool loadSchool(Session &session, Database &db, const QString &adr, int maxUr) {
    session.adr = adr;
    session.max_ur = maxUr;
    // Any failed step returns false before KlassCreate runs.
    if (!growTemplate(db, maxUr) || !readTeachersAndClasses(session, db) ||
        !LoadNagruzkaBD(session, db))
        return false;
    KlassCreate(session);
    return LoadSetkaDB(session, db);
}

} // namespace kranvel::test
