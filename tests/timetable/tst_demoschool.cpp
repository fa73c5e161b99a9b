/*
 * Tests the generated demo school and the workspace written from it. One DemoSchool is built with
 * the test object and checked for its classes and teachers. Its template week must hold every
 * teacher's load without clashes or gaps, and its dated week must equal the template on every day
 * but DayToRepair. A second build must match the first, and demoWeekMonday is checked for a
 * Monday, a Saturday and a Sunday. The written workspace is read back through the program's
 * loaders and compared with the school, and writing must keep an existing file and fail on a
 * second run.
 */
#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/SettingsStore.h"
#include "db/TemplateStore.h"
#include "model/AllowedText.h"
#include "model/Session.h"
#include "support/ScriptedPrompts.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"
#include "timetable/Weekdays.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestDemoSchool : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void classesAndTeachers();
    void templateWeekHoldsTheLoad();
    void datedWeekHasOneDayToRepair();
    void sameSchoolEveryTime();
    void weekOfTheDay_data();
    void weekOfTheDay();
    void workspaceOpensAsWritten();
    void workspaceIsNeverOverwritten();

private:
    // This points at m_built from initTestCase on, and the cases read the school through it.
    const DemoSchool *m_school = nullptr;
    DemoSchool m_built;
};

namespace {

// Lessons a week of class k in a template or dated week.
int weekLessons(const DemoSchool &school, int k, bool dated) {
    int count = 0;
    // Days run from 1 to SchoolDays, and each row of a day's lessons holds one cell per class;
    // every non-empty cell in column k counts once.
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        const DemoSchool::Day &grid = dated ? school.datedDay(day) : school.templateDay(day);
        for (const QStringList &row : grid.lessons)
            count += row.at(k).isEmpty() ? 0 : 1;
    }
    return count;
}

} // namespace

void TestDemoSchool::initTestCase() {
    m_school = &m_built;
}

void TestDemoSchool::classesAndTeachers() {
    const DemoSchool &school = *m_school;
    // The test accepts 28 to 32 classes, each a grade from 5 to 11 plus a letter а to д, starting
    // with 5а and ending in grade 11.
    QVERIFY(school.classes().size() >= 28 && school.classes().size() <= 32);
    static const QRegularExpression className(QStringLiteral("^([5-9]|1[01])[а-д]$"));
    for (const QString &name : school.classes())
        QVERIFY2(className.match(name).hasMatch(), qPrintable(name));
    QCOMPARE(school.classes().first(), QStringLiteral("5а"));
    QCOMPARE(school.classes().last().left(2), QStringLiteral("11"));

    QCOMPARE(school.teachers().size(), 60);
    // A name is a capitalised surname and two initials, e.g. Петров П.П. Each must also pass
    // ZapretSimv, be unique and have 18 to 27 hours.
    static const QRegularExpression teacherName(QStringLiteral("^[А-Я][а-я]+ [А-Я]\\.[А-Я]\\.$"));
    QStringList names;
    for (const DemoSchool::Teacher &teacher : school.teachers()) {
        QVERIFY2(teacherName.match(teacher.name).hasMatch(), qPrintable(teacher.name));
        QVERIFY(!ZapretSimv(teacher.name));
        QVERIFY2(!names.contains(teacher.name), qPrintable(teacher.name));
        names << teacher.name;
        QVERIFY2(teacher.hours >= 18 && teacher.hours <= 27,
                 qPrintable(QStringLiteral("%1: %2").arg(teacher.name).arg(teacher.hours)));
        QCOMPARE(teacher.load.size(), school.classes().size());
        // Each teacher has one load cell per class, empty or ending in CR.
        // templateWeekHoldsTheLoad splits these cells on CR to find the subjects.
        for (const QString &cell : teacher.load) {
            QVERIFY(!ZapretSimv(cell));
            QVERIFY(cell.isEmpty() || cell.endsWith('\r'));
        }
        QVERIFY(school.rooms().contains(teacher.room));
    }
}

