// Every save path runs in a child process that is killed (SIGKILL on Unix) at random moments;
// the workspace must then hold exactly the state before or after the action. The kills per
// path default to 100; KRANVEL_KILLS sets another number.
#include "db/ClassEditor.h"
#include "db/Database.h"
#include "db/LessonsPerDay.h"
#include "db/ScopedConnection.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "db/Workspace.h"
#include "model/AllowedText.h"
#include "model/Session.h"
#include "support/DatabaseDump.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPrompts.h"
#include "timetable/LegacyImport.h"
#include "timetable/SchoolStartup.h"
#include "timetable/TimetableFile.h"
#include "timetable/WeeklyTemplate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <limits>
#include <random>
#include <thread>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// Through className, 12 classes give grades 5, 6 and 7 with four classes each.
constexpr int Classes = 12;
constexpr int Teachers = 20;
// The date whose timetable file the fixture prepares and the "dated" action overwrites.
const QDate SavedDate(2026, 12, 14);

// The grade is 5 + c / 4, and the letter is the (c % 4)-th character counted from 0x0430. So c =
// 0..11 covers four letters in each of grades 5, 6 and 7.
QString className(int c) {
    return QString::number(5 + c / 4) + QChar(0x0430 + c % 4);
}

// Picks entry n % 8, so neighbouring numbers give different subjects.
QString subject(int n) {
    static const QStringList subjects{"Математика", "Физика",     "История", "Химия",
                                      "Биология",   "Литература", "Музыка",  "География"};
    return subjects.at(n % subjects.size());
}

// ---- the child: one action on the workspace, announced before it starts ----

void say(const char *line) {
    // The output is flushed at once because the parent waits on canReadLine for "ready". A line
    // left in the stdout buffer would not reach the pipe before the kill.
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// Overwrites every cell of the loaded day, and its note, so the saved day differs from the
// fixture's. The function returns true in every case.
bool fillTheDay(Session &session) {
    for (int row = 1; row <= session.grid.rowCount(); ++row) {
        for (int column = 1; column <= session.grid.klassvis(); ++column) {
            session.grid.cell(row, column).lesson = subject(row * 3 + column);
            session.grid.cell(row, column).room = QString::number(100 + column);
        }
    }
    session.grid.note = QStringLiteral("Новая заметка");
    return true;
}

// Every lesson and room of the week, from subjects chosen by shift.
void changeTheTemplate(Session &session, int shift) {
    session.vibr_den_set = 2;
    for (int day = 1; day <= 7; ++day) {
        TMasRecord2 &lessons = session.Setka[day].SetkaMasUr;
        TMasRecord2 &rooms = session.Setka[day].SetkaMasKab;
        // Rows and columns start at 1, so row 0 and column 0 of each day table stay as loaded.
        for (int row = 1; row < lessons.size(); ++row) {
            for (int column = 1; column < lessons[row].size(); ++column) {
                // The shift offset makes the fixture (shift 1) and the child (shift 2) write
                // different templates, so the "template" action really changes the stored state.
                lessons[row][column] = subject(day + row + column + shift);
                rooms[row][column] = QString::number(200 + column + shift);
            }
        }
    }
    // The current day's grid is changed as well.
    fillTheDay(session);
}

// This is the child mode. It loads the workspace copy, prepares the edit, prints "ready", performs
// one save path and prints "done <microseconds>". It returns 3 if the school or template cannot be
// loaded, 4 if the action reports failure, and 0 otherwise.
int runChild(const QString &action, const QString &folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("data.bcs"));
    ScriptedPrompts prompts;
    prompts.answer({true, true, true});
    Database db(path, &prompts);
    Session session;
    session.adr = folder;
    // The "legacy" action starts from the older fixture and reads neither the school nor the
    // template before importing.
    if (action != QLatin1String("legacy") &&
        (!readSchool(session, db) || !LoadSetkaDB(session, db)))
        return 3;
    // ClassEditor and LegacyImport are built for every action, before "ready", so their
    // construction lies outside the window in which the parent kills.
    ClassEditor classes(session, db, prompts);
    LegacyImport legacy(session, db);
    // Edits that only prepare the save happen before "ready". For "deleteclass" the preparation
    // selects column 3 under the name in mas_Klass row 2, and deleteClass then works on that
    // selection.
    if (action == QLatin1String("dated"))
        fillTheDay(session);
    else if (action == QLatin1String("template"))
        changeTheTemplate(session, 2);
    else if (action == QLatin1String("deleteclass"))
        classes.selectColumn(3, session.mas_Klass.at(2).at(1));

    // The parent starts counting its kill delay when this line arrives.
    say("ready\n");
    QElapsedTimer timer;
    // The timer starts after "ready", so the time reported matches the span the parent samples its
    // kill moments from.
    timer.start();
    bool ok = false;
    QString error;
    if (action == QLatin1String("dated"))
        ok = RaspSave(session, prompts, timetableFile(SavedDate), QString());
    else if (action == QLatin1String("template"))
        ok = SetkaSave(session, db, prompts);
    else if (action == QLatin1String("addclass"))
        ok = classes.addClass(QStringLiteral("11д"));
    else if (action == QLatin1String("deleteclass"))
        ok = classes.deleteClass();
    else if (action == QLatin1String("lessons"))
        ok = changeLessonsPerDay(session, db, prompts, 12);
    else if (action == QLatin1String("legacy"))
        ok = legacy.run(&error);
    else if (action == QLatin1String("everything"))
        ok = classes.deleteEverything();
    // The time is reported in microseconds, the unit the parent reads back and sleeps in.
    const QByteArray done = "done " + QByteArray::number(timer.nsecsElapsed() / 1000) + "\n";
    say(done.constData());
    return ok ? 0 : 4;
}

