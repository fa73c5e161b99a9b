/*
 * Exercises the settings tab of MainWindow end to end through WindowDriver, which starts a window
 * on a temporary directory with a FakeCredentialStore. WindowDriver finds widgets by object name,
 * types, clicks and queues answers to questions. Helpers in the anonymous namespace prepare a
 * workspace, write single cells of the Setting table and compare database dumps. settingCells
 * reads the id and set_1 to set_3 columns, so a test can tell exactly which cells a start-up
 * wrote. Tests cover settings surviving a second window on the same directory, defaults for empty
 * cells, resizing the lesson templates, the room list, the server fields and password, and
 * restoring the database from a dated backup copy.
 */
#include "app/RestoreFromCopy.h"
#include "app/ServerPassword.h"
#include "app/WindowDriver.h"
#include "app/pages/SettingsPage.h"
#include "app/panels/MessageOverlay.h"
#include "app/panels/OverlayPanel.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/SchoolLoader.h"
#include "db/SettingCells.h"
#include "db/Workspace.h"
#include "support/DatabaseDump.h"
#include "support/SchoolBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTcpServer>

using namespace kranvel;
using namespace kranvel::test;

class TestSettingsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsSurviveARestart();
    void startupWritesOnlyTheImportMark();
    void emptyCellsShowDefaults();
    void lessonsPerDayReshapeTheTemplate();
    void rooms();
    void serverFieldsAndPassword();
    void passwordWithoutAStore();
    void clearTextPasswordMovesToTheStore();
    void settingsTabWithoutAWorkspace();
    void restoreFromCopy();
    void unsuitableCopyChangesNothing();

private:
    // Rows of the Setting table as id, set_1, set_2, set_3 in that order, so column index 1 of
    // each row is set_1.
    static TMasRecord2 settingCells(const QTemporaryDir &dir);
};

namespace {

// The database file of the workspace; helpers open it with their own Database, apart from any
// window.
QString databasePath(const QTemporaryDir &dir) {
    return dir.filePath(QStringLiteral("data.bcs"));
}

// A fresh workspace whose database exists before the window starts.
void prepareWorkspace(const QTemporaryDir &dir) {
    // QVERIFY in a void helper records the failure and returns from the helper only, so the
    // calling test goes on.
    QString path;
    QString error;
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
}

void writeCell(const QTemporaryDir &dir, SettingCell cell, const QString &value) {
    // The cell's row number picks the row and its column name the field; the Database closes at
    // scope end, before any window opens the file.
    Database db(databasePath(dir));
    QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QLatin1String(cell.column), value,
                        QString::number(cell.row)));
}

quint16 closedPort() {
    // Port 0 lets the system choose a free localhost port; the server closes when it goes out of
    // scope, so nothing listens on the returned port afterwards.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The cells after a start-up: only the mark of the one-time import (set_1/1) is written.
TMasRecord2 importMarked(TMasRecord2 cells) {
    // The snapshot is taken by value, so the caller's copy stays as it was.
    cells[0][1] = QStringLiteral("1");
    return cells;
}

// A dump without the tables of the stored subject list and of the row counters.
QString withoutSubjectList(const QString &dump) {
    // Sections are split at each "\n== " header and the first line of each is taken as its table
    // name; the two tables are dropped and the rest joined back with the same separator.
    QStringList sections = dump.split(QStringLiteral("\n== "));
    sections.removeIf([](const QString &section) {
        const QString table = section.section(QLatin1Char('\n'), 0, 0);
        return table == QLatin1String("SpisPredm") || table == QLatin1String("sqlite_sequence");
    });
    return sections.join(QStringLiteral("\n== "));
}

int templateRows(MainWindow &window, const QString &table) {
    // Counts a template table's rows by listing its nam column.
    return int(window.database()->SpisZapis(QStringLiteral("nam"), table).size());
}

} // namespace

