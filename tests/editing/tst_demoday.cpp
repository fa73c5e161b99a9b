/*
 * Checks the demo school's week day by day as the editor loads it. It writes the workspace into a
 * temporary folder and loads settings, teachers, classes and the teaching load. Then it reads each
 * day's timetable file and resolves the teachers. Finally it counts the marked cells, the lessons
 * without a teacher and the idle periods.
 */
#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/SettingsStore.h"
#include "editing/IdlePeriods.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"
#include "support/ScriptedPrompts.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

// The demo week as the editor checks it: every day but one is clean, the day to repair has
// teachers due in two classes at once and more idle lessons.
class TestDemoDay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheDayToRepairNeedsRepair();
};

void TestDemoDay::onlyTheDayToRepairNeedsRepair() {
    QTemporaryDir dir;
    const QDate monday(2025, 9, 1);
    QString error;
    QVERIFY2(writeDemoWorkspace(DemoSchool(), dir.path(), monday, &error), qPrintable(error));

    Session session;
    session.adr = dir.path();
    Database db(dir.filePath("dataDemo.bcs"));
    SettingsStore(session, db).LoadSetDB();
    QVERIFY(readTeachersAndClasses(session, db) && LoadNagruzkaBD(session, db));
    KlassCreate(session);
    ScriptedPrompts prompts;
    int cleanIdle = 0;
    // One Session is reused, and each RaspLoad reads that day's file into it.
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        QVERIFY(RaspLoad(session, db, prompts, timetableFile(monday.addDays(day - 1)), 1));
        PoiskUchit(session, QString(), 1);
        int marked = 0;
        int missing = 0;
        for (int i = 1; i <= session.grid.rowCount(); ++i) {
            for (int j = 1; j <= session.grid.klassvis(); ++j) {
                const GridCell &cell = session.grid.cell(i, j);
                marked += cell.marked() ? 1 : 0;
                missing += !cell.lesson.isEmpty() && cell.teacher.isEmpty() ? 1 : 0;
            }
        }
        const int idle = Okna(session, 2);
        QCOMPARE(missing, 0);
        if (day == DemoSchool::DayToRepair) {
            QVERIFY(marked >= 12);
            // cleanIdle holds only the clean days read before this one; idle times SchoolDays - 1
            // is weighed against twice cleanIdle, e.g. idle 9 with four clean days totalling 14
            // gives 36 > 28.
            QVERIFY2(idle * (DemoSchool::SchoolDays - 1) > 2 * cleanIdle,
                     qPrintable(QStringLiteral("%1 against %2").arg(idle).arg(cleanIdle)));
        } else {
            QCOMPARE(marked, 0);
            cleanIdle += idle;
        }
    }
    // Loading the whole week must raise no message for the user.
    QVERIFY(prompts.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestDemoDay)
#include "tst_demoday.moc"