// ---- the parent: fixtures, the state of a workspace, the kills ----

bool writeWindowsLines(const QString &path, const QStringList &lines) {
    // Writes each line encoded by toWindows1251 and ended by CRLF, the form of the older program's
    // files. It returns false only when the file cannot be opened.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : lines)
        file.write(toWindows1251(line) + "\r\n");
    return true;
}

// Copies recursively, hidden entries included, and stops at the first failure. QFile::copy does
// not overwrite, so the target must not already hold the files; startChild removes the folder
// first.
bool copyFolder(const QString &from, const QString &to) {
    const QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The timetable files the program reads: "dd.MM.yyyy.ini" and their older originals.
bool isTimetableName(const QString &name) {
    // The pattern is static, so it is compiled once for the many inspections.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}\\.ini(\\.old)?$"));
    return pattern.match(name).hasMatch();
}

// Holds one workspace's outcome: a non-empty problem means the workspace failed a check, and
// otherwise state identifies its data.
struct Inspection {
    QString state;   // a digest of the database's data and the timetable files
    QString problem; // empty when the workspace opens and is consistent
    // Counts files in r_data whose names fail isTimetableName, such as files a killed save may
    // leave behind. They are counted and kept out of the digest.
    int strayFiles = 0;
};

QStringList columnsOf(QSqlDatabase db, const QString &table) {
    QStringList columns;
    QSqlQuery q(db);
    // Lists the columns whose names end in "_kl", sorted by name. The underscore is escaped
    // because in LIKE a bare "_" matches any single character.
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name LIKE '%\\_kl' "
                             "ESCAPE '\\' ORDER BY name"));
    q.addBindValue(table);
    q.exec();
    while (q.next())
        columns << q.value(0).toString();
    return columns;
}