// Every lesson of the template is one of its teachers' load, each class's week is its load,
// the days are compact, and no teacher is due in two classes at once.
void TestDemoSchool::templateWeekHoldsTheLoad() {
    const DemoSchool &school = *m_school;
    QList<int> taught(school.teachers().size(), 0);
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        const DemoSchool::Day &grid = school.templateDay(day);
        QCOMPARE(DemoSchool::clashes(grid), 0);
        QCOMPARE(grid.lessons.size(), DemoSchool::Lessons);
        for (int k = 0; k < school.classes().size(); ++k) {
            // Once a class has an empty row, any later lesson counts as a gap, so each day's
            // lessons must fill the rows from the first with no holes.
            bool ended = false;
            for (int row = 0; row < DemoSchool::Lessons; ++row) {
                const QString &lesson = grid.lessons.at(row).at(k);
                if (lesson.isEmpty()) {
                    ended = true;
                    continue;
                }
                QVERIFY2(!ended, "a gap in a class's day");
                QVERIFY(lesson.size() <= DayGrid::LessonMaxLength && !ZapretSimv(lesson));
                QVERIFY(grid.rooms.at(row).at(k).size() <= DayGrid::RoomMaxLength);
                const QList<int> &teachers = grid.teachers.at(row).at(k);
                // A lesson has one teacher, or two for a split group, and each of them must have
                // that subject in their load for the class.
                QVERIFY(teachers.size() == 1 || teachers.size() == 2);
                for (int t : teachers) {
                    QVERIFY(school.teachers().at(t).load.at(k).split('\r').contains(lesson));
                    ++taught[t];
                }
            }
        }
    }
    // Each teacher's lessons counted over the week must equal their hours.
    for (int t = 0; t < school.teachers().size(); ++t)
        QCOMPARE(taught.at(t), school.teachers().at(t).hours);
    int loadLessons = 0;
    int weekTotal = 0;
    for (int k = 0; k < school.classes().size(); ++k) {
        const int week = weekLessons(school, k, false);
        QVERIFY(week >= 30 && week <= DemoSchool::SchoolDays * DemoSchool::Lessons);
        weekTotal += week;
    }
    for (const DemoSchool::Teacher &teacher : school.teachers())
        loadLessons += teacher.hours;
    // Summing hours counts a two-teacher lesson twice, so the total exceeds the classes' lessons
    // only when group lessons exist.
    QVERIFY(loadLessons > weekTotal); // groups: two teachers in one lesson
}

void TestDemoSchool::datedWeekHasOneDayToRepair() {
    const DemoSchool &school = *m_school;
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        const DemoSchool::Day &dated = school.datedDay(day);
        // The repair day must have at least 6 clashes, keep each blocked subject's lesson where
        // the template put it, and differ from the template somewhere.
        if (day == DemoSchool::DayToRepair) {
            QVERIFY(DemoSchool::clashes(dated) >= 6);
            for (int row = 0; row < DemoSchool::Lessons; ++row) {
                for (int k = 0; k < school.classes().size(); ++k) {
                    const QString &lesson = school.templateDay(day).lessons.at(row).at(k);
                    if (school.blockedSubjects().contains(lesson))
                        QCOMPARE(dated.lessons.at(row).at(k), lesson);
                }
            }
            QVERIFY(dated.lessons != school.templateDay(day).lessons);
        } else {
            QCOMPARE(dated.lessons, school.templateDay(day).lessons);
            QCOMPARE(dated.rooms, school.templateDay(day).rooms);
        }
    }
    // Each class keeps as many lessons in the dated week as in the template week.
    for (int k = 0; k < school.classes().size(); ++k)
        QCOMPARE(weekLessons(school, k, true), weekLessons(school, k, false));
}

void TestDemoSchool::sameSchoolEveryTime() {
    // A second build must give the same names, loads and lessons as the first.
    const DemoSchool again;
    QCOMPARE(again.classes(), m_school->classes());
    for (int t = 0; t < again.teachers().size(); ++t) {
        QCOMPARE(again.teachers().at(t).name, m_school->teachers().at(t).name);
        QCOMPARE(again.teachers().at(t).load, m_school->teachers().at(t).load);
    }
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        QCOMPARE(again.templateDay(day).lessons, m_school->templateDay(day).lessons);
        QCOMPARE(again.datedDay(day).lessons, m_school->datedDay(day).lessons);
    }
}

void TestDemoSchool::weekOfTheDay_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("monday");
    QTest::newRow("Monday") << QDate(2025, 9, 1) << QDate(2025, 9, 1);
    QTest::newRow("Saturday") << QDate(2025, 9, 6) << QDate(2025, 9, 1);
    // Monday to Saturday map to the Monday of their own week, and Sunday maps to the next one, so
    // 7 September 2025 gives 8 September.
    QTest::newRow("Sunday") << QDate(2025, 9, 7) << QDate(2025, 9, 8);
}

void TestDemoSchool::weekOfTheDay() {
    QFETCH(QDate, today);
    QFETCH(QDate, monday);
    QCOMPARE(demoWeekMonday(today), monday);
}

