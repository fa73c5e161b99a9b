/*
 * Starts MainWindow over temporary folders and checks what a start leaves behind: the folders and
 * database it creates, the tab strip, the one-instance guard, the checks of an existing database,
 * the daily backup copy and the import of files written by an older program. A question box blocks
 * inside the call that asks it, so each answer is queued beforehand with a zero-delay timer that
 * clicks a box button once that call's event loop runs. Every window gets a fake credential store
 * and a lock file inside its own folder, so tests do not reach the system store or each other's
 * guard.
 */
#include "app/FakeCredentialStore.h"
#include "app/MainWindow.h"
#include "app/ServerPassword.h"
#include "app/panels/MessageOverlay.h"
#include "app/panels/OverlayPanel.h"
#include "app/widgets/TabStrip.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/ScopedConnection.h"
#include "db/SingleInstanceGuard.h"
#include "db/TemplateSchema.h"
#include "model/AllowedText.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kranvel;

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartInAnEmptyFolder();
    void closingAsksFirst();
    void secondInstanceOnlySaysSo();
    // QtTest runs damagedDatabaseEndsTheStart once for each row added by this function.
    void damagedDatabaseEndsTheStart_data();
    void damagedDatabaseEndsTheStart();
    void firstStartOfTheDayKeepsACopy();
    void failedCopyIsToldAndTheStartGoesOn();
    void olderFilesImportedOnce();
    void brokenOlderFileSaysWhichLine();
};

namespace {

// The tests never touch the system credential store.
StartupOptions optionsFor(const QTemporaryDir &dir) {
    // A static store is shared by every window made through optionsFor, so a secret written in one
    // test stays there for later ones; olderFilesImportedOnce uses a store of its own so it can
    // inspect exactly what was written.
    static kranvel::test::FakeCredentialStore credentials;
    // The lock path is the one secondInstanceOnlySaysSo acquires first, so that test's window
    // finds the guard taken.
    return {dir.path(), dir.filePath(QStringLiteral("guard.lock")), &credentials};
}

void writeOldFile(const QTemporaryDir &dir, const QString &name, const QStringList &lines) {
    // Missing parent folders are made first, which the template file in setka/ needs; each line is
    // then written in Windows-1251 with a CRLF ending.
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString &line : lines)
        file.write(toWindows1251(line) + "\r\n");
}

// A workspace of the older program: settings with seven lessons and a password, two
// classes with their teachers, Monday's template and today's timetable in the older format.
void writeOlderWorkspace(const QTemporaryDir &dir) {
    // From this file the import takes the rooms 101 and 102, the password and the lesson count 7,
    // as olderFilesImportedOnce checks.
    writeOldFile(
        dir, QStringLiteral("setting.ini"),
        {"101", "102", "~end~", "~end~", "", "", "", "старый пароль", "", "", "", "", "", "7"});
    writeOldFile(dir, QStringLiteral("nagruz.ini"),
                 {"5 а|5 б|", "Иванова А.П.|Математика;|Музыка;|",
                  "Петров С.И.|Музыка;|Математика;|", "~end~"});
    writeOldFile(dir, QStringLiteral("setka/Понедельник.ini"),
                 {"1|Математика|Музыка|", "2|Музыка|Математика|"});
    // Two lesson rows, then two room rows; olderFilesImportedOnce reads room 101 for row 2, class
    // 2 from the second room row.
    writeOldFile(
        dir, timetableFile(QDate::currentDate()),
        {"1|Музыка|Математика|", "2|Математика|Музыка|", "101|102|", "|101|", "Линейка|", "~end~"});
}

} // namespace

void TestMainWindow::firstStartInAnEmptyFolder() {
    QTemporaryDir dir;
    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Кранвель 1.5.8 (60121)"));
    // A first start makes the three folders and data.bcs in the empty folder.
    for (const char *folder : {"r_data", "setka", "raspisanie"})
        QVERIFY(QFileInfo(dir.filePath(QLatin1String(folder))).isDir());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("data.bcs"))));

    TabStrip *tabs = window.tabStrip();
    // With no classes only Load and Settings are enabled, although Timetable is drawn as the
    // active tab.
    QVERIFY(!tabs->button(Mode::Timetable)->isEnabled());
    QVERIFY(!tabs->button(Mode::Template)->isEnabled());
    QVERIFY(tabs->button(Mode::Load)->isEnabled());
    QVERIFY(tabs->button(Mode::Settings)->isEnabled());
    QCOMPARE(tabs->button(Mode::Timetable)->fill(), colors::Active);
    QCOMPARE(tabs->button(Mode::Load)->fill(), colors::Inactive);
    for (const char *page : {"Tab_1", "Tab_2", "Tab_4"})
        QVERIFY(!window.findChild<QWidget *>(QLatin1String(page))->isVisible());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("SpeedB2"))->text(),
             QStringLiteral("Нагрузка"));
    QCOMPARE(tabs->button(Mode::Load)->size(), QSize(100, 25));

    // The timetable tab is the active one: leaving it asks first.
    QTimer::singleShot(0, &window, [&window] {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ButtonSoob1")),
                          Qt::LeftButton);
    });
    // Leaving the timetable tab asks a question; the timer queued above clicks ButtonSoob1 to
    // accept, and only then does the settings page show.
    QTest::mouseClick(tabs->button(Mode::Settings), Qt::LeftButton);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("Tab_4"))->isVisible());
    QCOMPARE(tabs->button(Mode::Settings)->fill(), colors::Active);
    QCOMPARE(tabs->button(Mode::Timetable)->fill(), colors::Inactive);
    QCOMPARE(window.session().mode, Mode::Settings);
}