// Opens the workspace as start-up does, then checks what a kill may not leave behind.
Inspection inspect(const QString &folder) {
    Inspection result;
    QString path;
    QString error;
    // A workspace without its database is reported as a problem rather than as a state.
    if (!Workspace::existingDatabase(folder, &path, &error)) {
        result.problem = error;
        return result;
    }
    {
        // The connection is read-only, so inspecting cannot change what it measures. The enclosing
        // block ends its scope before dumpDatabase reads the same file.
        ScopedConnection connection(path, ScopedConnection::Access::ReadOnly);
        if (!connection.open(&error)) {
            result.problem = error;
            return result;
        }
        QSqlQuery q(connection.database());
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() ||
            q.value(0).toString() != QLatin1String("ok")) {
            result.problem = QStringLiteral("integrity_check: ") + q.value(0).toString();
            return result;
        }
        // Builds one expected class column per Klass id, sorted to match columnsOf's ORDER BY
        // name.
        QStringList expected;
        q.exec(QStringLiteral("SELECT id FROM [Klass]"));
        while (q.next())
            expected << Database::classColumn(q.value(0).toString());
        expected.sort();
        // Each class table must hold exactly the columns of the current classes. A kill between
        // writing Klass and changing these tables would show up here as a mismatch.
        for (const QString &table : TemplateSchema::classTables()) {
            const QStringList columns = columnsOf(connection.database(), table);
            if (columns != expected) {
                result.problem = QStringLiteral("class columns of %1: %2, classes: %3")
                                     .arg(table, columns.join(u','), expected.join(u','));
                return result;
            }
        }
    }
    // The state is a SHA-256 over the database dump followed by each timetable file's name and
    // bytes, in name order. Workspaces with equal data and files therefore give the same hex
    // digest.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(dumpDatabase(path).toUtf8());
    const QDir timetables(QDir(folder).filePath(QStringLiteral("r_data")));
    for (const QString &name : timetables.entryList(QDir::Files, QDir::Name)) {
        if (!isTimetableName(name)) {
            // Stray files are counted but do not make the state differ.
            ++result.strayFiles;
            continue;
        }
        QFile file(timetables.filePath(name));
        file.open(QIODevice::ReadOnly);
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    result.state = QString::fromLatin1(hash.result().toHex());
    return result;
}

// Reads KRANVEL_KILLS; a missing, non-numeric, zero or negative value falls back to 100.
int killsPerPath() {
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("KRANVEL_KILLS", &ok);
    return ok && kills > 0 ? kills : 100;
}

} // namespace

// The parent side of the test. Each data row runs full children and then killed children on copies
// of one fixture.
class TestKilledWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void killedActionLeavesBeforeOrAfter_data();
    void killedActionLeavesBeforeOrAfter();

private:
    // Starts the child on a fresh copy of the fixture; false when it did not get ready.
    bool startChild(QProcess &child, const QString &action, const QString &fixture,
                    const QString &folder);
    // Holds both fixtures and the run folders made from them.
    QTemporaryDir m_dir;
    // The school workspace that every action except "legacy" copies.
    QString m_school;
    // A prepared workspace holding only the older program's files, copied for "legacy".
    QString m_older;
};

