/*
 * Tests how the program picks its workspace folder at start. It checks the parsing of the command
 * line into a WorkspaceRequest, and the WorkspaceChooser's decisions under scripted answers and a
 * temporary settings file. It also drives the real question box and folder dialog with timers, and
 * runs the built program as a child process. ChooserFixture::start stands for one start of the
 * program: it reads the settings afresh, builds a chooser with an optional demo maker, and calls
 * choose and then finish. finish is told whether the window opened, and that decides what stays
 * remembered for the next start.
 */
#include "app/WorkspaceChooser.h"
#include "app/WorkspaceDialog.h"
#include "app/WorkspaceQuestion.h"
#include "app/WorkspaceRequest.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kranvel;

namespace {

using Kind = WorkspaceRequest::Kind;

// Answers the chooser's questions from a script and keeps what it was told.
class ScriptedQuestion : public WorkspaceQuestion {
public:
    // One scripted answer; folder is written back through ask's pointer only when a reply is
    // taken.
    struct Reply {
        Answer answer;
        QString folder;
    };
    QList<Reply> replies;
    QList<bool> asked; // whether the demo was offered, per question
    // Every text passed to tell, in order, so tests can check both the count and the wording of
    // messages.
    QStringList told;

    // The demo flag is recorded before a reply is taken, so asked counts every question even after
    // the script runs out; an empty script answers Cancel and leaves *folder untouched.
    Answer ask(bool demoOffered, QString *folder) override {
        asked << demoOffered;
        if (replies.isEmpty())
            return Answer::Cancel;
        const Reply reply = replies.takeFirst();
        *folder = reply.folder;
        return reply.answer;
    }
    void tell(const QString &text) override { told << text; }
};

// A school folder, the user's settings file and the demo's place, all temporary.
struct ChooserFixture {
    QTemporaryDir dir;
    // Lies in a subfolder that does not exist yet, so currentFolderRemembersNothing can check that
    // no settings file was ever written.
    QString settingsPath = dir.filePath(QStringLiteral("config/kranvel.conf"));
    QString demoFolder = dir.filePath(QStringLiteral("data/Демонстрационная школа"));
    ScriptedQuestion question;
    // Counts only successful demo writes; tests compare it to 1 to show a second Demo answer
    // reuses the folder already made.
    int demosWritten = 0;
    // When set, the demo maker reports a reason through its error pointer and returns false
    // instead of writing anything.
    bool demoFails = false;

    // Creates the folder under the temporary directory if needed and returns its full path, so
    // tests can name schools that really exist.
    QString school(const QString &name) const {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }
    // A chooser as one start of the program sees it: the settings read afresh.
    QString start(const WorkspaceRequest &request, bool opened = true, bool withDemo = true) {
        // A new QSettings per start makes each chooser read what the previous start wrote; its
        // destructor writes this start's changes to the file.
        QSettings settings(settingsPath, QSettings::IniFormat);
        // Left empty when withDemo is false; demoIsOfferedOnlyWhenItCanBeMade shows the chooser
        // then asks with the demo not offered.
        WorkspaceChooser::DemoMaker maker;
        if (withDemo) {
            // Writes dataDemo.bcs into the folder it is given and reports success as the result of
            // opening that file.
            maker = [this](const QString &folder, QString *error) {
                if (demoFails) {
                    *error = QStringLiteral("нет места на диске");
                    return false;
                }
                ++demosWritten;
                QFile file(QDir(folder).filePath(QStringLiteral("dataDemo.bcs")));
                return file.open(QIODevice::WriteOnly);
            };
        }
        WorkspaceChooser chooser(settings, question, demoFolder, maker);
        // The temporary directory acts as the folder the program was started in, so relative
        // Folder requests resolve against it.
        const QString folder = chooser.choose(request, dir.path());
        // finish runs even when choose returned an empty folder; opened=false tells the chooser
        // that the window could not open the folder.
        chooser.finish(request, folder, opened);
        return folder;
    }
    // Read through its own QSettings so the value is what is on disk; an absent key gives an empty
    // string.
    QString remembered() const {
        return QSettings(settingsPath, QSettings::IniFormat)
            .value(WorkspaceChooser::settingsKey())
            .toString();
    }
};

WorkspaceRequest request(Kind kind, const QString &folder = QString()) {
    WorkspaceRequest r;
    r.kind = kind;
    r.folder = folder;
    return r;
}

} // namespace