// The morning's copy comes back through the button, its dialog and the question: the
// database equals the copy and the window shows the school of the copy.
void TestSettingsPage::restoreFromCopy() {
    QTemporaryDir dir;
    prepareWorkspace(dir);
    {
        // Written before any window exists, so the copy made at start-up contains this class and
        // teacher.
        Database db(databasePath(dir));
        QVERIFY(addClass(db, QStringLiteral("5а")));
        QVERIFY(addTeacher(db, QStringLiteral("Иванова И.И."), 1, {QStringLiteral("Музыка\r")}));
    }
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    const QString copy = DatabaseBackup::copyPath(dir.path(), QDate::currentDate());
    QVERIFY(QFileInfo::exists(copy));
    // The dump of the copy is the reference the restored database is compared with.
    const QString saved = dumpDatabase(copy);

    // Work after the copy: a room and a second class.
    ui.openTab(Mode::Settings);
    ui.type("sEdit1", QStringLiteral("12"));
    ui.click("Rectangle4");
    // The second class goes straight into the database, so only the copy decides how many classes
    // remain after the restore.
    QVERIFY(addClass(*ui.window->database(), QStringLiteral("6б")));
    QCOMPARE(ui.window->session().mas_kab, QStringList{QStringLiteral("12")});

    QCOMPARE(ui.find<QPushButton>("RestoreFromCopy")->text(),
             QStringLiteral("Восстановить из копии…"));
    ui.click("RestoreFromCopy");
    auto *dialog = ui.find<QFileDialog>("RestoreCopyDialog");
    QVERIFY(dialog && dialog->isVisible());
    // Compared as QFileInfo rather than as strings, so the same folder written differently still
    // matches.
    QCOMPARE(QFileInfo(dialog->directory().path()), QFileInfo(DatabaseBackup::folder(dir.path())));
    dialog->selectFile(copy);
    // QFileDialog's accept is not public, so the call goes through the QDialog base and dispatches
    // to the dialog's own override.
    static_cast<QDialog *>(dialog)->accept();
    // The question comes once the dialog has closed.
    ui.answerNext(true);
    // The question and the restore run after the dialog has closed, so QTRY_COMPARE processes
    // events until the success message appears.
    QTRY_COMPARE(ui.message(), QStringLiteral("База данных восстановлена из копии ") +
                                   QFileInfo(copy).fileName());
    ui.closeMessage();

    // The reload rebuilds the subject list from the load, as a start does; all else is the copy.
    QCOMPARE(withoutSubjectList(dumpDatabase(databasePath(dir))), withoutSubjectList(saved));
    // The room added after the copy is gone from both the session list and the grid.
    QVERIFY(ui.window->session().mas_kab.isEmpty());
    QCOMPARE(ui.find<QTableWidget>("SGKab")->rowCount(), 0);
    QCOMPARE(ui.window->session().mas_Klass.size(), 1);
    // The window goes on working on the restored database.
    ui.openTab(Mode::Load);
    QVERIFY(ui.find("Tab_2")->isVisible());
    ui.openTab(Mode::Timetable);
    // The timetable shows one class, the one in the copy.
    QCOMPARE(ui.window->session().grid.klassvis(), 1);
}

void TestSettingsPage::unsuitableCopyChangesNothing() {
    QTemporaryDir dir;
    prepareWorkspace(dir);
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    // Named like a dated copy but holding plain text repeated 100 times, so only its content makes
    // it unsuitable.
    const QString chosen = dir.filePath(QStringLiteral("backup/data-2026-01-01.bcs"));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a database at all").repeated(100));
    file.close();
    const QString before = dumpDatabase(databasePath(dir));

    // restore is called directly, bypassing button and dialog; it returns false and explains why
    // in a message.
    QVERIFY(!ui.window->restoreFromCopy()->restore(chosen));
    QVERIFY2(ui.message().startsWith(QStringLiteral("База данных не заменена.")),
             qPrintable(ui.message()));
    QVERIFY(ui.message().contains(QStringLiteral("файл не является базой данных")));
    ui.closeMessage();
    QCOMPARE(dumpDatabase(databasePath(dir)), before);
    // Declining the question changes nothing either.
    ui.answerNext(false);
    // Today's real copy is a valid database, so only the declined question stops it.
    QVERIFY(!ui.window->restoreFromCopy()->restore(
        DatabaseBackup::copyPath(dir.path(), QDate::currentDate())));
    QCOMPARE(dumpDatabase(databasePath(dir)), before);
}

