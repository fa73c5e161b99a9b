// Runs the built kranvel-cli as a process on temporary workspaces.
#include "CliRun.h"
#include "export/DocumentExport.h"
#include "model/AllowedText.h"
#include "model/Session.h"
#include "support/OfficeFiles.h"
#include "support/SchoolBuilder.h"
#include "support/TestWorkspace.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"
#include "timetable/Weekdays.h"
#include "timetable/WeeklyTemplate.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

using namespace kranvel;
using namespace kranvel::test;

namespace {

// One lesson of a day: row (1-based), class column (1-based), subject, room.
struct Lesson {
    int row;
    int column;
    // Subject and room are UTF-8 literals, turned into QString with fromUtf8 when a day is
    // written.
    const char *subject;
    const char *room;
};

// Fixed weekdays, so the day file names, the dates typed on the command line and the weekday names
// in the output are all known in advance.
const QDate Monday(2025, 5, 12);
const QDate Tuesday(2025, 5, 13);

// A day with one teacher clash (Сидорова, lesson 4), one room clash (12, lesson 2), a lesson
// nobody teaches (Химия) and idle periods 0 + 2 + 1.
const QList<Lesson> checkedDay{
    {1, 1, "Математика", "12"},   {1, 2, "Литература", "14"}, {1, 3, "Физика", "21"},
    {2, 1, "Физика", "12"},       {2, 2, "Математика", "12"}, {2, 3, "Химия", "21"},
    {3, 1, "Русский язык", "12"}, {3, 2, "Математика", "14"}, {4, 1, "Математика", "12"},
    {4, 2, "Литература", "14"},   {4, 3, "Литература", "21"}, {5, 3, "Физика", "21"},
};

// A day whose two teacher clashes the arrangement can remove; each class keeps its room.
const QList<Lesson> clashingDay{
    {1, 1, "Физика", "12"},     {1, 2, "Математика", "14"}, {1, 3, "Физика", "21"},
    {2, 1, "Математика", "12"}, {2, 2, "Литература", "14"}, {2, 3, "Литература", "21"},
    {3, 1, "Математика", "12"}, {3, 2, "Литература", "14"},
};

// Every file of a folder with its content.
QMap<QString, QByteArray> snapshot(const QString &folder) {
    // Directories map to "<dir>" because opening them for reading fails; two snapshots compared
    // for equality catch any file or folder added, removed or changed, hidden ones included.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Keys are relative to the folder, so snapshots of one folder taken at two times line up.
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>"));
    }
    return files;
}

// Another program holding the database in a write transaction while it exists.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const QString &path) {
        // A named connection keeps it apart from any default connection; the same fixed name means
        // only one holder can exist at a time.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path);
        // BEGIN EXCLUSIVE keeps SQLite's write lock until the connection closes; isHeld is false
        // if either opening or locking fails, and the test checks it before running the tool.
        m_held = db.open() && QSqlQuery(QStringLiteral("BEGIN EXCLUSIVE"), db).isActive();
    }
    ~ExclusiveHolder() {
        // database(Connection, false) fetches the connection without reopening it; it must be
        // closed before removeDatabase drops the name.
        QSqlDatabase::database(Connection, false).close();
        QSqlDatabase::removeDatabase(Connection);
    }

    bool isHeld() const { return m_held; }

private:
    static inline const QString Connection = QStringLiteral("holder");
    bool m_held = false;
};

// A workspace with three classes, three teachers and days written by the core's save.
class School {
public:
    // Builds all classes and teachers in one transaction, so a failure leaves no half-built
    // school. Each teacher gets one subject text per class, an empty one where that teacher has
    // nothing in the class.
    School() {
        Database &db = m_ws.db();
        const bool built = db.transaction([&db] {
            return addClass(db, QStringLiteral("5а")) && addClass(db, QStringLiteral("5б")) &&
                   addClass(db, QStringLiteral("6а")) &&
                   addTeacher(db, QStringLiteral("Иванова И.И."), 1,
                              {QStringLiteral("Математика\r"), QStringLiteral("Математика\r"),
                               QString()}) &&
                   addTeacher(
                       db, QStringLiteral("Петров П.П."), 2,
                       {QStringLiteral("Физика\r"), QString(), QStringLiteral("Физика\r")}) &&
                   addTeacher(db, QStringLiteral("Сидорова С.С."), 3,
                              {QStringLiteral("Русский язык\r"), QStringLiteral("Литература\r"),
                               QStringLiteral("Литература\r")});
        });
        // Valid only if the workspace, the transaction and loadSchool all succeed; 6 is the number
        // of lessons in the tests' days.
        m_valid = m_ws.isValid() && built && loadSchool(m_session, db, m_ws.path(), 6);
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_ws.path(); }
    QString dayFile(const QDate &date) const { return m_ws.filePath(timetableFile(date)); }

    // Clears the whole grid, then fills only the given cells and saves through the core's own
    // save, so the day file is in the current format. Teachers are left empty and come from the
    // teachers' subjects when the tool reads the day.
    bool writeDay(const QDate &date, const QList<Lesson> &lessons) {
        RaspClear(m_session);
        for (const Lesson &lesson : lessons) {
            GridCell &cell = m_session.grid.cell(lesson.row, lesson.column);
            cell.lesson = QString::fromUtf8(lesson.subject);
            cell.room = QString::fromUtf8(lesson.room);
        }
        return RaspSave(m_session, m_ws.prompts, timetableFile(date), QString());
    }

    // Stores the weekly template: lessons of each weekday (1..7) given.
    bool writeTemplate(const QMap<int, QList<Lesson>> &week) {
        // Each weekday in turn is selected, cleared, filled and kept before the next is selected;
        // weekdays absent from week get an empty list from value and stay empty.
        for (int weekday = 1; weekday <= 7; ++weekday) {
            m_session.vibr_den_set = weekday;
            RaspClear(m_session);
            for (const Lesson &lesson : week.value(weekday)) {
                GridCell &cell = m_session.grid.cell(lesson.row, lesson.column);
                cell.lesson = QString::fromUtf8(lesson.subject);
                cell.room = QString::fromUtf8(lesson.room);
            }
            keepTemplateEdits(m_session, false);
        }
        // All seven weekdays are written at once after the loop.
        return SetkaSave(m_session, m_ws.db(), m_ws.prompts);
    }