class TestWorkspaceChooser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandLine_data();
    void commandLine();
    void lastWorkspaceAsksFirstThenOpensTheRememberedFolder();
    void lastWorkspaceAsksAgainForAFolderThatIsGone();
    void folderGivenIsOpenedAndRemembered();
    void currentFolderRemembersNothing();
    void demoSchoolIsWrittenOnceUnderTheDataFolder();
    void demoIsOfferedOnlyWhenItCanBeMade();
    void dialogAsksWithTheFolderDialog();
    void program_data();
    void program();
};

// The kind is stored as an int so the column needs no registered type; invalid rows carry 0, which
// is never compared because the test returns early.
void TestWorkspaceChooser::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("folder");
    QTest::newRow("none") << QStringList{} << true << int(Kind::CurrentFolder) << QString();
    QTest::newRow("folder") << QStringList{QStringLiteral("школа")} << true << int(Kind::Folder)
                            << QStringLiteral("школа");
    QTest::newRow("last") << QStringList{QStringLiteral("--last-workspace")} << true
                          << int(Kind::LastWorkspace) << QString();
    QTest::newRow("choose") << QStringList{QStringLiteral("--choose-workspace")} << true
                            << int(Kind::Choose) << QString();
    QTest::newRow("two folders") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << false
                                 << 0 << QString();
    QTest::newRow("folder and last")
        << QStringList{QStringLiteral("--last-workspace"), QStringLiteral("a")} << false << 0
        << QString();
    QTest::newRow("last and choose")
        << QStringList{QStringLiteral("--last-workspace"), QStringLiteral("--choose-workspace")}
        << false << 0 << QString();
}

void TestWorkspaceChooser::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QCommandLineParser parser;
    WorkspaceRequest::addOptions(parser);
    // The program name is prepended as argv[0]; parsing itself succeeds for every row, and
    // conflicting arguments are rejected only by fromParser.
    QVERIFY(parser.parse(QStringList{QStringLiteral("kranvel")} + arguments));
    WorkspaceRequest parsed;
    QString error;
    QCOMPARE(WorkspaceRequest::fromParser(parser, &parsed, &error), valid);
    if (!valid) {
        // A rejected request must always explain itself, since the program shows this text to the
        // user.
        QVERIFY(!error.isEmpty());
        return;
    }
    QTEST(int(parsed.kind), "kind");
    QTEST(parsed.folder, "folder");
}

// Traces three starts: the first asks once and remembers the answer, the second opens it with
// asked still 1, and a fresh fixture whose script is empty gets Cancel, an empty folder and
// nothing remembered.
void TestWorkspaceChooser::lastWorkspaceAsksFirstThenOpensTheRememberedFolder() {
    ChooserFixture f;
    const QString school = f.school(QStringLiteral("Школа 5"));
    f.question.replies = {{WorkspaceQuestion::Answer::Folder, school}};
    QCOMPARE(f.start(request(Kind::LastWorkspace)), school);
    QCOMPARE(f.question.asked.size(), 1);
    QCOMPARE(f.remembered(), school);

    // The next start from the menu asks nothing.
    QCOMPARE(f.start(request(Kind::LastWorkspace)), school);
    QCOMPARE(f.question.asked.size(), 1);

    // Giving up asks nothing more and keeps no folder.
    ChooserFixture g;
    // g has no replies, so the scripted question answers Cancel.
    QCOMPARE(g.start(request(Kind::LastWorkspace)), QString());
    QCOMPARE(g.question.asked.size(), 1);
    QCOMPARE(g.remembered(), QString());
}

void TestWorkspaceChooser::lastWorkspaceAsksAgainForAFolderThatIsGone() {
    ChooserFixture f;
    const QString school = f.school(QStringLiteral("stick"));
    const QString other = f.school(QStringLiteral("other"));
    f.question.replies = {{WorkspaceQuestion::Answer::Folder, school}};
    QCOMPARE(f.start(request(Kind::LastWorkspace)), school);

    // With the remembered folder gone, the chooser must ask again instead of opening it, and asked
    // grows to 2.
    QVERIFY(QDir(school).removeRecursively());
    f.question.replies = {{WorkspaceQuestion::Answer::Folder, other}};
    QCOMPARE(f.start(request(Kind::LastWorkspace)), other);
    QCOMPARE(f.question.asked.size(), 2);
    QCOMPARE(f.remembered(), other);

    // A remembered folder the window could not open is forgotten: the next start asks.
    QCOMPARE(f.start(request(Kind::LastWorkspace), false), other);
    QCOMPARE(f.remembered(), QString());
    f.question.replies = {{WorkspaceQuestion::Answer::Folder, other}};
    QCOMPARE(f.start(request(Kind::LastWorkspace)), other);
    QCOMPARE(f.question.asked.size(), 3);
}

