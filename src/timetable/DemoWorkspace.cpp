/*
 * Writes a demo school into a folder as a working set of files. The database is first created from
 * the template schema, then filled in one transaction with settings, rooms, blocked subjects,
 * classes, teachers with their loads and colours, and the weekly template grids. Filling stops
 * with false at the first write that fails, and the database file is then removed. After that, one
 * dated timetable file is written for each school day of the week that starts on the given Monday.
 * demoWeekMonday picks that Monday from a given day.
 */
#include "timetable/DemoWorkspace.h"

#include "db/Database.h"
#include "db/SettingCells.h"
#include "db/TemplateSchema.h"
#include "model/TeacherColors.h"
#include "timetable/DemoSchool.h"
#include "timetable/TextFile.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kranvel {

namespace {

const QString DemoDatabase = QStringLiteral("dataDemo.bcs");

bool writeSetting(Database &db, SettingCell cell, const QString &value) {
    return db.ZapisDan(QStringLiteral("Setting"), QLatin1String(cell.column), value,
                       QString::number(cell.row));
}

// Everything the database holds of the school, in one transaction.
bool fillDatabase(Database &db, const DemoSchool &school) {
    return db.transaction([&] {
        using namespace settingCells;
        // Any write that fails makes the lambda return false at once, so nothing after it is
        // attempted.
        if (!writeSetting(db, LegacyImported, QStringLiteral("1")) ||
            !writeSetting(db, LessonsPerDay, QString::number(DemoSchool::Lessons)) ||
            !writeSetting(db, RoomsFromTemplate, QStringLiteral("1")) ||
            !writeSetting(db, Passes, QStringLiteral("3")))
            return false;
        for (const QString &room : school.rooms()) {
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), room, QStringLiteral("kab")))
                return false;
        }
        for (const QString &subject : school.blockedSubjects()) {
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("BlockPredm"), subject, QStringLiteral("nam")))
                return false;
        }

        // Holds one column name per class, in the order of classes(). teacher.load and the
        // template grids are read by the same index k, so they must follow that same class order.
        QStringList columns;
        for (const QString &klass : school.classes()) {
            QString id;
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), klass, QStringLiteral("klass"), &id))
                return false;
            columns << Database::classColumn(id);
            for (const QString &table : TemplateSchema::classTables()) {
                if (!db.Dob_v_Tabl_Stolbec(table, columns.last()))
                    return false;
            }
        }

        // Each teacher takes the next colour from one counter, so the colours follow the order of
        // teachers().
        TeacherColorCounter colours;
        for (const DemoSchool::Teacher &teacher : school.teachers()) {
            QString id;
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), teacher.name,
                                      QStringLiteral("fio"), &id) ||
                !db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("color"),
                             QString::number(colours.next()), id))
                return false;
            for (int k = 0; k < columns.size(); ++k) {
                if (!db.ZapisDan(QStringLiteral("Nagruzka"), columns.at(k), teacher.load.at(k), id))
                    return false;
            }
        }

        // The template tables get one row per lesson; Sunday stays empty.
        for (int day = 1; day <= 7; ++day) {
            // Each day has two tables: the lessons table first, then the rooms table.
            for (const bool lessons : {true, false}) {
                const QString table = lessons ? TemplateSchema::setkaUrTable(day)
                                              : TemplateSchema::setkaKabTable(day);
                bool ok = false;
                QStringList ids;
                // Rows that already exist are reused by their first field. New rows named "." are
                // added only until there are Lessons of them, so a table that already holds 7 rows
                // gets no new ones.
                for (const QStringList &row : db.SpisZapis(QStringLiteral("nam"), table, {}, &ok))
                    ids << row.at(0);
                while (ok && ids.size() < DemoSchool::Lessons) {
                    QString id;
                    ok = db.Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam"),
                                              &id);
                    ids << id;
                }
                // Covers both a failed read and a failed row insert.
                if (!ok)
                    return false;
                for (int row = 0; row < DemoSchool::Lessons; ++row) {
                    for (int k = 0; k < columns.size(); ++k) {
                        QString text;
                        // Day 7 is past SchoolDays, so every cell of Sunday is written as empty
                        // text.
                        if (day <= DemoSchool::SchoolDays) {
                            const DemoSchool::Day &grid = school.templateDay(day);
                            text = (lessons ? grid.lessons : grid.rooms).at(row).at(k);
                        }
                        if (!db.ZapisDan(table, columns.at(k), text, ids.at(row)))
                            return false;
                    }
                }
            }
        }
        return true;
    });
}

} // namespace

// Example: on a Wednesday (day 3), addDays(1 - 3) goes back to Monday. On a Monday the offset is
// 0. On a Sunday (day 7), the next day is chosen, because 1 - 7 would fall on the Monday of the
// week that is ending.
QDate demoWeekMonday(const QDate &today) {
    return today.dayOfWeek() == Qt::Sunday ? today.addDays(1)
                                           : today.addDays(1 - today.dayOfWeek());
}

bool writeDemoWorkspace(const DemoSchool &school, const QString &folder, const QDate &monday,
                        QString *error) {
    const QDir dir(folder);
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops here.
    for (const char *sub : {"r_data", "setka", "raspisanie"}) {
        if (!dir.mkpath(QLatin1String(sub))) {
            *error = QStringLiteral("не удалось создать папку %1")
                         .arg(QDir::toNativeSeparators(dir.filePath(QLatin1String(sub))));
            return false;
        }
    }
    const QString databasePath = dir.filePath(DemoDatabase);
    // Checked before the schema is created, so an existing database is never touched.
    if (QFileInfo::exists(databasePath)) {
        *error = QStringLiteral("в папке %1 уже есть %2")
                     .arg(QDir::toNativeSeparators(dir.absolutePath()), DemoDatabase);
        return false;
    }

    if (!TemplateSchema::create(databasePath, error))
        return false;
    bool filled = false;
    {
        // The block ends db's lifetime before the file may be removed below; lastError is read
        // while db still exists.
        Database db(databasePath);
        filled = fillDatabase(db, school);
        if (!filled)
            *error = db.lastError();
    }
    if (!filled) {
        QFile::remove(databasePath);
        return false;
    }

    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        // Day 1 maps to monday itself and day 6 to Saturday, each turned into its dated file name.
        const QString path = dir.filePath(timetableFile(monday.addDays(day - 1)));
        if (QFileInfo::exists(path))
            continue;
        const DemoSchool::Day &grid = school.datedDay(day);
        // A write that fails here returns false but keeps the database and any files already
        // written.
        if (!writeLines(path, timetableLines(school.classes(), grid.lessons, grid.rooms, grid.note),
                        error))
            return false;
    }
    return true;
}

} // namespace kranvel