    // Writes the bytes as given, bypassing the save, for damaged or older-format files; a short
    // write counts as failure.
    bool writeRaw(const QDate &date, const QByteArray &bytes) const {
        QFile file(dayFile(date));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    TestWorkspace m_ws;
    Session m_session;
    bool m_valid = false;
};

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void checkListsClashesMissingTeachersAndIdle();
    void checkGivesTheJsonObject();
    void arrangeWithSaveRemovesTheClashes_data();
    void arrangeWithSaveRemovesTheClashes();
    void impossibleDayIsNamedBeforeAnySearch();
    void commandsWithoutSaveChangeNothing_data();
    void commandsWithoutSaveChangeNothing();
    void olderFileIsReadWithoutRewritingIt();
    void errorsGiveOneLineAndStatusTwo_data();
    void errorsGiveOneLineAndStatusTwo();
    void missingDatabaseIsNotCreated();
    void unreadableDatabaseIsAnError_data();
    void unreadableDatabaseIsAnError();
    void runningEditorRefusesTheTool();
    void helpAndVersion();
    void exportWritesWhereTheEditorDoes_data();
    void exportWritesWhereTheEditorDoes();
    void failedExportKeepsTheOldDocument_data();
    void failedExportKeepsTheOldDocument();
    void exportTemplateWritesTheWeek_data();
    void exportTemplateWritesTheWeek();
    void reportOverDays_data();
    void reportOverDays();
    void reportOfTheTemplate();
    void reportSavedAsSpreadsheet();
    void failedReportWorkbookLeavesNothing();
    void demoWritesASchoolOnce();

private:
    // Runs the tool in folder, with the guard's lock in a temporary folder of its own;
    // childSetup runs in the child process before the tool starts.
    Run run(const QStringList &arguments, const QString &folder,
            const std::function<void()> &childSetup = {}) {
        // The lock folder is the per-test temporary folder, so no lock left by another test can
        // refuse the tool.
        return runCli(arguments, folder, m_tmp->path(), childSetup);
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestCli::init() {
    // init runs before each test function and each data row, so every run gets an empty temporary
    // folder.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TestCli::checkListsClashesMissingTeachersAndIdle() {
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Monday, checkedDay));

    // Status 1 means the day has problems to report; err stays empty because a found clash is not
    // an error.
    const Run result =
        run({QStringLiteral("check"), QStringLiteral("--date"), QStringLiteral("12.05.2025")},
            school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 1);
    // Idle periods are gaps between a teacher's first and last lesson, e.g. the physics teacher
    // teaches rows 1, 2 and 5: three lessons and two idle rows (3 and 4). The teacher with two
    // classes in row 4 gets both counted, hence four lessons and one clash.
    QCOMPARE(result.out, QStringLiteral("Расписание на 12.05.2025, Понедельник\n"
                                        "Совпадения учителей:\n"
                                        "  урок 4: Сидорова С.С. — 5б, 6а\n"
                                        "Совпадения кабинетов:\n"
                                        "  урок 2: кабинет 12 — 5а, 5б\n"
                                        "Не указаны учителя:\n"
                                        "  урок 2, 6а: Химия\n"
                                        "Учителя:\n"
                                        "  Иванова И.И.: уроков 4, окон 0\n"
                                        "  Петров П.П.: уроков 3, окон 2\n"
                                        "  Сидорова С.С.: уроков 4, окон 1\n"
                                        "Всего окон: 3\n"));
}

void TestCli::checkGivesTheJsonObject() {
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Monday, checkedDay));

    // --workspace instead of the current folder.
    const Run result = run({QStringLiteral("--workspace"), school.path(), QStringLiteral("check"),
                            QStringLiteral("--date=12.05.2025"), QStringLiteral("--json")},
                           m_tmp->path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 1);
    const QString expected = QStringLiteral(
        R"({"date": "12.05.2025", "classes": ["5а", "5б", "6а"], )"
        R"("teacherClashes": [{"row": 4, "teacher": "Сидорова С.С.", "classes": ["5б", "6а"]}], )"
        R"("roomClashes": [{"row": 2, "room": "12", "classes": ["5а", "5б"]}], )"
        R"("withoutTeacher": [{"row": 2, "class": "6а", "lesson": "Химия"}], )"
        R"("teachers": [{"name": "Иванова И.И.", "lessons": 4, "idle": 0}, )"
        R"({"name": "Петров П.П.", "lessons": 3, "idle": 2}, )"
        R"({"name": "Сидорова С.С.", "lessons": 4, "idle": 1}], "idleTotal": 3})"
        "\n");
    // Compared as exact text to pin key order and spacing, then parsed to make sure it is a
    // well-formed JSON object.
    QCOMPARE(result.out, expected);
    QJsonParseError error;
    QVERIFY(QJsonDocument::fromJson(result.out.toUtf8(), &error).isObject());
}

void TestCli::arrangeWithSaveRemovesTheClashes_data() {
    QTest::addColumn<QStringList>("method");
    QTest::addColumn<QString>("message");
    // One row uses the pass search with a step cap, the other the optimiser with a time limit;
    // only the optimiser also reports idle periods before and after.
    QTest::newRow("passes") << QStringList{QStringLiteral("--passes"), QStringLiteral("3"),
                                           QStringLiteral("--max-steps"), QStringLiteral("2000")}
                            << QStringLiteral("Готово!\n");
    QTest::newRow("fewest idle periods")
        << QStringList{QStringLiteral("--optimise"), QStringLiteral("--time-limit-ms"),
                       QStringLiteral("2000")}
        << QStringLiteral("Готово!\nОкон было 0, стало 0\n");
}

