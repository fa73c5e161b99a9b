/*
 * Sets up what the fuzz targets share. startQt makes one application object for the process and
 * routes every Qt message to a handler that drops it. SmallSchool adds three classes and one
 * teacher to its workspace database, writes the lessons per day into Setting and loads the school
 * into its session. rolledBack wraps a target's work in the database's transaction.
 */
#include "FuzzSupport.h"

#include "db/SettingCells.h"
#include "support/SchoolBuilder.h"

#include <QCoreApplication>

namespace kranvel::fuzz {

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {
}

} // namespace

void startQt() {
    // argc and argv are static because QCoreApplication keeps using them after its constructor
    // returns.
    static int argc = 1;
    static char name[] = "kranvel-fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    // A function-local static, so a second call makes no second application.
    static QCoreApplication app(argc, argv);
}

SmallSchool::SmallSchool(int lessonsPerDay) {
    Database &db = workspace.db();
    // The && chain stops at the first failed step, leaving no usable school, so qFatal ends the
    // run.
    const bool ok =
        workspace.isValid() && test::addClass(db, QStringLiteral("5а")) &&
        test::addClass(db, QStringLiteral("5б")) && test::addClass(db, QStringLiteral("6а")) &&
        test::addTeacher(db, QStringLiteral("Иванова И.И."), 1,
                         {QStringLiteral("Математика\r"), QStringLiteral("Математика\r"),
                          QStringLiteral("Физика\r")}) &&
        db.ZapisDan(QStringLiteral("Setting"), QLatin1String(settingCells::LessonsPerDay.column),
                    QString::number(lessonsPerDay),
                    QString::number(settingCells::LessonsPerDay.row)) &&
        test::loadSchool(session, db, workspace.path(), lessonsPerDay);
    if (!ok)
        qFatal("the fuzz school could not be made");
    // A failed statement is part of what the targets try; nobody is told of it.
    db.setPrompts(nullptr);
}

void SmallSchool::rolledBack(const std::function<void()> &work) {
    workspace.db().transaction([&] {
        work();
        // The callback returns false whatever work did.
        return false;
    });
}

} // namespace kranvel::fuzz