TMasRecord2 TestSettingsPage::settingCells(const QTemporaryDir &dir) {
    Database db(databasePath(dir));
    return db.readColumns(QStringLiteral("Setting"),
                          {QStringLiteral("id"), QStringLiteral("set_1"), QStringLiteral("set_2"),
                           QStringLiteral("set_3")});
}

void TestSettingsPage::settingsSurviveARestart() {
    // No workspace is prepared: the first window starts on an empty directory.
    QTemporaryDir dir;
    FakeCredentialStore store;
    // The second start signs in: to a port of this machine where nobody listens.
    const QString port = QString::number(closedPort());
    {
        // Scoped so the first window is destroyed before a second one starts on the same directory
        // and the same store.
        WindowDriver ui(dir, store);
        ui.openTab(Mode::Settings);
        QVERIFY(ui.find("Tab_4")->isVisible());
        ui.click("sCheckBox1");
        ui.type("sEdit2", QStringLiteral("127.0.0.1"));
        ui.type("sEdit5", port);
        ui.type("sEdit3", QStringLiteral("завуч"));
        ui.type("sEdit4", QStringLiteral("пароль"));
        ui.type("sEditOrganizac", QStringLiteral("Гимназия №5"));
        // Each of these buttons is clicked once; the second window must show every one of them
        // checked.
        for (const char *name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6",
                                 "RadioButton2", "RadioButton4", "RadioButton5", "RadioButton10"})
            ui.find<QAbstractButton>(name)->click();
        ui.find<QComboBox>("ComboBox2")->setCurrentText(QStringLiteral("12"));
        ui.find<QSlider>("TrackBar3")->setValue(71);
        // The slider reads back 70 for a requested 71, and columnWidth follows the value the
        // slider kept.
        QCOMPARE(ui.find<QSlider>("TrackBar3")->value(), 70);
        QCOMPARE(ui.window->session().settings.columnWidth, 70);
        QCOMPARE(ui.window->serverPassword()->password(), QStringLiteral("пароль"));
    }
    QCOMPARE(settingCells(dir).at(5).at(1), QString()); // set_1/6: no password in the clear

    // The second window shares the store object, so the password typed in the first comes back
    // from it.
    WindowDriver ui(dir, store);
    const Session &s = ui.window->session();
    QCOMPARE(ui.find<QLineEdit>("sEdit2")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(ui.find<QLineEdit>("sEdit5")->text(), port);
    QCOMPARE(ui.find<QLineEdit>("sEdit3")->text(), QStringLiteral("завуч"));
    QCOMPARE(ui.find<QLineEdit>("sEditOrganizac")->text(), QStringLiteral("Гимназия №5"));
    QCOMPARE(ui.find<QLineEdit>("sEdit4")->text(), QStringLiteral("пароль"));
    QCOMPARE(ui.window->serverPassword()->password(), QStringLiteral("пароль"));
    QCOMPARE(s.settings.serverPort, port.toInt());
    QCOMPARE(s.settings.organizac, QStringLiteral("Гимназия №5"));
    for (const char *name :
         {"sCheckBox1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6",
          "RadioButton2", "RadioButton4", "RadioButton5", "RadioButton10"})
        QVERIFY2(ui.find<QAbstractButton>(name)->isChecked(), name);
    // These are the buttons checked by default in emptyCellsShowDefaults; after the clicks above
    // they stay unchecked across the restart.
    for (const char *name : {"RadioButton1", "RadioButton3", "RadioButton6", "RadioButton9"})
        QVERIFY2(!ui.find<QAbstractButton>(name)->isChecked(), name);
    // Both are disabled when empty cells leave sCheckBox1 off, and enabled here with it restored
    // as checked.
    QVERIFY(ui.find("Rectangle87")->isEnabled());
    QVERIFY(ui.find("GroupBox3")->isEnabled());
    QCOMPARE(ui.find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("12"));
    // The value 12 chosen in ComboBox2 comes back as max_prohod.
    QCOMPARE(s.max_prohod, 12);
    QCOMPARE(ui.find<QSlider>("TrackBar3")->value(), 70);
    QVERIFY(!s.settings.portrait && !s.settings.classNamesInRow && s.settings.shiftsInOneTable);
    QVERIFY(s.settings.capitalClassLetters && s.settings.keepWindowHeight);
    QVERIFY(s.settings.roomsFromTemplate && s.settings.roomsToTemplateExport);
}