void TestCli::arrangeWithSaveRemovesTheClashes() {
    QFETCH(QStringList, method);
    QFETCH(QString, message);
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Tuesday, clashingDay));
    const QStringList date{QStringLiteral("--date"), QStringLiteral("13.05.2025")};

    // A first check with status 1 shows the day really has clashes before arranging.
    QCOMPARE(run(QStringList{QStringLiteral("check")} + date, school.path()).status, 1);
    // --seed 7 makes the search repeat the same way on each run; --save writes the arranged day
    // back.
    const Run arranged = run(
        QStringList{QStringLiteral("arrange")} + date + method +
            QStringList{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--save")},
        school.path());
    QCOMPARE(arranged.err, QString());
    QCOMPARE(arranged.status, 0);
    // The day has no idle periods to start with, so both counts stay 0 and only the clashes go
    // away.
    QCOMPARE(arranged.out, QStringLiteral("Окон до автоподбора: 0\n"
                                          "Окон после автоподбора: 0\n") +
                               message +
                               QStringLiteral("Расписание на вторник успешно сохранено\n"));

    // A check after the save returns 0 and says there are no clashes, so the saved file holds the
    // arranged day.
    const Run checked = run(QStringList{QStringLiteral("check")} + date, school.path());
    QCOMPARE(checked.err, QString());
    QCOMPARE(checked.status, 0);
    QVERIFY2(checked.out.contains(QStringLiteral("\nСовпадений нет\n")), qPrintable(checked.out));
}

void TestCli::impossibleDayIsNamedBeforeAnySearch() {
    // Иванова has seven lessons in a day of six.
    const QList<Lesson> crowded{
        {1, 1, "Математика", "12"}, {2, 1, "Математика", "12"}, {3, 1, "Математика", "12"},
        {4, 1, "Математика", "12"}, {1, 2, "Математика", "14"}, {2, 2, "Математика", "14"},
        {3, 2, "Математика", "14"},
    };
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Tuesday, crowded));
    const QMap<QString, QByteArray> before = snapshot(school.path());

    for (const QStringList &method : {QStringList{QStringLiteral("--passes"), QStringLiteral("1")},
                                      QStringList{QStringLiteral("--optimise")}}) {
        // --save is given on purpose: the refusal must come before anything could be written.
        const Run result = run(QStringList{QStringLiteral("arrange"), QStringLiteral("--date"),
                                           QStringLiteral("13.05.2025"), QStringLiteral("--save")} +
                                   method,
                               school.path());
        // Status 1 with nothing on out: the day itself is reported, not an error in the arguments,
        // and the message is one line naming the overloaded teacher.
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(QStringLiteral("Иванова И.И.")), qPrintable(result.err));
        QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    }
    // Compared once after both methods, so neither run wrote anything.
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::commandsWithoutSaveChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // check finds the day's clashes, hence status 1, while the arrange rows end with 0.
    QTest::newRow("check") << QStringList{QStringLiteral("check")} << 1;
    // Each pass capped, so a search that cannot end fails at once.
    QTest::newRow("arrange") << QStringList{QStringLiteral("arrange"), QStringLiteral("--seed"),
                                            QStringLiteral("3"), QStringLiteral("--max-steps"),
                                            QStringLiteral("2000")}
                             << 0;
    QTest::newRow("arrange, fewest idle periods")
        << QStringList{QStringLiteral("arrange"), QStringLiteral("--optimise"),
                       QStringLiteral("--time-limit-ms"), QStringLiteral("500")}
        << 0;
    QTest::newRow("arrange, json")
        << QStringList{QStringLiteral("arrange"), QStringLiteral("--seed"),
                       QStringLiteral("3"),       QStringLiteral("--max-steps"),
                       QStringLiteral("2000"),    QStringLiteral("--json")}
        << 0;
}

// The snapshot covers every file, the database and the day file included, so a write anywhere
// fails the row.
void TestCli::commandsWithoutSaveChangeNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Tuesday, clashingDay));
    const QMap<QString, QByteArray> before = snapshot(school.path());

    const Run result =
        run(arguments + QStringList{QStringLiteral("--date"), QStringLiteral("13.05.2025")},
            school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, status);
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::olderFileIsReadWithoutRewritingIt() {
    School school;
    QVERIFY(school.isValid());
    // The older format: lesson lines led by a row label, room lines, the note, "~end~".
    const QByteArray bytes = toWindows1251(QStringLiteral("1|Физика|Математика|Физика|\r\n"
                                                          "12|14|21|\r\n"
                                                          "\r\n"
                                                          "~end~\r\n"));
    // Written raw, because the save would produce the current format instead.
    QVERIFY(school.writeRaw(Monday, bytes));

    const Run result = run({QStringLiteral("check"), QStringLiteral("--date"),
                            QStringLiteral("12.05.2025"), QStringLiteral("--json")},
                           school.path());
    QCOMPARE(result.err, QString());
    // Status 1 because the physics teacher has physics in 5а and 6а in the first row.
    QCOMPARE(result.status, 1);
    QVERIFY2(
        result.out.contains(QStringLiteral(
            R"("teacherClashes": [{"row": 1, "teacher": "Петров П.П.", "classes": ["5а", "6а"]}])")),
        qPrintable(result.out));
    QFile after(school.dayFile(Monday));
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Byte-for-byte equal: reading must not convert the file to the current format.
    QCOMPARE(after.readAll(), bytes);
}