void TestMainWindow::closingAsksFirst() {
    QTemporaryDir dir;
    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Queues a click on the named box button; it must be called before the blocking call, because
    // the timer fires only inside that call's event loop.
    auto answerWith = [&](const char *button) {
        QTimer::singleShot(0, &window, [&window, button] {
            QTest::mouseClick(window.findChild<QPushButton *>(QLatin1String(button)),
                              Qt::LeftButton);
        });
    };

    QString question;
    // Queued before answerWith's timer, so it runs first and reads the question while the box is
    // still up.
    QTimer::singleShot(0, &window, [&] {
        question = window.findChild<QLabel *>(QStringLiteral("LabelSoob1"))->text();
    });
    answerWith("ButtonSoob2");
    // ButtonSoob2 refuses: close() returns false, the window stays and RecExit stays 0;
    // ButtonSoob1 then accepts and sets RecExit to 1.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(question, QStringLiteral("Несохраненные данные будут удалены.\nЗакрыть программу?"));
    QCOMPARE(window.session().RecExit, 0);

    answerWith("ButtonSoob1");
    QVERIFY(window.close());
    QCOMPARE(window.session().RecExit, 1);
}

void TestMainWindow::secondInstanceOnlySaysSo() {
    QTemporaryDir dir;
    // The guard holds the lock before the window starts, so the window runs as a second instance.
    SingleInstanceGuard first(dir.filePath(QStringLiteral("guard.lock")));
    QVERIFY(first.tryAcquire());

    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.anotherInstanceRunning());
    QVERIFY(window.overlay()->infoBox()->isVisible());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label10"))->text(),
             QStringLiteral("Программа уже запущена"));
    // The window is big enough to show the whole message, which it otherwise could not.
    QVERIFY2(window.rect().contains(window.overlay()->infoBox()->geometry()),
             qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    QCOMPARE(button->text(), QStringLiteral("Какая жаль"));
    // A second instance never creates the database.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("data.bcs"))));

    // The button asks for termination through a signal instead of quitting the application, so the
    // spy can count it inside the test.
    QSignalSpy terminate(&window, &MainWindow::terminateRequested);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(terminate.size(), 1);
    QVERIFY(window.close());
}

void TestMainWindow::damagedDatabaseEndsTheStart_data() {
    QTest::addColumn<QByteArray>("content"); // empty: a school database without the table Kab
    QTest::addColumn<QString>("reason");
    // The first row is a repeated zip header, which is not a database at all.
    QTest::newRow("not a database") << QByteArray("PK\x03\x04 a zip, not a school").repeated(200)
                                    << "файл не является базой данных";
    QTest::newRow("a table missing") << QByteArray() << "нет таблицы Kab";
}

// One message naming the file and what to do; its button ends the program with status 1,
// and neither the file nor the folder is written.
void TestMainWindow::damagedDatabaseEndsTheStart() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("data.bcs"));
    // Builds the full schema and then drops only Kab, so every other check of the start passes.
    if (content.isEmpty()) {
        QString error;
        QVERIFY(TemplateSchema::create(database, &error));
        ScopedConnection connection(database, ScopedConnection::Access::ReadWrite);
        QVERIFY(connection.open(&error));
        QSqlQuery q(connection.database());
        QVERIFY(q.exec(QStringLiteral("DROP TABLE [Kab]")));
    } else {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The bytes are kept before the start so the end of the test can show the start left the file
    // unchanged.
    QFile file(database);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.workspaceOpened());
    // The exit status is already 1 before the button is clicked; the click only asks for
    // termination.
    QCOMPARE(window.exitCode(), 1);
    QVERIFY(window.overlay()->infoBox()->isVisible());
    QVERIFY(window.rect().contains(window.overlay()->infoBox()->geometry()));
    auto *label = window.findChild<QLabel *>(QStringLiteral("Label10"));
    // The box grows to show the whole message.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // The message names the file in native separators, the reason from the data row and the backup
    // copies.
    const QString message = label->text();
    QVERIFY2(message.contains(QDir::toNativeSeparators(database)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("резервной копии")));
    for (Mode mode : {Mode::Timetable, Mode::Template, Mode::Load})
        QVERIFY(!window.tabStrip()->button(mode)->isEnabled());

    auto *button = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    QCOMPARE(button->text(), QStringLiteral("Какая жаль"));
    QSignalSpy terminate(&window, &MainWindow::terminateRequested);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(terminate.size(), 1);
    QVERIFY(window.close());

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // No journal file and no backup folder appear, so the failed start wrote nothing beside the
    // database either.
    QVERIFY(!QFileInfo::exists(database + QStringLiteral("-journal")));
    QVERIFY(!QFileInfo::exists(DatabaseBackup::folder(dir.path())));
}

