// Runs "kranvel-cli cover" as a process on a temporary workspace.
#include "CliRun.h"
#include "model/Session.h"
#include "support/SchoolBuilder.h"
#include "support/TestWorkspace.h"
#include "timetable/AbsenceFile.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// The fixture saves its timetable for this date, and cover() passes the same day as the text
// "12.05.2025", so the two must change together.
const QDate Monday(2025, 5, 12);
// The absent teacher in every cover test; expected outputs and the absence file are compared
// against this exact string.
const QString Ivanova = QStringLiteral("Иванова И.И.");

// Two classes; Иванова teaches mathematics in both, Петров physics in 5а, Сидорова
// literature in both. On Monday Иванова has lesson 1 in 5а and lesson 2 in 5б.
class School {
public:
    School() {
        Database &db = m_ws.db();
        // The chain of && stops at the first failing step, so m_valid ends up true only if the
        // workspace, both classes, all three teachers and the school load all succeed.
        m_valid =
            m_ws.isValid() && addClass(db, QStringLiteral("5а")) &&
            addClass(db, QStringLiteral("5б")) &&
            addTeacher(db, Ivanova, 1, {"Математика\r", "Математика\r"}) &&
            addTeacher(db, QStringLiteral("Петров П.П."), 2, {"Физика\r", ""}) &&
            addTeacher(db, QStringLiteral("Сидорова С.С."), 3, {"Литература\r", "Литература\r"}) &&
            loadSchool(m_session, db, m_ws.path(), 6);
        // Each tuple is {row, column, subject}: the row is the lesson number and the column is the
        // class, 1 for 5а and 2 for 5б, so Математика sits at lesson 1 of 5а and lesson 2 of 5б.
        const QList<std::tuple<int, int, QString>> lessons{
            {1, 1, "Математика"}, {1, 2, "Литература"}, {2, 1, "Физика"},
            {2, 2, "Математика"}, {3, 1, "Литература"},
        };
        // The grid is cleared before it is filled, so the saved day holds only these five lessons.
        RaspClear(m_session);
        for (const auto &[row, column, subject] : lessons) {
            m_session.grid.cell(row, column).lesson = subject;
            // The room is "1" followed by the column, giving "11" for 5а and "12" for 5б.
            m_session.grid.cell(row, column).room = QStringLiteral("1") + QString::number(column);
        }
        // Because && short-circuits, RaspSave runs only when every earlier step succeeded.
        m_valid = m_valid && RaspSave(m_session, m_ws.prompts, timetableFile(Monday), QString());
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_ws.path(); }

    // Snapshots every file under the workspace, hidden ones and subfolders included, keyed by
    // relative path; a file that cannot be opened maps to an empty array. Tests compare snapshots
    // taken before and after a run to prove the command wrote nothing.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files.insert(QDir(path()).relativeFilePath(file.fileName()),
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return files;
    }

private:
    TestWorkspace m_ws;
    Session m_session;
    bool m_valid = false;
};

} // namespace

class TestCliCover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void planAsJson();
    void planAsText();
    void applyAndSaveCoverTheDay();
    void mistakesGiveStatusTwo_data();
    void mistakesGiveStatusTwo();