void TestCli::errorsGiveOneLineAndStatusTwo_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // Its second line does not parse; the expected message names that line.
    const QByteArray damaged("ver.2.0\r\n6#x#\r\n");
    const QStringList check{QStringLiteral("check"), QStringLiteral("--date"),
                            QStringLiteral("12.05.2025")};
    QTest::newRow("damaged file")
        << damaged << check
        << QStringLiteral("Не удалось открыть расписание 12.05.2025.ini: во второй строке нет "
                          "числа уроков и числа классов");
    QTest::newRow("damaged file, arrange")
        << damaged
        << QStringList{QStringLiteral("arrange"), QStringLiteral("--date"),
                       QStringLiteral("12.05.2025"), QStringLiteral("--save")}
        << QStringLiteral("Не удалось открыть расписание 12.05.2025.ini: во второй строке нет "
                          "числа уроков и числа классов");
    // An empty file column means no day file is written, so the date has no timetable.
    QTest::newRow("unknown date") << QByteArray() << check
                                  << QStringLiteral("А расписания на 12.05.2025 не существует");
    QTest::newRow("no date") << QByteArray() << QStringList{QStringLiteral("check")}
                             << QStringLiteral("не указана дата: --date дд.мм.гггг");
    // A date missing from the calendar is rejected as badly formed, the same as wrong syntax.
    QTest::newRow("no such date") << QByteArray()
                                  << QStringList{QStringLiteral("check"), QStringLiteral("--date"),
                                                 QStringLiteral("31.02.2025")}
                                  << QStringLiteral(
                                         "неверная дата «31.02.2025»: нужна дата вида дд.мм.гггг");
    QTest::newRow("unknown option")
        << QByteArray() << QStringList{QStringLiteral("check"), QStringLiteral("--bogus")}
        << QStringLiteral("неизвестный параметр «--bogus» (справка: kranvel-cli --help)");
    QTest::newRow("extra argument")
        << QByteArray()
        << QStringList{QStringLiteral("check"), QStringLiteral("--date"),
                       QStringLiteral("12.05.2025"), QStringLiteral("extra")}
        << QStringLiteral("лишний аргумент «extra» (справка: kranvel-cli --help)");
    QTest::newRow("unknown command")
        << QByteArray() << QStringList{QStringLiteral("bogus")}
        << QStringLiteral("неизвестная команда «bogus» (справка: kranvel-cli --help)");
    QTest::newRow("export, no kind")
        << QByteArray()
        << QStringList{QStringLiteral("export"), QStringLiteral("--date"),
                       QStringLiteral("12.05.2025")}
        << QStringLiteral("не указан вид документа: --xlsx или --docx");
    QTest::newRow("export, both kinds")
        << QByteArray()
        << QStringList{QStringLiteral("export-template"), QStringLiteral("--xlsx"),
                       QStringLiteral("--docx")}
        << QStringLiteral("укажите только один вид документа: --xlsx или --docx");
    QTest::newRow("export, unknown date")
        << QByteArray()
        << QStringList{QStringLiteral("export"), QStringLiteral("--date"),
                       QStringLiteral("12.05.2025"), QStringLiteral("--docx")}
        << QStringLiteral("А расписания на 12.05.2025 не существует");
    QTest::newRow("export, damaged file")
        << damaged
        << QStringList{QStringLiteral("export"), QStringLiteral("--date"),
                       QStringLiteral("12.05.2025"), QStringLiteral("--xlsx")}
        << QStringLiteral("Не удалось открыть расписание 12.05.2025.ini: во второй строке нет "
                          "числа уроков и числа классов");
    QTest::newRow("report, no end")
        << QByteArray()
        << QStringList{QStringLiteral("report"), QStringLiteral("--from"),
                       QStringLiteral("12.05.2025")}
        << QStringLiteral("не указана дата: --to дд.мм.гггг");
    QTest::newRow("report, end before start")
        << QByteArray()
        << QStringList{QStringLiteral("report"), QStringLiteral("--from"),
                       QStringLiteral("12.05.2025"), QStringLiteral("--to"),
                       QStringLiteral("11.05.2025")}
        << QStringLiteral("дата --to раньше даты --from");
    QTest::newRow("report, template with dates")
        << QByteArray()
        << QStringList{QStringLiteral("report"), QStringLiteral("--template"),
                       QStringLiteral("--from"), QStringLiteral("12.05.2025")}
        << QStringLiteral("с параметром --template даты не указываются");
    QTest::newRow("report, json and xlsx")
        << QByteArray()
        << QStringList{QStringLiteral("report"), QStringLiteral("--template"),
                       QStringLiteral("--json"), QStringLiteral("--xlsx"), QStringLiteral("a.xlsx")}
        << QStringLiteral("параметры --json и --xlsx не указываются вместе");
    // --passes accepts 1..40; 41 is the first value past the range.
    QTest::newRow("passes out of range")
        << QByteArray()
        << QStringList{QStringLiteral("arrange"), QStringLiteral("--date"),
                       QStringLiteral("12.05.2025"), QStringLiteral("--passes"),
                       QStringLiteral("41")}
        << QStringLiteral("значение --passes должно быть целым числом от 1 до 40, а не «41»");
}

void TestCli::errorsGiveOneLineAndStatusTwo() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    School school;
    QVERIFY(school.isValid());
    if (!file.isEmpty())
        QVERIFY(school.writeRaw(Monday, file));
    const QMap<QString, QByteArray> before = snapshot(school.path());

    const Run result = run(arguments, school.path());
    // Status 2 marks errors, unlike 1 for findings; the message is exactly one line on err,
    // nothing is on out, and no file changes, not even a damaged one.
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, line + QLatin1Char('\n'));
    QCOMPARE(result.out, QString());
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::missingDatabaseIsNotCreated() {
    QTemporaryDir empty;
    // A day file but no database: the tool must name the missing database and not create one,
    // which the snapshot would reveal.
    QVERIFY(QDir(empty.path()).mkdir(QStringLiteral("r_data")));
    QFile day(QDir(empty.path()).filePath(QStringLiteral("r_data/12.05.2025.ini")));
    QVERIFY(day.open(QIODevice::WriteOnly));
    day.write("ver.2.0\r\n6#0#\r\n");
    day.close();
    const QMap<QString, QByteArray> before = snapshot(empty.path());

    const Run result =
        run({QStringLiteral("check"), QStringLiteral("--date"), QStringLiteral("12.05.2025")},
            empty.path());
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, QStringLiteral("В папке %1 нет базы данных data.bcs\n")
                             .arg(QDir::toNativeSeparators(empty.path())));
    QVERIFY(snapshot(empty.path()) == before);
}

void TestCli::unreadableDatabaseIsAnError_data() {
    QTest::addColumn<bool>("locked"); // else damaged
    QTest::newRow("damaged") << false;
    QTest::newRow("locked by another program") << true;
}