void TestWorkspaceChooser::folderGivenIsOpenedAndRemembered() {
    ChooserFixture f;
    const QString school = f.school(QStringLiteral("Гимназия"));
    // Relative to the folder the program was started in.
    QCOMPARE(f.start(request(Kind::Folder, QStringLiteral("Гимназия"))), school);
    QCOMPARE(f.remembered(), school);
    QVERIFY(f.question.asked.isEmpty());

    const QString missing = f.dir.filePath(QStringLiteral("нет такой"));
    // A missing folder is reported through tell with native separators, is not created, and leaves
    // the earlier remembered folder in place.
    QCOMPARE(f.start(request(Kind::Folder, missing)), QString());
    QCOMPARE(f.question.told,
             QStringList{
                 QStringLiteral("Папка «%1» не найдена.").arg(QDir::toNativeSeparators(missing))});
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(f.remembered(), school);
}

void TestWorkspaceChooser::currentFolderRemembersNothing() {
    ChooserFixture f;
    // The result is the cleaned start path, no question is asked, and the settings file is never
    // created.
    QCOMPARE(f.start(request(Kind::CurrentFolder)), QDir::cleanPath(f.dir.path()));
    QVERIFY(f.question.asked.isEmpty());
    QVERIFY(!QFileInfo::exists(f.settingsPath));
}

void TestWorkspaceChooser::demoSchoolIsWrittenOnceUnderTheDataFolder() {
    ChooserFixture f;
    f.demoFails = true;
    const QString school = f.school(QStringLiteral("school"));
    // A demo that cannot be written says why and asks again.
    f.question.replies = {{WorkspaceQuestion::Answer::Demo, {}},
                          {WorkspaceQuestion::Answer::Folder, school}};
    QCOMPARE(f.start(request(Kind::Choose)), school);
    QCOMPARE(f.question.told.size(), 1);
    QVERIFY(f.question.told.constFirst().contains(QStringLiteral("нет места на диске")));

    f.demoFails = false;
    f.question.replies = {{WorkspaceQuestion::Answer::Demo, {}}};
    // Now the maker succeeds: the demo folder is returned, written once and remembered.
    QCOMPARE(f.start(request(Kind::Choose)), f.demoFolder);
    QCOMPARE(f.demosWritten, 1);
    QVERIFY(QFileInfo::exists(QDir(f.demoFolder).filePath(QStringLiteral("dataDemo.bcs"))));
    QCOMPARE(f.remembered(), f.demoFolder);

    // Asked for again, the demo school is opened as it was left.
    f.question.replies = {{WorkspaceQuestion::Answer::Demo, {}}};
    // demosWritten stays 1, so an existing demo folder is opened without being written again.
    QCOMPARE(f.start(request(Kind::Choose)), f.demoFolder);
    QCOMPARE(f.demosWritten, 1);
}

void TestWorkspaceChooser::demoIsOfferedOnlyWhenItCanBeMade() {
    ChooserFixture f;
    f.start(request(Kind::Choose), true, true);
    f.start(request(Kind::Choose), true, false);
    // One flag per start: the demo is offered when a maker was given and not offered without one.
    QCOMPARE(f.question.asked, (QList<bool>{true, false}));
}

