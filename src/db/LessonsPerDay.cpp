/*
 * Keeps every template table at one row per lesson of the day. When the user picks a new count,
 * changeLessonsPerDay counts the lessons that would be lost from the grid tables and asks before
 * dropping them. It then writes the setting and resizes the tables in one transaction, and updates
 * the session and reloads the template only after the commit. At start-up, fitTemplateToLessons
 * adds the rows a table lacks and drops only empty surplus rows at its end.
 */
#include "db/LessonsPerDay.h"

#include "db/Database.h"
#include "db/RowCells.h"
#include "db/SettingCells.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

#include <QMap>

namespace kranvel {

namespace {

// Adds rows at the end of a template table until it holds lessons rows: "." in nam and
// empty class cells.
bool addTemplateRows(Session &session, Database &db, const QString &table, qsizetype rows,
                     int lessons) {
    // rows is the current row count. A table of 6 rows with lessons 8 gets two new rows; a count
    // already at or above lessons adds none.
    for (; rows < lessons; ++rows) {
        QString id;
        if (!db.Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam"), &id) ||
            !Zapolnit_Predmeti_Pust(session, db, table, id))
            return false;
    }
    return true;
}

// Brings one template table to exactly lessons rows: new rows at the end hold "." in nam
// and empty class cells; surplus rows are removed from the end by id.
bool fitTemplateTable(Session &session, Database &db, const QString &table, int lessons) {
    bool ok = false;
    const TMasRecord2 rows = db.SpisZapis(QStringLiteral("nam"), table, {}, &ok);
    if (!ok)
        return false;
    // rows is in id order, so deleting from the last index removes the highest ids. With 9 rows
    // and lessons 7, indexes 8 and 7 are deleted; addTemplateRows, given the old size 9, then adds
    // nothing.
    for (qsizetype row = rows.size(); row > lessons; --row) {
        if (!db.DelStrokTable(table, rows.at(row - 1).at(0)))
            return false;
    }
    return addTemplateRows(session, db, table, rows.size(), lessons);
}

// A template row (id, then the class cells) without any text in its class cells.
bool holdsNothing(const QStringList &row) {
    for (qsizetype k = 1; k < row.size(); ++k) {
        if (!row.at(k).trimmed().isEmpty())
            return false;
    }
    return true;
}

// The lessons that stand in the lesson-text tables after their first `lessons` rows.
int lessonsAfter(const Session &session, Database &db, int lessons, bool *ok) {
    int count = 0;
    for (int day = 1; day <= 7; ++day) {
        const TMasRecord2 rows = db.SpisZapis(
            QStringLiteral("*Setka"), TemplateSchema::setkaUrTable(day), session.mas_Klass, ok);
        if (!*ok)
            return 0;
        // Row 0 of a *Setka list is empty and row i holds lesson i, so the rows after index
        // lessons are the ones that would go. Column 0 is the id.
        for (qsizetype i = qsizetype(lessons) + 1; i < rows.size(); ++i) {
            for (qsizetype k = 1; k < rows.at(i).size(); ++k)
                count += rows.at(i).at(k).trimmed().isEmpty() ? 0 : 1;
        }
    }
    return count;
}

} // namespace

bool changeLessonsPerDay(Session &session, Database &db, UserPrompts &prompts, int lessons) {
    if (session.zapret == 1)
        return true;
    const int previous = session.max_ur;
    if (lessons < previous) {
        bool ok = false;
        const int going = lessonsAfter(session, db, lessons, &ok);
        if (!ok)
            return false;
        // The user is asked only when the count shrinks and some dropped row holds text. A refusal
        // returns before anything is written.
        if (going > 0 &&
            !prompts.ask(QStringLiteral("Строки сетки после ") + QString::number(lessons) +
                         QStringLiteral("-го урока будут удалены.\r\nУроков в них: ") +
                         QString::number(going) + QStringLiteral(".\r\nПродолжить?")))
            return false;
    }
    const bool changed = db.transaction([&] {
        if (!db.ZapisDan(
                QStringLiteral("Setting"), QLatin1String(settingCells::LessonsPerDay.column),
                QString::number(lessons), QString::number(settingCells::LessonsPerDay.row)))
            return false;
        // The setting is written even when the count is unchanged; the template tables are then
        // left alone.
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
    // The session changes only after a commit, so a rolled-back change leaves it matching the
    // database.
    session.max_ur_staroe = previous;
    session.max_ur = lessons;
    return lessons == previous || LoadSetkaDB(session, db);
}

bool fitTemplateToLessons(Session &session, Database &db) {
    const int lessons = session.max_ur;
    const QStringList columns = Database::classColumns(session.mas_Klass);
    QMap<QString, TMasRecord2> unfit;
    for (const QString &table : TemplateSchema::templateTables()) {
        bool ok = false;
        const TMasRecord2 rows =
            db.readColumns(table, QStringList{QStringLiteral("id")} << columns, QString(), &ok);
        if (!ok)
            return false;
        // Only the last row is tested here. The loop below drops empty rows from the end and stops
        // at the first row with text. With lessons 7 and 10 rows whose 8th holds text, rows 10 and
        // 9 go and row 8 stays.
        const bool surplusEmpty = rows.size() > lessons && holdsNothing(rows.last());
        if (rows.size() < lessons || surplusEmpty)
            unfit.insert(table, rows);
    }
    if (unfit.isEmpty())
        return true;
    return db.transaction([&] {
        for (auto it = unfit.cbegin(); it != unfit.cend(); ++it) {
            const TMasRecord2 &rows = it.value();
            qsizetype count = rows.size();
            while (count > lessons && holdsNothing(rows.at(count - 1))) {
                if (!db.DelStrokTable(it.key(), rows.at(count - 1).at(0)))
                    return false;
                --count;
            }
            if (!addTemplateRows(session, db, it.key(), count, lessons))
                return false;
        }
        return true;
    });
}

} // namespace kranvel