void TestCli::unreadableDatabaseIsAnError() {
    QFETCH(bool, locked);
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Monday, checkedDay));
    const QString database = QDir(school.path()).filePath(QStringLiteral("data.bcs"));
    if (!locked) {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 bytes of 'x' replace the database, so SQLite rejects it as not being a database.
        file.write(QByteArray(4096, 'x'));
    }
    // Taken before the lock: closing any handle of the file would release the lock.
    const QMap<QString, QByteArray> before = snapshot(school.path());
    std::unique_ptr<ExclusiveHolder> holder;
    if (locked) {
        holder = std::make_unique<ExclusiveHolder>(database);
        QVERIFY(holder->isHeld());
    }

    const Run result =
        run({QStringLiteral("check"), QStringLiteral("--date"), QStringLiteral("12.05.2025")},
            school.path());
    // Dropped before the checks, so the comparisons run with the lock released.
    holder.reset();
    QCOMPARE(result.status, 2);
    // A damaged file is named with what to do; a locked one gives the engine's words.
    if (locked)
        QVERIFY2(result.err.startsWith(QStringLiteral("Ошибка базы данных: ")),
                 qPrintable(result.err));
    else
        QVERIFY2(result.err.startsWith(QStringLiteral("База данных %1 повреждена: файл не является "
                                                      "базой данных.")
                                           .arg(QDir::toNativeSeparators(database))) &&
                     result.err.contains(QStringLiteral("резервной копии")),
                 qPrintable(result.err));
    // Either way the message stays on one line.
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(result.out, QString());
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::runningEditorRefusesTheTool() {
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Monday, checkedDay));
    QProcess editor;
    // A helper process takes the lock file in the folder the tool uses as TMPDIR, then prints
    // "held"; waiting for that line keeps the tool from starting before the lock exists.
    editor.start(QStringLiteral(INSTANCE_HOLDER),
                 {QDir(m_tmp->path()).filePath(QStringLiteral("Tarvendo_Rasp.lock"))});
    QVERIFY(editor.waitForStarted() && editor.waitForReadyRead(10000));
    QCOMPARE(editor.readLine().trimmed(), QByteArray("held"));

    const Run refused =
        run({QStringLiteral("check"), QStringLiteral("--date"), QStringLiteral("12.05.2025")},
            school.path());
    // Killed and waited for, so the lock is gone before the last run.
    editor.kill();
    editor.waitForFinished();
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err, QStringLiteral("Программа уже запущена: рабочую папку держит редактор "
                                         "расписания или другой запуск kranvel-cli\n"));
    QCOMPARE(refused.out, QString());

    // Once the editor is gone the tool runs.
    QCOMPARE(run({QStringLiteral("check"), QStringLiteral("--date"), QStringLiteral("12.05.2025")},
                 school.path())
                 .status,
             1);
}

void TestCli::helpAndVersion() {
    const Run version = run({QStringLiteral("--version")}, m_tmp->path());
    QCOMPARE(version.status, 0);
    // The version text comes from the build's KRANVEL_VERSION macro.
    QCOMPARE(version.out, QStringLiteral("kranvel-cli " KRANVEL_VERSION "\n"));

    const Run help = run({QStringLiteral("--help")}, m_tmp->path());
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QStringLiteral("\n  check ")));
    QVERIFY(help.out.contains(QStringLiteral("\n  arrange ")));
    QVERIFY(help.out.contains(QStringLiteral("\n  demo ")));

    // Each command paired with an option its own help must mention.
    const QList<std::pair<QString, QString>> own{
        {QStringLiteral("check"), QStringLiteral("--date ДАТА")},
        {QStringLiteral("arrange"), QStringLiteral("--date ДАТА")},
        {QStringLiteral("export"), QStringLiteral("--date ДАТА")},
        {QStringLiteral("export-template"), QStringLiteral("--docx")},
        {QStringLiteral("report"), QStringLiteral("--from ДАТА")}};
    for (const auto &[command, option] : own) {
        // The main help lists each command on an indented line of its own.
        QVERIFY(help.out.contains(QStringLiteral("\n  ") + command + QLatin1Char(' ')));
        const Run commandHelp = run({command, QStringLiteral("--help")}, m_tmp->path());
        QCOMPARE(commandHelp.status, 0);
        QVERIFY(commandHelp.out.contains(option));
        QCOMPARE(commandHelp.err, QString());
    }
    // The report says that older files are not rewritten.
    QVERIFY(run({QStringLiteral("report"), QStringLiteral("--help")}, m_tmp->path())
                .out.contains(QStringLiteral("на диске ничего не меняется")));
}

namespace {

#ifdef Q_OS_UNIX
// A disk that takes no file larger than 1 KiB: a longer write fails instead of ending the
// process.
void smallDisk() {
    // With SIGXFSZ ignored, a write past the size limit fails with EFBIG instead of ending the
    // process. As a child process modifier, this setup limits only the tool, never the test.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits both 1 KiB, so the child cannot raise the limit again.
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
}
#endif

// kindOption and kindOf map one flag to the command-line option and to the DocumentKind, keeping
// the command and the expected path in step.
QString kindOption(bool spreadsheet) {
    return spreadsheet ? QStringLiteral("--xlsx") : QStringLiteral("--docx");
}

DocumentKind kindOf(bool spreadsheet) {
    return spreadsheet ? DocumentKind::Spreadsheet : DocumentKind::Text;
}

} // namespace

void TestCli::exportWritesWhereTheEditorDoes_data() {
    QTest::addColumn<bool>("spreadsheet");
    QTest::newRow("xlsx") << true;
    QTest::newRow("docx") << false;
}