private:
    Run run(const QStringList &arguments, const QString &folder) {
        return runCli(arguments, folder, m_tmp->path());
    }

    // Builds the base cover invocation for Monday and Ivanova; extra flags are appended at the
    // end.
    QStringList cover(const QStringList &more = {}) const {
        return QStringList{"cover", "--date", "12.05.2025", "--teacher", Ivanova} + more;
    }

    // init() replaces this before each test, which deletes the previous temporary directory, so no
    // run sees files left by an earlier test.
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestCliCover::init() {
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TestCliCover::planAsJson() {
    School school;
    QVERIFY(school.isValid());
    const auto before = school.files();
    const Run result = run(cover({"--json"}), school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // Петров already teaches one lesson (lesson 2 in 5а), and taking lesson 1 adds no gap, so
    // idleChange is 0. Сидорова teaches lessons 1 and 3, so lessonsThatDay is 2, and filling
    // lesson 2 closes her one gap, so idleChange is −1.
    const QString expected = QStringLiteral(
        R"({"teacher": "Иванова И.И.", "date": "12.05.2025", "lessons": [)"
        R"({"row": 1, "class": "5а", "lesson": "Математика", "locked": false, "candidates": [)"
        R"({"lesson": "Физика", "teachers": ["Петров П.П."], "idleChange": 0, )"
        R"("lessonsThatDay": 1}], "freeTeachers": []}, )"
        R"({"row": 2, "class": "5б", "lesson": "Математика", "locked": false, "candidates": [)"
        R"({"lesson": "Литература", "teachers": ["Сидорова С.С."], "idleChange": -1, )"
        R"("lessonsThatDay": 2}], "freeTeachers": []}]})"
        "\n");
    QCOMPARE(result.out, expected);
    // Checks the output as JSON as well as text, so a byte-exact match cannot hide malformed JSON.
    QVERIFY(QJsonDocument::fromJson(result.out.toUtf8()).isObject());
    // A plan without --apply must leave every workspace file unchanged.
    QVERIFY(school.files() == before);
}

void TestCliCover::planAsText() {
    School school;
    QVERIFY(school.isValid());
    const Run result = run(cover(), school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // The same candidates as the JSON plan; the gap change is printed with a minus sign, as "−1".
    QCOMPARE(result.out, QStringLiteral("Замена: Иванова И.И., 12.05.2025, Понедельник\n"
                                        "урок 1, 5а: Математика\n"
                                        "  Физика — Петров П.П. (уроков 1, окна 0)\n"
                                        "урок 2, 5б: Математика\n"
                                        "  Литература — Сидорова С.С. (уроков 2, окна −1)\n"));
}

void TestCliCover::applyAndSaveCoverTheDay() {
    School school;
    QVERIFY(school.isValid());
    Run result = run(cover({"--apply", "--save"}), school.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // endsWith is used because the plan is printed before the summary of what was replaced.
    QVERIFY(result.out.endsWith(QStringLiteral("Заменено:\n"
                                               "  урок 1, 5а: Математика → Физика (Петров П.П.)\n"
                                               "  урок 2, 5б: Математика → Литература "
                                               "(Сидорова С.С.)\n"
                                               "Расписание на понедельник успешно сохранено\n")));
    // Saving also records the absence: Monday's absence file holds the teacher's name and a
    // newline.
    QCOMPARE(school.files().value(absenceFile(Monday)), Ivanova.toUtf8() + "\n");

    // The saved day has no clash and nothing of the absent teacher is left.
    result = run({"check", "--date", "12.05.2025", "--json"}, school.path());
    QCOMPARE(result.status, 0);
    QVERIFY(!result.out.contains(Ivanova));
    // Planning again after saving finds no lessons left for Ivanova to cover.
    result = run(cover({"--json"}), school.path());
    QCOMPARE(result.status, 0);
    QVERIFY(result.out.contains(QStringLiteral("\"lessons\": []")));
}

void TestCliCover::mistakesGiveStatusTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown teacher")
        << QStringList{"cover", "--date", "12.05.2025", "--teacher", "Никто Н.Н."}
        << QStringLiteral("нет учителя «Никто Н.Н.»");
    QTest::newRow("no teacher") << QStringList{"cover", "--date", "12.05.2025"}
                                << QStringLiteral("не указан учитель: --teacher ФИО");
    QTest::newRow("save without apply")
        << QStringList{"cover", "--date", "12.05.2025", "--teacher", Ivanova, "--save"}
        << QStringLiteral("--save действует только вместе с --apply");
    // Only Monday has a saved timetable, so the next day has none.
    QTest::newRow("no such day") << QStringList{"cover", "--date", "13.05.2025", "--teacher",
                                                Ivanova}
                                 << QStringLiteral("А расписания на 13.05.2025 не существует");
}

void TestCliCover::mistakesGiveStatusTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    School school;
    QVERIFY(school.isValid());
    const auto before = school.files();
    const Run result = run(arguments, school.path());
    // Every mistake must exit with status 2, write its message to stderr, print nothing to stdout
    // and leave the files untouched.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    QVERIFY(school.files() == before);
}

QTEST_GUILESS_MAIN(TestCliCover)
#include "tst_clicover.moc"