// Builds the two fixtures once; every child run then works on a copy of one of them.
void TestKilledWrites::initTestCase() {
    QVERIFY(m_dir.isValid());
    // A school of 12 classes and 20 teachers with a full template and a stored day.
    m_school = m_dir.filePath(QStringLiteral("school"));
    QString path;
    QString error;
    QVERIFY2(Workspace::prepare(m_school, &path, &error), qPrintable(error));
    {
        Database db(path);
        // Any false return from the lambda makes transaction fail, and with it the QVERIFY.
        QVERIFY(db.transaction([&] {
            for (int c = 0; c < Classes; ++c) {
                if (!addClass(db, className(c)))
                    return false;
            }
            for (int t = 0; t < Teachers; ++t) {
                QStringList load;
                // Teacher t teaches class c when c % 3 == t % 3, so each of the 20 teachers has 4
                // of the 12 classes. Each load entry is the subject followed by '\r'.
                for (int c = 0; c < Classes; ++c)
                    load << (c % 3 == t % 3 ? subject(t) + QLatin1Char('\r') : QString());
                if (!addTeacher(db, QStringLiteral("Учитель %1 А.Б.").arg(t), t % 18 + 1, load))
                    return false;
            }
            return true;
        }));
        Session session;
        session.adr = m_school;
        ScriptedPrompts prompts;
        QVERIFY(readSchool(session, db) && LoadSetkaDB(session, db));
        // Shift 1 here and shift 2 in the child keep the template states before and after the
        // action apart.
        changeTheTemplate(session, 1);
        QVERIFY(SetkaSave(session, db, prompts));
        QVERIFY(RaspSave(session, prompts, timetableFile(SavedDate), QString()));
        // Saves a changed grid under the previous day, then replaces the dated file with a byte
        // copy of that file. The stored dated file therefore holds the changed first cell, not
        // what the child's fillTheDay writes.
        session.grid.cell(1, 1).lesson = QStringLiteral("Старый урок");
        QVERIFY(RaspSave(session, prompts, timetableFile(SavedDate.addDays(-1)), QString()));
        QFile::remove(QDir(m_school).filePath(timetableFile(SavedDate)));
        QVERIFY(QFile::copy(QDir(m_school).filePath(timetableFile(SavedDate.addDays(-1))),
                            QDir(m_school).filePath(timetableFile(SavedDate))));
    }

    // A new workspace with the older program's files, to be imported.
    m_older = m_dir.filePath(QStringLiteral("older"));
    QVERIFY(Workspace::prepare(m_older, &path, &error));
    // The first line lists the classes, each closed by '|'.
    QStringList classLine{QString()};
    QStringList nagruz;
    for (int c = 0; c < Classes; ++c)
        classLine[0] += className(c) + QLatin1Char('|');
    nagruz << classLine;
    for (int t = 0; t < Teachers; ++t) {
        QString line = QStringLiteral("Учитель %1 А.Б.|").arg(t);
        for (int c = 0; c < Classes; ++c)
            line += (c % 3 == t % 3 ? subject(t) + QLatin1Char(';') : QString()) + QLatin1Char('|');
        nagruz << line;
    }
    QVERIFY(writeWindowsLines(QDir(m_older).filePath(QStringLiteral("nagruz.ini")), nagruz));
    // The file starts with two rooms and one blocked subject, each list closed by "~end~",
    // followed by the value lines.
    QVERIFY(writeWindowsLines(QDir(m_older).filePath(QStringLiteral("setting.ini")),
                              {"101", "102", "~end~", "Физкультура", "~end~", "",  "",  "",
                               "",    "0",   "0",     "0",           "1",     "1", "8", "0",
                               "0",   "1",   "0",     "x",           "3",     "1", "1"}));
}

// Returns false when the copy, the process start or the first line fails.
bool TestKilledWrites::startChild(QProcess &child, const QString &action, const QString &fixture,
                                  const QString &folder) {
    // Removing the folder first means every run starts from the fixture state, and QFile::copy
    // never meets an existing target.
    QDir(folder).removeRecursively();
    if (!copyFolder(fixture, folder))
        return false;
    // Forwarding stderr keeps the child's stdout for the "ready" and "done" lines only.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child", action, folder});
    if (!child.waitForStarted())
        return false;
    // Waits up to 10 s for each chunk until a whole line has arrived. Any first line other than
    // exactly "ready\n" counts as a failed start.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(10000))
            return false;
    }
    return child.readLine() == "ready\n";
}

// A fixed seed per action repeats the same sequence of kill delays on every run.
void TestKilledWrites::killedActionLeavesBeforeOrAfter_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("older");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("save a dated timetable") << "dated" << false << 11u;
    QTest::newRow("save the template week") << "template" << false << 12u;
    QTest::newRow("add a class") << "addclass" << false << 13u;
    QTest::newRow("delete a class") << "deleteclass" << false << 14u;
    QTest::newRow("change the lessons per day") << "lessons" << false << 15u;
    QTest::newRow("import the older files") << "legacy" << true << 16u;
    QTest::newRow("delete everything") << "everything" << false << 17u;
}