void TestCli::exportWritesWhereTheEditorDoes() {
    QFETCH(bool, spreadsheet);
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Monday, checkedDay));
    const QString path = dayDocumentPath(school.path(), Monday, kindOf(spreadsheet));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile old(path);
    // An old document is placed at the path first, so the test can see the export replace it.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old document") > 0);
    old.close();
    // The day file's bytes, to show that exporting does not save the day again.
    const QByteArray dayBytes = snapshot(school.path()).value(timetableFile(Monday));

    const Run result = run({QStringLiteral("export"), QStringLiteral("--date"),
                            QStringLiteral("12.05.2025"), kindOption(spreadsheet)},
                           school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // The path is printed with native separators, one line.
    QCOMPARE(result.out, QDir::toNativeSeparators(path) + QLatin1Char('\n'));
    QVERIFY(path.endsWith(spreadsheet ? QStringLiteral("/raspisanie/12.05.2025.xlsx")
                                      : QStringLiteral("/raspisanie/12.05.2025.docx")));
    // The day's file stays as it was; the document replaced the old one and nothing else is
    // left beside it.
    QCOMPARE(snapshot(school.path()).value(timetableFile(Monday)), dayBytes);
    // Only the document's own name is left in its folder: no temporary or leftover file stays
    // beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath())
                 .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(path).fileName()});

    // The title, the classes and the five used lessons of the six (CBox12 as after opening).
    const QString title = QStringLiteral("Понедельник 12 мая 2025 года");
    if (spreadsheet) {
        const ReadSheet sheet = readXlsx(path);
        QVERIFY2(sheet.ok, qPrintable(sheet.error));
        // Row 1 is the title, row 2 the classes after the lesson column, then lesson row r of the
        // day is sheet row r + 2, e.g. the fifth lesson's physics in 6а sits at (7, 4). Subject
        // and room share a cell, joined by CR LF.
        QCOMPARE(sheet.cell(1, 1).text, title);
        QCOMPARE(sheet.cell(2, 4).text, QStringLiteral("6а"));
        QCOMPARE(sheet.cell(3, 2).text, QStringLiteral("Математика\r\n12"));
        QCOMPARE(sheet.cell(7, 4).text, QStringLiteral("Физика\r\n21"));
        QCOMPARE(sheet.lastRow(), 7);
    } else {
        const ReadDocx document = readDocx(path);
        QVERIFY2(document.ok, qPrintable(document.error));
        QCOMPARE(document.tables.size(), 1);
        const DocxTable &table = document.tables.first();
        QCOMPARE(table.text(1, 1), title);
        QCOMPARE(table.text(2, 4), QStringLiteral("6а"));
        QCOMPARE(table.text(3, 2), QStringLiteral("Математика\r\n12"));
        QCOMPARE(table.rowCount(), 2 + 5 + 1);
    }
}

void TestCli::failedExportKeepsTheOldDocument_data() {
    QTest::addColumn<bool>("spreadsheet");
    // On Unix two rows limit the disk; the row with a file where the folder should be runs
    // everywhere.
    QTest::addColumn<bool>("folderIsFile"); // else the disk takes no more than 1 KiB a file
#ifdef Q_OS_UNIX
    QTest::newRow("disk full, xlsx") << true << false;
    QTest::newRow("disk full, docx") << false << false;
#endif
    QTest::newRow("a file in the folder's place") << true << true;
}

void TestCli::failedExportKeepsTheOldDocument() {
    QFETCH(bool, spreadsheet);
    QFETCH(bool, folderIsFile);
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Monday, checkedDay));
    const QString path = dayDocumentPath(school.path(), Monday, kindOf(spreadsheet));
    const QString folder = QFileInfo(path).absolutePath();
    // For folderIsFile the document folder is removed and a plain file takes its name, so creating
    // the folder must fail; otherwise the old document itself is written.
    QFile old(folderIsFile ? folder : path);
    if (folderIsFile)
        QVERIFY(QDir(folder).removeRecursively());
    // mkpath of the parent of whichever file is written: the document folder itself, or its parent
    // when a file takes the folder's place.
    QVERIFY(QDir().mkpath(QFileInfo(old.fileName()).absolutePath()));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old document") > 0);
    old.close();
    const QMap<QString, QByteArray> before = snapshot(school.path());

    // The small disk applies only to the disk-full rows; the other row needs no child setup.
    const Run result = run({QStringLiteral("export"), QStringLiteral("--date"),
                            QStringLiteral("12.05.2025"), kindOption(spreadsheet)},
                           school.path(),
#ifdef Q_OS_UNIX
                           folderIsFile ? std::function<void()>() : smallDisk
#else
                           {}
#endif
    );
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(QStringLiteral("Не удалось сохранить файл ") +
                                   QDir::toNativeSeparators(path) + QStringLiteral(": ")),
             qPrintable(result.err));
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
#ifdef Q_OS_UNIX
    // The system's reason is named.
    if (!folderIsFile)
        QVERIFY2(result.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(result.err));
#endif
    // Equal snapshots: the old document or the blocking file is still there and no partial file
    // was left.
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::exportTemplateWritesTheWeek_data() {
    QTest::addColumn<bool>("spreadsheet");
    QTest::newRow("xlsx") << true;
    QTest::newRow("docx") << false;
}