void TestSettingsPage::startupWritesOnlyTheImportMark() {
    QTemporaryDir dir;
    prepareWorkspace(dir);
    // Three cells get values that differ from the defaults; loading them must not write anything
    // back.
    writeCell(dir, settingCells::Passes, QStringLiteral("7"));
    writeCell(dir, settingCells::UseServer, QStringLiteral("1"));
    writeCell(dir, settingCells::Portrait, QStringLiteral("0"));
    const TMasRecord2 before = settingCells(dir);
    FakeCredentialStore store;
    {
        WindowDriver ui(dir, store);
        ui.openTab(Mode::Settings);
        QVERIFY(ui.find<QCheckBox>("sCheckBox1")->isChecked());
        QVERIFY(ui.find<QRadioButton>("RadioButton2")->isChecked());
        QCOMPARE(ui.find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("7"));
    }
    // Starting, opening the tab and closing leave every cell as read, apart from the one import
    // mark.
    QCOMPARE(settingCells(dir), importMarked(before));
}

void TestSettingsPage::emptyCellsShowDefaults() {
    QTemporaryDir dir;
    prepareWorkspace(dir);
    {
        Database db(databasePath(dir));
        // Empties set_2 and set_3 in rows 1 to 9 and set_1 in rows 3 to 9; set_1 of rows 1 and 2
        // keeps its value.
        for (int row = 1; row <= 9; ++row) {
            for (const char *column : {"set_2", "set_3"})
                QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QLatin1String(column), QString(),
                                    QString::number(row)));
        }
        for (int row = 3; row <= 9; ++row)
            QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1"), QString(),
                                QString::number(row)));
    }
    const TMasRecord2 before = settingCells(dir);
    FakeCredentialStore store;
    {
        WindowDriver ui(dir, store);
        // Empty cells show defaults: 6 lessons a day, 1 pass, slider at 55, server off. The last
        // comparison shows none of them is written back.
        QCOMPARE(ui.find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("6"));
        QCOMPARE(ui.find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("1"));
        QVERIFY(ui.find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(ui.find<QRadioButton>("RadioButton3")->isChecked());
        QVERIFY(ui.find<QRadioButton>("RadioButton6")->isChecked());
        QVERIFY(ui.find<QRadioButton>("RadioButton9")->isChecked());
        QCOMPARE(ui.find<QSlider>("TrackBar3")->value(), 55);
        QVERIFY(!ui.find<QCheckBox>("sCheckBox1")->isChecked());
        QVERIFY(!ui.find("Rectangle87")->isEnabled());
        QVERIFY(!ui.find("GroupBox3")->isEnabled());
        QCOMPARE(ui.window->session().max_ur, 6);
    }
    QCOMPARE(settingCells(dir), importMarked(before));
}