void TestKilledWrites::killedActionLeavesBeforeOrAfter() {
    QFETCH(QString, action);
    QFETCH(bool, older);
    QFETCH(quint32, seed);
    const QString fixture = older ? m_older : m_school;
    const QString folder = m_dir.filePath(QStringLiteral("run-") + action);

    // Every child copies this fixture, so its state is the "before" that each kill is compared
    // with.
    const Inspection before = inspect(fixture);
    QVERIFY2(before.problem.isEmpty(), qPrintable(before.problem));
    // Runs to the end give the state after and how long the action takes at the least.
    qint64 actionMicros = std::numeric_limits<qint64>::max();
    Inspection after;
    // Three full runs give the shortest action time and, from the last run, the "after" state.
    for (int run = 0; run < 3; ++run) {
        QProcess whole;
        QVERIFY(startChild(whole, action, fixture, folder));
        QVERIFY(whole.waitForFinished(30000));
        QCOMPARE(whole.exitCode(), 0);
        const QByteArray done = whole.readAll();
        QVERIFY2(done.startsWith("done "), done.constData());
        // mid(5) skips the "done " prefix.
        actionMicros = qMin(actionMicros, done.mid(5).trimmed().toLongLong());
        after = inspect(folder);
        QVERIFY2(after.problem.isEmpty(), qPrintable(after.problem));
    }
    // If a path left the state unchanged, before and after would be indistinguishable and a kill's
    // outcome would prove nothing.
    QVERIFY(after.state != before.state);

    std::mt19937 random(seed);
    // Every other kill spreads over the whole action, the others fall near its end, where
    // the commit and the file's rename are.
    std::uniform_int_distribution<qint64> anyMoment(0, actionMicros);
    // With a shortest run of 1000 µs, late kills fall between 800 and 1100 µs after "ready". The
    // upper 10% leaves room for runs slower than the shortest.
    std::uniform_int_distribution<qint64> lateMoment(actionMicros * 4 / 5, actionMicros * 11 / 10);
    const int wanted = killsPerPath();
    int kills = 0;
    int finished = 0;
    int sawBefore = 0;
    int sawAfter = 0;
    int strays = 0;
    QStringList mixed;
    // The loop stops after the wanted number of real kills or after 5 × wanted children, so a path
    // whose runs mostly finish first cannot loop for ever. The final QCOMPARE then fails.
    while (kills < wanted && kills + finished < 5 * wanted) {
        QProcess child;
        QVERIFY(startChild(child, action, fixture, folder));
        // Alternates on the number of children so far: even counts use anyMoment and odd counts
        // use lateMoment.
        const bool late = (kills + finished) % 2 == 1;
        std::this_thread::sleep_for(
            std::chrono::microseconds(late ? lateMoment(random) : anyMoment(random)));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        // Only a crash exit counts as a kill; a child that ended before kill() arrived counts as
        // finished.
        if (child.exitStatus() == QProcess::CrashExit)
            ++kills;
        else
            ++finished;
        // Killed or finished, the workspace must open, pass the checks and match one of the two
        // states.
        const Inspection found = inspect(folder);
        strays += found.strayFiles;
        if (!found.problem.isEmpty())
            mixed << found.problem;
        else if (found.state == before.state)
            ++sawBefore;
        else if (found.state == after.state)
            ++sawAfter;
        else
            mixed << QStringLiteral("neither the state before nor after");
    }
    qInfo("%s: %d kills (%d runs ended first), state before %d, after %d, mixed %d; "
          "action %lld us; leftover temporary files %d",
          qPrintable(action), kills, finished, sawBefore, sawAfter, int(mixed.size()), actionMicros,
          strays);
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QStringLiteral("\n"))));
    // The loop may stop on its child limit, so this demands the full count of real kills.
    QCOMPARE(kills, wanted);
}

// One binary plays both roles: "--child <action> <folder>" runs runChild, and any other command
// line runs the tests.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestKilledWrites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedwrites.moc"