void TestCli::exportTemplateWritesTheWeek() {
    QFETCH(bool, spreadsheet);
    School school;
    QVERIFY(school.isValid());
    // Monday two lessons, Wednesday one; the other days have none and are left out.
    QVERIFY(school.writeTemplate(
        {{1, {{1, 1, "Математика", "12"}, {1, 2, "Физика", "14"}, {2, 3, "Литература", "21"}}},
         {3, {{1, 2, "Русский язык", "14"}}}}));

    const Run result =
        run({QStringLiteral("export-template"), kindOption(spreadsheet)}, school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    const QString path = templateDocumentPath(school.path(), kindOf(spreadsheet));
    QVERIFY(path.endsWith(spreadsheet ? QStringLiteral("/setka/Сетка.xlsx")
                                      : QStringLiteral("/setka/Сетка.docx")));
    QCOMPARE(result.out, QDir::toNativeSeparators(path) + QLatin1Char('\n'));
    if (spreadsheet) {
        const ReadSheet sheet = readXlsx(path);
        QVERIFY2(sheet.ok, qPrintable(sheet.error));
        // 5а sits in column 3 after two leading columns. Each weekday takes one row per lesson row
        // used: Monday's two rows are 2 and 3, so Wednesday's single row is 4, the last.
        QCOMPARE(sheet.cell(1, 3).text, QStringLiteral("5а"));
        QCOMPARE(sheet.cell(2, 1).text, QStringLiteral("Понедельник"));
        QCOMPARE(sheet.cell(2, 3).text, QStringLiteral("Математика"));
        QCOMPARE(sheet.cell(3, 5).text, QStringLiteral("Литература"));
        QCOMPARE(sheet.cell(4, 1).text, QStringLiteral("Среда"));
        QCOMPARE(sheet.cell(4, 4).text, QStringLiteral("Русский язык"));
        QCOMPARE(sheet.lastRow(), 4);
    } else {
        const ReadDocx document = readDocx(path);
        QVERIFY2(document.ok, qPrintable(document.error));
        QVERIFY(!document.tables.isEmpty());
        // All cell texts of the first table are joined, so the check does not depend on the
        // table's layout.
        const QString all = [&document] {
            QStringList texts;
            for (const QList<DocxCell> &row : document.tables.first().rows) {
                for (const DocxCell &cell : row)
                    texts << cell.text;
            }
            return texts.join(QLatin1Char('|'));
        }();
        for (const char *text : {"Понедельник", "Среда", "Математика", "Русский язык"})
            QVERIFY2(all.contains(QString::fromUtf8(text)), qPrintable(all));
        // Tuesday has no lessons, so the week leaves it out.
        QVERIFY(!all.contains(QStringLiteral("Вторник")));
    }
}

namespace {

const QDate Wednesday(2025, 5, 14);
const QDate Thursday(2025, 5, 15);

// Days of 12..16 May 2025: Monday saved before 6а was added, Tuesday the checked day,
// Wednesday damaged, Thursday in the older format, Friday not stored.
void writeReportDays(School &school) {
    // Written raw with only two classes, so the report must still line up that day's counts under
    // the right class columns.
    QVERIFY(school.writeRaw(
        Monday, toWindows1251(QStringLiteral("ver.2.0\r\n2#2#\r\n5а#5б#\r\nФизика#Математика#\r\n"
                                             "Математика##\r\n12#14#\r\n12##\r\n\r\n"))));
    QVERIFY(school.writeDay(Tuesday, checkedDay));
    // The same damaged content as in the error tests; here it is skipped and the other days still
    // count.
    QVERIFY(school.writeRaw(Wednesday, QByteArray("ver.2.0\r\n6#x#\r\n")));
    QVERIFY(school.writeRaw(Thursday, toWindows1251(QStringLiteral("1|Физика|Математика|Физика|\r\n"
                                                                   "12|14|21|\r\n"
                                                                   "\r\n"
                                                                   "~end~\r\n"))));
}

// Covers all five weekdays; Friday has no file and is simply not counted.
const QStringList reportRange{QStringLiteral("report"), QStringLiteral("--from"),
                              QStringLiteral("12.05.2025"), QStringLiteral("--to"),
                              QStringLiteral("16.05.2025")};

// Only the damaged day is listed as skipped; the day with no file is not.
const QString skippedLines =
    QStringLiteral("Не удалось прочитать и не учтены: 14.05.2025\n"
                   "14.05.2025: во второй строке нет числа уроков и числа классов\n");

} // namespace

void TestCli::reportOverDays_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("expected");
    // Rows sorted by subject, a zero count left empty in text and written 0 in JSON. E.g. physics
    // in 6а counts 3: two lessons on the checked day and one on the older-format day.
    QTest::newRow("text") << false
                          << QStringLiteral("Предмет\t5а\t5б\t6а\n"
                                            "Литература\t\t2\t1\n"
                                            "Математика\t3\t4\t\n"
                                            "Русский язык\t1\t\t\n"
                                            "Физика\t3\t\t3\n"
                                            "Химия\t\t\t1\n");
    QTest::newRow("json") << true
                          << QStringLiteral(R"({"classes": ["5а", "5б", "6а"], "rows": [)"
                                            R"({"lesson": "Литература", "counts": [0, 2, 1]}, )"
                                            R"({"lesson": "Математика", "counts": [3, 4, 0]}, )"
                                            R"({"lesson": "Русский язык", "counts": [1, 0, 0]}, )"
                                            R"({"lesson": "Физика", "counts": [3, 0, 3]}, )"
                                            R"({"lesson": "Химия", "counts": [0, 0, 1]}], )"
                                            R"("skipped": ["14.05.2025"]})"
                                            "\n");
}