void TestSettingsPage::lessonsPerDayReshapeTheTemplate() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Settings);
    auto *lessons = ui.find<QComboBox>("ComboBox1");
    QStringList items;
    for (int i = 0; i < lessons->count(); ++i)
        items << lessons->itemText(i);
    // The lessons-per-day list runs from 6 to 16.
    QCOMPARE(items.first(), QStringLiteral("6"));
    QCOMPARE(items.last(), QStringLiteral("16"));
    QSignalSpy changed(ui.window->settingsPage(), &SettingsPage::lessonsPerDayChanged);

    // Raising to 8 sets max_ur, keeps the previous 6 in max_ur_staroe, and brings each template
    // table checked here to 8 rows.
    lessons->setCurrentText(QStringLiteral("8"));
    QCOMPARE(ui.window->session().max_ur, 8);
    QCOMPARE(ui.window->session().max_ur_staroe, 6);
    for (const char *table : {"SetkaUr_1", "SetkaKab_4", "SetkaUr_7"})
        QCOMPARE(templateRows(*ui.window, QLatin1String(table)), 8);
    // For 8 lessons the room list of Setka[4] holds 9 entries.
    QCOMPARE(ui.window->session().Setka[4].SetkaMasKab.size(), 9);

    // A template lesson in row 7: "Нет" keeps eight lessons and the chooser shows them.
    Database &db = *ui.window->database();
    QVERIFY(addClass(db, QStringLiteral("5а")));
    QVERIFY(readTeachersAndClasses(ui.window->session(), db));
    // The nam of the seventh row (index 6) identifies that row when writing a subject for the
    // first class into it, so going down to 6 lessons would drop it.
    const QString row7 =
        db.SpisZapis(QStringLiteral("nam"), QStringLiteral("SetkaUr_2")).at(6).at(0);
    QVERIFY(db.ZapisDan(QStringLiteral("SetkaUr_2"), QStringLiteral("1_kl"),
                        QStringLiteral("Физика"), row7));
    ui.answerNext(false);
    lessons->setCurrentText(QStringLiteral("6"));
    // Declining reverts the box to 8, leaves max_ur and the tables alone, and emits no further
    // lessonsPerDayChanged.
    QCOMPARE(lessons->currentText(), QStringLiteral("8"));
    QCOMPARE(ui.window->session().max_ur, 8);
    QCOMPARE(templateRows(*ui.window, QStringLiteral("SetkaUr_2")), 8);
    QCOMPARE(changed.size(), 1);

    // Confirming shrinks the templates to 6, emits the signal a second time and stores 6 in set_2
    // of Setting row 3.
    ui.answerNext(true);
    lessons->setCurrentText(QStringLiteral("6"));
    QCOMPARE(templateRows(*ui.window, QStringLiteral("SetkaKab_7")), 6);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(ui.window->database()->SchitDan(QStringLiteral("set_2"), QStringLiteral("Setting"),
                                             QStringLiteral("3"), 0),
             QStringLiteral("6"));
}

void TestSettingsPage::rooms() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Settings);
    auto *grid = ui.find<QTableWidget>("SGKab");
    auto *edit = ui.find<QLineEdit>("sEdit1");

    // Adding with an empty field does nothing and shows no message.
    ui.click("Rectangle4");
    QVERIFY(ui.message().isEmpty());
    ui.type("sEdit1", QStringLiteral("Кабинет д'Арк"));
    // Return in the field adds the room just like the button, then clears the field.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(edit->text().isEmpty());
    ui.type("sEdit1", QStringLiteral("12"));
    ui.click("Rectangle4");
    // The grid does not keep the order of entry: "12" was added second but sits in row 0.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("12"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Кабинет д'Арк"));
    QCOMPARE(ui.window->session().mas_kab,
             QStringList({QStringLiteral("12"), QStringLiteral("Кабинет д'Арк")}));

    // A duplicate is refused with a message, and the field keeps the text for correction.
    ui.type("sEdit1", QStringLiteral("12"));
    ui.click("Rectangle4");
    QCOMPARE(ui.message(), QStringLiteral("Такой кабинет уже есть"));
    ui.closeMessage();
    QCOMPARE(edit->text(), QStringLiteral("12"));

    // Deleting with no row selected shows a message; after selecting cell (1,1) the delete removes
    // that row and leaves "12".
    ui.click("Rectangle5");
    QCOMPARE(ui.message(), QStringLiteral("А выбирать кабинет я за Вас буду?\nОно мне надо?"));
    ui.closeMessage();
    ui.clickCell("SGKab", 1, 1);
    ui.click("Rectangle5");
    QVERIFY(ui.message().isEmpty());
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(ui.window->session().mas_kab, QStringList{QStringLiteral("12")});
}