// The workspace reads back through the program's own loaders as the school it was made from.
void TestDemoSchool::workspaceOpensAsWritten() {
    QTemporaryDir dir;
    const QDate monday(2025, 9, 1);
    QString error;
    QVERIFY2(writeDemoWorkspace(*m_school, dir.path(), monday, &error), qPrintable(error));
    const DemoSchool &school = *m_school;

    Session session;
    // The loaders read the workspace from the session's adr, and the database is dataDemo.bcs in
    // the same folder.
    session.adr = dir.path();
    Database db(dir.filePath("dataDemo.bcs"));
    SettingsStore store(session, db);
    QVERIFY(store.LoadSetDB());
    QCOMPARE(session.max_ur, DemoSchool::Lessons);
    QCOMPARE(db.SchitDan("set_1", "Setting", "1", 0), QStringLiteral("1"));
    QCOMPARE(session.mas_kab.size(), school.rooms().size());
    QVERIFY(readTeachersAndClasses(session, db));
    QVERIFY(LoadNagruzkaBD(session, db));
    QCOMPARE(session.mas_Klass.size(), school.classes().size());
    QCOMPARE(session.mas_Ped.size(), school.teachers().size());
    QCOMPARE(session.mas_Nagruzka.at(18).at(2), QStringLiteral("1"));
    // The class cells of a load row start at NagruzkaFirstClassField, so teacher 5's row from
    // there on must equal the generated load.
    QCOMPARE(session.mas_Nagruzka.at(5).mid(NagruzkaFirstClassField), school.teachers().at(5).load);
    QCOMPARE(session.mas_blockkab, school.blockedSubjects());
    QVERIFY(LoadSetkaDB(session, db));
    for (int day = 1; day <= 7; ++day) {
        const TMasRecord2 &lessons = session.Setka[day].SetkaMasUr;
        // Setka rows count from 1, so a day has Lessons + 1 rows, and mid(1) skips column 0 of
        // each row. Days after SchoolDays hold an empty string for every class.
        QCOMPARE(lessons.size(), DemoSchool::Lessons + 1);
        for (int row = 1; row <= DemoSchool::Lessons; ++row) {
            const QStringList expected = day <= DemoSchool::SchoolDays
                                             ? school.templateDay(day).lessons.at(row - 1)
                                             : QStringList(school.classes().size());
            QCOMPARE(lessons.at(row).mid(1), expected);
        }
    }
    QCOMPARE(session.Setka[2].SetkaMasKab.at(3).mid(1), school.templateDay(2).rooms.at(2));

    // The grid is shaped for Lessons rows before the dated files are loaded into it.
    session.max_ur = DemoSchool::Lessons;
    KlassCreate(session);
    ScriptedPrompts prompts;
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        const QDate date = monday.addDays(day - 1);
        // Day n of the week is monday plus n - 1 days, so each dated file belongs to its weekday.
        QCOMPARE(date.dayOfWeek(), day);
        QVERIFY(RaspLoad(session, db, prompts, timetableFile(date), 1));
        const DemoSchool::Day &dated = school.datedDay(day);
        for (int row = 1; row <= DemoSchool::Lessons; ++row) {
            for (int k = 0; k < school.classes().size(); ++k) {
                QCOMPARE(session.grid.cell(row, k + 1).lesson, dated.lessons.at(row - 1).at(k));
                QCOMPARE(session.grid.cell(row, k + 1).room, dated.rooms.at(row - 1).at(k));
            }
        }
        QCOMPARE(session.grid.note, dated.note);
    }
    // An empty message list shows every dated file loaded without a warning or error.
    QVERIFY(prompts.messages.isEmpty());
}

void TestDemoSchool::workspaceIsNeverOverwritten() {
    QTemporaryDir dir;
    const QDate monday(2025, 9, 1);
    QString error;
    // A file already at Monday's timetable path must keep its own bytes after the workspace is
    // written.
    QVERIFY(QDir(dir.path()).mkpath("r_data"));
    QFile mine(dir.filePath(timetableFile(monday)));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("my own day");
    mine.close();
    QVERIFY2(writeDemoWorkspace(*m_school, dir.path(), monday, &error), qPrintable(error));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("my own day"));
    // Tuesday's file is still written, so only the existing file is passed over.
    QVERIFY(QFile::exists(dir.filePath(timetableFile(monday.addDays(1)))));

    // A second write into the same folder fails, and the error names dataDemo.bcs.
    QVERIFY(!writeDemoWorkspace(*m_school, dir.path(), monday, &error));
    QVERIFY(error.contains("dataDemo.bcs"));
}

QTEST_GUILESS_MAIN(TestDemoSchool)
#include "tst_demoschool.moc"