void TestCli::reportOverDays() {
    QFETCH(bool, json);
    QFETCH(QString, expected);
    School school;
    QVERIFY(school.isValid());
    writeReportDays(school);
    const QMap<QString, QByteArray> before = snapshot(school.path());

    const Run result = run(json ? reportRange + QStringList{QStringLiteral("--json")} : reportRange,
                           school.path());
    // The table still goes to out; status 1 and the lines on err report the skipped day.
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, skippedLines);
    QCOMPARE(result.status, 1);
    if (json)
        QVERIFY(QJsonDocument::fromJson(result.out.toUtf8()).isObject());
    // The older file was counted without being rewritten.
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::reportOfTheTemplate() {
    School school;
    QVERIFY(school.isValid());
    // Saturday and Sunday count as well.
    QVERIFY(school.writeTemplate({{1, {{1, 1, "Математика", ""}, {2, 1, "Физика", ""}}},
                                  {6, {{1, 1, "Математика", ""}, {1, 3, "Химия", ""}}},
                                  {7, {{3, 2, "Литература", ""}}}}));
    const QMap<QString, QByteArray> before = snapshot(school.path());

    const Run result = run({QStringLiteral("report"), QStringLiteral("--template")}, school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // Each template weekday counts once, e.g. mathematics in 5а is 2: one on Monday and one on
    // Saturday.
    QCOMPARE(result.out, QStringLiteral("Предмет\t5а\t5б\t6а\n"
                                        "Литература\t\t1\t\n"
                                        "Математика\t2\t\t\n"
                                        "Физика\t1\t\t\n"
                                        "Химия\t\t\t1\n"));
    const Run json =
        run({QStringLiteral("report"), QStringLiteral("--template"), QStringLiteral("--json")},
            school.path());
    QCOMPARE(json.status, 0);
    // No day files are read for the template, so nothing is skipped and the status is 0.
    QVERIFY2(json.out.endsWith(QStringLiteral(R"("skipped": []})"
                                              "\n")),
             qPrintable(json.out));
    QVERIFY(snapshot(school.path()) == before);
}

void TestCli::reportSavedAsSpreadsheet() {
    School school;
    QVERIFY(school.isValid());
    writeReportDays(school);

    const Run result =
        run(reportRange + QStringList{QStringLiteral("--xlsx"), QStringLiteral("отчет.xlsx")},
            school.path());
    // A relative --xlsx path resolves against the workspace, the tool's working folder here.
    const QString path = QDir(school.path()).filePath(QStringLiteral("отчет.xlsx"));
    QCOMPARE(result.out, QDir::toNativeSeparators(path) + QLatin1Char('\n'));
    QCOMPARE(result.err, skippedLines);
    QCOMPARE(result.status, 1);

    const ReadSheet sheet = readXlsx(path);
    QVERIFY2(sheet.ok, qPrintable(sheet.error));
    QCOMPARE(sheet.name, QStringLiteral("Выполнение программы"));
    // Layout: bold title in row 1, empty row 2, bold header in row 3, five subject rows 4..8,
    // empty row 9, then the skipped-days note in row 10.
    QCOMPARE(sheet.cell(1, 1).text,
             QStringLiteral("Выполнение программы в период с 12.05.2025 по 16.05.2025"));
    QVERIFY(sheet.cell(1, 1).bold);
    QVERIFY(!sheet.cell(2, 1).present);
    const QStringList header{"Предмет", "5а", "5б", "6а"};
    for (int c = 1; c <= 4; ++c) {
        QCOMPARE(sheet.cell(3, c).text, header.at(c - 1));
        QVERIFY(sheet.cell(3, c).bold);
    }
    // Mathematics is the second subject alphabetically, hence row 5; its counts are stored as
    // numbers and a zero as an empty cell.
    QCOMPARE(sheet.cell(5, 1).text, QStringLiteral("Математика"));
    QCOMPARE(sheet.cell(5, 2).text, QStringLiteral("3"));
    QVERIFY(sheet.cell(5, 2).number);
    QCOMPARE(sheet.cell(5, 3).text, QStringLiteral("4"));
    QCOMPARE(sheet.cell(5, 4).text, QString());
    // The border frames the header and the subject rows, rows 3..8 and columns 1..4.
    QVERIFY(sheet.bordered({3, 1, 8, 4}));
    QVERIFY(!sheet.cell(9, 1).present);
    QCOMPARE(sheet.cell(10, 1).text,
             QStringLiteral("Не удалось прочитать и не учтены: 14.05.2025"));
    QCOMPARE(sheet.lastRow(), 10);
    QCOMPARE(sheet.lastColumn(), 4);
}

void TestCli::failedReportWorkbookLeavesNothing() {
#ifdef Q_OS_UNIX
    School school;
    QVERIFY(school.isValid());
    QVERIFY(school.writeDay(Tuesday, checkedDay));
    const QMap<QString, QByteArray> before = snapshot(school.path());

    // The nested folders do not exist beforehand, so the tool must create them, and on failure
    // remove them with the partial workbook.
    const Run result = run(reportRange + QStringList{QStringLiteral("--xlsx"),
                                                     QStringLiteral("отчеты/май/отчет.xlsx")},
                           school.path(), smallDisk);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(
                 QStringLiteral("Не удалось сохранить файл ") +
                 QDir::toNativeSeparators(
                     QDir(school.path()).filePath(QStringLiteral("отчеты/май/отчет.xlsx")))),
             qPrintable(result.err));
    // Not even the folders made for the workbook are left.
    QVERIFY(snapshot(school.path()) == before);
#else
    // Without the Unix file-size limit there is no way to make the write fail.
    QSKIP("the disk is made small on Unix only");
#endif
}

// The demo school lands in the folder with this week's days, Wednesday's to repair; a second
// run leaves it alone.
void TestCli::demoWritesASchoolOnce() {
    // The folder name is relative, so the school lands in the working folder, the temporary one.
    const Run made = run({QStringLiteral("demo"), QStringLiteral("школа")}, m_tmp->path());
    QCOMPARE(made.err, QString());
    QCOMPARE(made.status, 0);
    const QString folder = m_tmp->filePath(QStringLiteral("школа"));
    QCOMPARE(made.out, QStringLiteral("Демонстрационная школа записана в %1\n")
                           .arg(QDir::toNativeSeparators(folder)));
    QVERIFY(QFile::exists(folder + QStringLiteral("/dataDemo.bcs")));

    // The demo's week comes from today's date, the same way the tool computes it.
    const QDate monday = demoWeekMonday(QDate::currentDate());
    for (int day = 1; day <= DemoSchool::SchoolDays; ++day) {
        const Run check = run({QStringLiteral("--workspace"), folder, QStringLiteral("check"),
                               QStringLiteral("--date"), DateShort(monday.addDays(day - 1))},
                              m_tmp->path());
        QCOMPARE(check.err, QString());
        // Every school day checks clean with status 0 except the one left to repair, which returns
        // 1.
        QCOMPARE(check.status, day == DemoSchool::DayToRepair ? 1 : 0);
    }

    // A second demo into the now filled folder fails with status 2 and one line naming the
    // existing database, and writes nothing.
    const Run again = run({QStringLiteral("demo"), folder}, m_tmp->path());
    QCOMPARE(again.status, 2);
    QCOMPARE(again.out, QString());
    QVERIFY2(again.err.contains(QStringLiteral("dataDemo.bcs")), qPrintable(again.err));
    QCOMPARE(again.err.count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