void TestSettingsPage::serverFieldsAndPassword() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Settings);
    SettingsPage *page = ui.window->settingsPage();
    QSignalSpy useServer(page, &SettingsPage::useServerChanged);
    QSignalSpy address(page, &SettingsPage::serverAddressChanged);

    QVERIFY(!ui.find("Rectangle87")->isEnabled());
    // Ticking sCheckBox1 enables the server fields and emits useServerChanged with true.
    ui.click("sCheckBox1");
    QVERIFY(ui.find("Rectangle87")->isEnabled());
    QCOMPARE(useServer.size(), 1);
    QCOMPARE(useServer.first().first().toBool(), true);
    ui.type("sEdit5", QStringLiteral("21"));
    // Typing the port updates serverPort, and by now serverAddressChanged has fired twice.
    QCOMPARE(ui.window->session().settings.serverPort, 21);
    QCOMPARE(address.size(), 2);

    auto *password = ui.find<QLineEdit>("sEdit4");
    ui.type("sEdit4", QStringLiteral("tajna"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Holding the mouse on Image6 shows the password in the clear; releasing hides it again.
    QTest::mousePress(ui.find("Image6"), Qt::LeftButton);
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(ui.find("Image6"), Qt::LeftButton);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // With a working store the warning label stays hidden and the typed password is the only
    // secret.
    QVERIFY(!ui.find("LabPasswordStore")->isVisible());
    QCOMPARE(store.secrets.size(), 1);
    QCOMPARE(store.secrets.first(), QStringLiteral("tajna"));

    // Unticking disables the fields again and the last signal carries false.
    ui.click("sCheckBox1");
    QVERIFY(!ui.find("Rectangle87")->isEnabled());
    QCOMPARE(useServer.last().first().toBool(), false);
}

void TestSettingsPage::passwordWithoutAStore() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    store.behaviour = FakeCredentialStore::Behaviour::Refuse;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Settings);
    // A refusing store shows the warning label as soon as the tab opens.
    QVERIFY(ui.find("LabPasswordStore")->isVisible());
    ui.click("sCheckBox1");
    ui.type("sEdit4", QStringLiteral("tajna"));
    QCOMPARE(ui.window->serverPassword()->password(), QStringLiteral("tajna"));
    // The password lives in memory only: set_1 of row 6, the cell that held the password in the
    // clear, stays empty.
    QCOMPARE(ui.window->database()->SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"),
                                             QStringLiteral("6"), 0),
             QString());
}

void TestSettingsPage::clearTextPasswordMovesToTheStore() {
    QTemporaryDir dir;
    prepareWorkspace(dir);
    // At start-up a password found in the clear is shown in the field, moved into the store and
    // cleared from its cell.
    writeCell(dir, settingCells::ServerPassword, QStringLiteral("в открытую"));
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    QCOMPARE(ui.find<QLineEdit>("sEdit4")->text(), QStringLiteral("в открытую"));
    QCOMPARE(store.secrets.values(), QStringList{QStringLiteral("в открытую")});
    QCOMPARE(ui.window->database()->SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"),
                                             QStringLiteral("6"), 0),
             QString());
}

// A workspace that cannot be opened leaves the settings tab usable and the page empty.
void TestSettingsPage::settingsTabWithoutAWorkspace() {
    QTemporaryDir dir;
    // A plain file named r_data is what keeps the workspace from opening here; the window ends up
    // without a database.
    QFile blocker(dir.filePath(QStringLiteral("r_data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FakeCredentialStore store;
    // Built directly, not through WindowDriver, from the directory, a lock file path and the
    // store.
    MainWindow window(
        StartupOptions{dir.path(), dir.filePath(QStringLiteral("guard.lock")), &store});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.database() == nullptr);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QTest::mouseClick(window.tabStrip()->button(Mode::Settings), Qt::LeftButton);
    // Without a database the Settings tab creates no page and raises no question.
    QVERIFY(window.settingsPage() == nullptr);
    QVERIFY(!window.overlay()->questionBox()->isVisible());
}

// Widgets need a QApplication, which QTEST_MAIN provides.
QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