// The program's own boxes: the question, then the standard folder dialog; leaving the folder
// dialog comes back to the question.
void TestWorkspaceChooser::dialogAsksWithTheFolderDialog() {
    QTemporaryDir dir;
    const QString school = dir.filePath(QStringLiteral("Лицей"));
    QVERIFY(QDir().mkpath(school));

    QStringList steps;
    // Each modal box, as it opens, is answered by the next step.
    std::function<void()> answer;
    // Polls every 10 ms until a modal widget exists and a step is left; the lambda re-arms itself
    // through the std::function it is stored in, which is why it captures by reference.
    answer = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || steps.isEmpty()) {
            QTimer::singleShot(10, answer);
            return;
        }
        const QString step = steps.takeFirst();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QCOMPARE(box->text(), WorkspaceDialog::questionText());
            // Each step is the objectName of a button in the question box.
            box->findChild<QPushButton *>(step)->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            QCOMPARE(files->windowTitle(), WorkspaceDialog::folderDialogTitle());
            QVERIFY(files->fileMode() == QFileDialog::Directory);
            if (step == QLatin1String("pick")) {
                // The empty folder itself, as its "Choose" button takes it: a name selected
                // too could be undone by the dialog's folder listing, which loads late.
                files->setDirectory(school);
                static_cast<QDialog *>(files)->accept();
            } else {
                // Leaving the folder dialog returns to the question box, which the next step
                // answers again.
                files->reject();
            }
        }
        // Re-armed only while steps remain, so the timer chain stops once the script is used up.
        if (!steps.isEmpty())
            QTimer::singleShot(10, answer);
    };

    WorkspaceDialog dialog;
    QString folder;
    // Trace: question, folder button, dialog left, question again, folder button, folder picked;
    // ask must return Folder with the school path.
    steps = {QStringLiteral("folderButton"), QStringLiteral("leave"),
             QStringLiteral("folderButton"), QStringLiteral("pick")};
    QTimer::singleShot(0, answer);
    QCOMPARE(dialog.ask(true, &folder), WorkspaceQuestion::Answer::Folder);
    // Both sides are compared after cleanPath, so only the normalized paths have to match.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(school));

    steps = {QStringLiteral("demoButton")};
    QTimer::singleShot(0, answer);
    QCOMPARE(dialog.ask(true, &folder), WorkspaceQuestion::Answer::Demo);

    steps = {QStringLiteral("cancelButton")};
    QTimer::singleShot(0, answer);
    // With the demo not offered the question still has a cancel button, and clicking it gives
    // Cancel.
    QCOMPARE(dialog.ask(false, &folder), WorkspaceQuestion::Answer::Cancel);
}

// The program itself: plain "kranvel" makes its workspace in the folder it was started in,
// as it always did, "kranvel DIR" opens DIR, and "kranvel --last-workspace" opens the folder
// remembered. Each start ends once its workspace is there.
void TestWorkspaceChooser::program_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("plain") << QStringLiteral("plain");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("last workspace") << QStringLiteral("last");
}

void TestWorkspaceChooser::program() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QDir root(dir.path());
    // The working folder, the school, and the config, data and temporary roots that the
    // environment below points the program at.
    for (const char *folder : {"started", "school", "config/Kranvel", "data", "tmp"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    const QString started = root.filePath(QStringLiteral("started"));
    const QString school = root.filePath(QStringLiteral("school"));
    const QString settingsPath = root.filePath(QStringLiteral("config/Kranvel/kranvel.conf"));

    QStringList arguments;
    if (how == QLatin1String("folder")) {
        // Relative to the working directory started, so it names the school folder.
        arguments << QStringLiteral("../school");
    } else if (how == QLatin1String("last")) {
        // The remembered folder is written before the start into the file the program reads
        // through XDG_CONFIG_HOME.
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(WorkspaceChooser::settingsKey(), school);
        settings.sync();
        arguments << QStringLiteral("--last-workspace");
    }
    const QString expected = how == QLatin1String("plain") ? started : school;

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program's window run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Config and data locations are redirected so the program's settings and demo data stay inside
    // the temporary folder.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    // The single-instance lock lives in the temporary folder: this start has its own.
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(started);
    // KRANVEL_PROGRAM is a compile-time definition holding the path of the built program.
    program.start(QStringLiteral(KRANVEL_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());

    const QString database = QDir(expected).filePath(QStringLiteral("data.bcs"));
    // The database file shows that the workspace was made; up to 60 seconds are allowed for a slow
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(database), 60000);
    if (how != QLatin1String("plain")) {
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(settingsPath, QSettings::IniFormat)
                                      .value(WorkspaceChooser::settingsKey())
                                      .toString(),
                                  school, 60000);
    }
    // The program does not end by itself once its workspace exists, so it is killed after the
    // checks that need it running.
    program.kill();
    program.waitForFinished();

    // The workspace must also hold these subfolders.
    for (const char *folder : {"r_data", "setka", "raspisanie"})
        QVERIFY(QFileInfo(QDir(expected).filePath(QLatin1String(folder))).isDir());
    // A start given a folder leaves the start folder untouched, and a plain start writes no
    // settings at all.
    if (how != QLatin1String("plain"))
        QVERIFY(!QFileInfo::exists(QDir(started).filePath(QStringLiteral("data.bcs"))));
    else
        QVERIFY(!QFileInfo::exists(settingsPath));
}

QTEST_MAIN(TestWorkspaceChooser)
#include "tst_workspacechooser.moc"