void TestMainWindow::firstStartOfTheDayKeepsACopy() {
    QTemporaryDir dir;
    {
        // The window is never shown: construction alone opens the workspace and makes exactly one
        // copy, named for today.
        MainWindow window(optionsFor(dir));
        QVERIFY(window.workspaceOpened());
        QCOMPARE(window.exitCode(), 0);
    }
    QCOMPARE(DatabaseBackup::copies(dir.path()),
             QStringList{
                 QFileInfo(DatabaseBackup::copyPath(dir.path(), QDate::currentDate())).fileName()});
}

void TestMainWindow::failedCopyIsToldAndTheStartGoesOn() {
    QTemporaryDir dir;
    // A file where the folder of the copies should be.
    QFile blocker(DatabaseBackup::folder(dir.path()));
    // An empty file at the path of the backup folder makes the copy fail.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.workspaceOpened());
    QVERIFY(window.overlay()->infoBox()->isVisible());
    const QString message = window.findChild<QLabel *>(QStringLiteral("Label10"))->text();
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось сделать резервную копию базы данных")),
             qPrintable(message));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!window.overlay()->infoBox()->isVisible());
    // Unlike a damaged database, the failure message closes with Button1 and the program goes on
    // with Load enabled.
    QVERIFY(window.tabStrip()->button(Mode::Load)->isEnabled());
}

void TestMainWindow::olderFilesImportedOnce() {
    QTemporaryDir dir;
    writeOlderWorkspace(dir);
    const QString today = timetableFile(QDate::currentDate());
    QFile original(dir.filePath(today));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();
    kranvel::test::FakeCredentialStore store;
    // Two starts over the same folder and store: the second must show the same state with no
    // message, so the import does not run twice nor add a second secret.
    for (int start = 1; start <= 2; ++start) {
        MainWindow window({dir.path(), dir.filePath(QStringLiteral("guard.lock")), &store});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.overlay()->infoBox()->isVisible());
        const Session &session = window.session();
        QCOMPARE(session.mas_Klass.size(), 2);
        // The older class name "5 б" appears without its space.
        QCOMPARE(session.mas_Klass.at(1).at(1), QStringLiteral("5б"));
        QCOMPARE(session.mas_Ped.size(), 2);
        QCOMPARE(session.mas_kab, (QStringList{"101", "102"}));
        QCOMPARE(session.max_ur, 7);
        // Row 2, class 2 of the Monday template file holds Математика, and so does this cell.
        QCOMPARE(session.Setka[1].SetkaMasUr.at(2).at(2), QStringLiteral("Математика"));
        QVERIFY(window.tabStrip()->button(Mode::Timetable)->isEnabled());
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("Tab_1"))->isVisible());
        // Today's older timetable is shown, converted, its original kept.
        QCOMPARE(session.grid.cell(1, 1).lesson, QStringLiteral("Музыка"));
        QCOMPARE(session.grid.cell(2, 2).room, QStringLiteral("101"));
        QCOMPARE(session.grid.cell(1, 2).teacher, QStringLiteral("Петров С.И."));
        // The older timetable is kept byte for byte beside the converted one, with ".old" added to
        // its name.
        QFile kept(dir.filePath(today + ".old"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), originalBytes);
        // The password is in the credential store only.
        QCOMPARE(window.serverPassword()->password(), QStringLiteral("старый пароль"));
        QCOMPARE(store.secrets.values(), QStringList{QStringLiteral("старый пароль")});
        Database *db = window.database();
        // Field 6 of Setting stays empty; field 1 reads 1 here, while a failed import leaves it at
        // 0 (see brokenOlderFileSaysWhichLine).
        QCOMPARE(db->SchitDan("set_1", "Setting", "6", 0), QString());
        QCOMPARE(db->SchitDan("set_1", "Setting", "1", 0), QStringLiteral("1"));
    }
}

void TestMainWindow::brokenOlderFileSaysWhichLine() {
    QTemporaryDir dir;
    writeOlderWorkspace(dir);
    writeOldFile(dir, QStringLiteral("nagruz.ini"),
                 {"5 а|5 б|", "Иванова А.П.|Математика;|Музыка;|", "|Музыка;|Математика;|"});
    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.overlay()->infoBox()->isVisible());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label10"))->text(),
             QStringLiteral("Старые данные не перенесены: файл nagruz.ini, строка 3 — у учителя "
                            "нет имени."));
    // Nothing is imported: no classes, no rooms, and the timetable tab stays disabled.
    QVERIFY(window.session().mas_Klass.isEmpty());
    QVERIFY(window.session().mas_kab.isEmpty());
    QCOMPARE(window.database()->SchitDan("set_1", "Setting", "1", 0), QStringLiteral("0"));
    QVERIFY(!window.tabStrip()->button(Mode::Timetable)->isEnabled());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
