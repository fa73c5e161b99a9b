/*
 * Tests the notes panel and the server features of the main window against a FakeSchoolServer on
 * the local machine. ServerWindow builds a workspace, writes the server host, port, login, school
 * name and use-server switch into the Setting table, and gives the fake password store the server
 * password. Only then does it start the window through WindowDriver, so start-up already sees the
 * settings. The tests wait with QTRY macros up to Patience milliseconds for the exchange to
 * finish, then check the note bubbles, the status label, the requests the server logged and the
 * messages shown. Further cases cover publishing, deleting with a question, a silent or closed
 * server, link handling, a late password, a date change and a plain-text server answer.
 */
#include "app/GridWindow.h"
#include "app/panels/NoteBubble.h"
#include "app/panels/NotesPanel.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/NoteBox.h"
#include "app/widgets/NoteCloseButton.h"
#include "app/widgets/ToolButton.h"
#include "db/SettingCells.h"
#include "server/NotesList.h"
#include "server/ServerConversation.h"
#include "support/FakeSchoolServer.h"
#include "timetable/Weekdays.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QTcpServer>
#include <QToolButton>

using namespace kranvel;
using namespace kranvel::test;

// Receives the addresses the program asks the browser to open.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open(), in arrival order.
    QList<QUrl> urls;
public Q_SLOTS:
    // Its name must match the member "open" given to QDesktopServices::setUrlHandler, which calls
    // it by name.
    void open(const QUrl &url) { urls << url; }
};

class TestNotesPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notesOfTodayAtStartup();
    void tickingTheServerShowsTheNotes();
    void publishAndWithdraw();
    void deleteANote();
    void serverNotThere_data();
    void serverNotThere();
    void linksOpenOnlyInTheBrowser();
    void timetableTabWithoutAFileSaysEmpty();
    void signInWaitsForThePassword();
    void changingTheDateShowsItsNotes();
    void serverMessageIsPlainText();
};

namespace {

// The vertical-tab character, which the expected publish, withdraw and delete requests put between
// their fields and which the hand-written short note record uses.
const QChar V(0x0B);

// The three-class school of GridWindow, signed up at the fake server, and the main window
// started on it. The notes of today: mark-up and a link, mark-up the panel must not run, a
// record short of fields; one note of another day.
class ServerWindow {
public:
    // The settings are written before the WindowDriver is created, so the window reads them at
    // start-up; reachable false points the port at one where nothing listens, and the Hold store
    // keeps the password read pending.
    explicit ServerWindow(
        bool useServer,
        FakeSchoolServer::Conversation conversation = FakeSchoolServer::Conversation::Normal,
        bool reachable = true,
        FakeCredentialStore::Behaviour passwordStore = FakeCredentialStore::Behaviour::Answer) {
        server.start();
        server.conversation = conversation;
        const QString today = DateShort(QDate::currentDate());
        // Three records come from noteRecord; the fourth is written by hand with only a date and a
        // time, and is the record short of fields. The note dated tomorrow only shows once the
        // date is changed.
        server.notesFile =
            FakeSchoolServer::noteRecord({today, "08:15", "iv", "1", "Иванова М.П.", "завуч",
                                          "*Педсовет* в 15:00<br>см. www.school.example",
                                          "#FF2E7D32"}) +
            FakeSchoolServer::noteRecord({today, "09:40", "pt", "2", "Петров С.А.", "учитель",
                                          "<script>alert(1)</script><img src=x>", "#FFC00000"}) +
            FakeSchoolServer::noteRecord({DateShort(QDate::currentDate().addDays(1)), "10:00", "pt",
                                          "2", "Петров С.А.", "учитель", "Завтра", "#FF000000"}) +
            today + V + QStringLiteral("11:00\r\n");

        GridWindow::writeSchool(dir.path());
        QString path;
        QString error;
        Workspace::prepare(dir.path(), &path, &error);
        {
            // The Database object lives only in this block, so it is gone before the window opens
            // the same file.
            Database db(path);
            const auto write = [&db](SettingCell cell, const QString &value) {
                db.ZapisDan(QStringLiteral("Setting"), QLatin1String(cell.column), value,
                            QString::number(cell.row));
            };
            write(settingCells::ServerHost, QStringLiteral("127.0.0.1"));
            write(settingCells::ServerPort,
                  QString::number(reachable ? server.port() : closedPort()));
            write(settingCells::ServerLogin, server.login);
            write(settingCells::Organizac, QStringLiteral("Гимназия №5"));
            write(settingCells::UseServer, useServer ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // The password is stored with the database path as its key.
        store.secrets.insert(path, server.password);
        store.behaviour = passwordStore;
        ui = std::make_unique<WindowDriver>(dir, store);
        // Shortens the panel's delete wait to 50 so deleteANote finishes quickly.
        window().notes()->setDeleteWait(50);
    }

    // Binding to port 0 makes the system pick a free port; the server closes when free goes out of
    // scope on return, so nothing listens on the port given back.
    static quint16 closedPort() {
        QTcpServer free;
        free.listen(QHostAddress::LocalHost, 0);
        return free.serverPort();
    }

    MainWindow &window() const { return *ui->window; }
    NotesPanel *panel() const { return ui->find<NotesPanel>("sGroupBox9"); }
    QList<NoteBubble *> bubbles() const { return panel()->bubbles(); }
    QString status() const {
        QLabel *label = ui->find<QLabel>("Lab_zamet");
        // A hidden label counts as no status, so tests compare with an empty string.
        return label->isHidden() ? QString() : label->text();
    }
    void openToolPanel() const { ui->click("LabPanInstr"); }

    // Answers the next question once it is shown, noting its text in asked.
    void answerNext(bool yes) {
        // Polls every 10 ms because the question box shows only after the click that asks it; the
        // timer is parented to the window, stops and deletes itself after answering once, so each
        // call answers one question.
        auto *poll = new QTimer(ui->window.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, yes] {
            if (!ui->find("Rct_soobDlg")->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            asked << ui->find<QLabel>("LabelSoob1")->text();
            ui->click(yes ? "ButtonSoob1" : "ButtonSoob2");
        });
        poll->start(10);
    }

    FakeSchoolServer server;
    QTemporaryDir dir;
    FakeCredentialStore store;
    std::unique_ptr<WindowDriver> ui;
    QStringList asked;
};

// Milliseconds given to each QTRY wait for a server exchange.
constexpr int Patience = 10000;

} // namespace

void TestNotesPanel::notesOfTodayAtStartup() {
    ServerWindow w(true);
    // Three bubbles: the two full notes of today and the short record; the note dated tomorrow is
    // left out.
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 3, Patience);
    QCOMPARE(w.status(), QString());
    w.openToolPanel();
    QVERIFY(w.panel()->isVisible());

    const NoteBubble *first = w.bubbles().at(0);
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label12"))->text(),
             DateShort(QDate::currentDate()));
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label66"))->text(),
             QStringLiteral("08:15"));
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label64"))->text(),
             QStringLiteral("Иванова М.П."));
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label68"))->text(),
             QStringLiteral("завуч"));
    // Text between asterisks becomes bold, and the bare web address becomes an https link, white,
    // underlined and bold.
    QCOMPARE(
        first->text()->text(),
        QStringLiteral("<b>Педсовет</b> в 15:00<br>см. <b><a href=\"https://www.school.example\" "
                       "style=\"color:#ffffff; text-decoration:underline;\">"
                       "www.school.example</a></b>"));
    QCOMPARE(first->box()->color(), Argb(0xFF2E7D32));
    QVERIFY(first->closeButton()->isVisible());

    // Mark-up of the note that is not ours is shown as text.
    const QString second = w.bubbles().at(1)->text()->text();
    // The tags of the second note are escaped, so the rich-text label shows them as characters and
    // runs nothing.
    QCOMPARE(second, QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;&lt;img src=x&gt;"));
    QCOMPARE(w.bubbles().at(1)->text()->textFormat(), Qt::RichText);

    // A record short of fields shows with empty fields and the default colour.
    const NoteBubble *third = w.bubbles().at(2);
    QCOMPARE(third->findChild<QLabel *>(QStringLiteral("Label66"))->text(),
             QStringLiteral("11:00"));
    QCOMPARE(third->text()->text(), QString());
    QCOMPARE(third->box()->color(), Zametka::DefaultColor);

    // Exactly two requests: the sign-in "conec" and the notes request "zameV", each carrying the
    // login and the password split by ';'.
    QCOMPARE(w.server.requests, QStringList({QStringLiteral("conecDispzavuch;секрет1"),
                                             QStringLiteral("zameVDispzavuch;секрет1;")}));
    // The exchange must end after these two requests.
    QTRY_VERIFY(!w.window().server()->isBusy());
}

// "Использовать сервер" off sends nothing; ticking it signs in and shows the notes.
void TestNotesPanel::tickingTheServerShowsTheNotes() {
    ServerWindow w(false);
    w.openToolPanel();
    QVERIFY(!w.panel()->isVisible());
    // With the server off, publishing only shows the settings message and makes no connection.
    w.ui->click("img_SB13");
    QCOMPARE(w.ui->message(), QStringLiteral("Для использования этой функции необходимо указать "
                                             "данные сервера в Настройках программы"));
    w.ui->closeMessage();
    QVERIFY(!w.window().server()->isBusy());
    QCOMPARE(w.server.connections, 0);

    w.ui->openTab(Mode::Settings);
    // Ticking the use-server box starts the sign-in at once.
    w.ui->click("sCheckBox1");
    QVERIFY(w.window().server()->isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 3, Patience);
    w.ui->openTab(Mode::Timetable);
    QVERIFY(w.panel()->isVisible());

    // Unticking closes the connection at once and hides the panel.
    w.ui->openTab(Mode::Settings);
    // A silent server keeps the new connection busy, so the untick below is seen to end a live
    // exchange at once.
    w.server.conversation = FakeSchoolServer::Conversation::Silent;
    w.window().server()->ServerConekt();
    QVERIFY(w.window().server()->isBusy());
    w.ui->click("sCheckBox1");
    QVERIFY(!w.window().server()->isBusy());
    w.ui->openTab(Mode::Timetable);
    QVERIFY(!w.panel()->isVisible());
}

void TestNotesPanel::publishAndWithdraw() {
    ServerWindow w(true);
    // Waits once for the start-up exchange and again after opening the tool panel, then clears the
    // log so only the publish request is counted.
    QTRY_VERIFY_WITH_TIMEOUT(!w.window().server()->isBusy(), Patience);
    w.openToolPanel();
    QTRY_VERIFY_WITH_TIMEOUT(!w.window().server()->isBusy(), Patience);
    w.server.requests.clear();

    w.ui->click("img_SB13");
    QTRY_COMPARE_WITH_TIMEOUT(w.ui->message(), QStringLiteral("Расписание опубликовано"), Patience);
    const QString today = DateShort(QDate::currentDate());
    QCOMPARE(w.server.requests.size(), 1);
    // The publish request joins login, password and school name with V, then adds the date and the
    // class names, each ended by '$', separated by ';'.
    QVERIFY(w.server.requests.first().startsWith(
        QStringLiteral("publlDispzavuch") + V + QStringLiteral("секрет1") + V +
        QStringLiteral("Гимназия №5;") + today + QStringLiteral(";5а$5б$6а$||")));
    QCOMPARE(w.server.published.value(today).count(QLatin1Char('|')), 2 + 6);
    w.ui->closeMessage();

    w.ui->click("img_SB14");
    QTRY_COMPARE_WITH_TIMEOUT(w.ui->message(), QStringLiteral("Публикация отменена"), Patience);
    // Withdrawing leaves the fake server with nothing published, and the last request carries
    // today's date.
    QVERIFY(w.server.published.isEmpty());
    QCOMPARE(w.server.requests.last(),
             QStringLiteral("pubdeDispzavuch") + V + QStringLiteral("секрет1") + V + today);
}

void TestNotesPanel::deleteANote() {
    ServerWindow w(true);
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 3, Patience);
    w.openToolPanel();
    QTRY_VERIFY_WITH_TIMEOUT(!w.window().server()->isBusy() && w.bubbles().size() == 3, Patience);
    const QString key = w.bubbles().first()->key();
    const int connections = w.server.connections;

    // The poll is armed before the click because the question shows as a result of it; answering
    // "Нет" keeps all bubbles and opens no new connection.
    w.answerNext(false);
    QTest::mouseClick(w.bubbles().first()->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(w.asked, QStringList{QStringLiteral("Удалить запись?")});
    QCOMPARE(w.bubbles().size(), 3);
    QCOMPARE(w.server.connections, connections);

    // "Да" sends the delete request with the first bubble's key and drops that bubble.
    w.answerNext(true);
    QTest::mouseClick(w.bubbles().first()->closeButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(w.ui->message(), QStringLiteral("Запись удалена"), Patience);
    w.ui->closeMessage();
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 2, Patience);
    QVERIFY(w.server.requests.contains(QStringLiteral("zameDDispzavuch") + V +
                                       QStringLiteral("секрет1") + V + key));
    QVERIFY(w.ui->find("Image22")->isEnabled());
    for (const NoteBubble *bubble : w.bubbles())
        QVERIFY(bubble->key() != key);
}

void TestNotesPanel::serverNotThere_data() {
    QTest::addColumn<bool>("reachable");
    QTest::newRow("unreachable") << false;
    QTest::newRow("accepts and never answers") << true;
}

// The window goes on while the server is silent; the panel and the publish button then say
// that the server is not there.
void TestNotesPanel::serverNotThere() {
    // One row points at a closed port, the other at a server that accepts and never answers; the
    // 300 answer timeout ends the silent case quickly.
    QFETCH(bool, reachable);
    ServerWindow w(true, FakeSchoolServer::Conversation::Silent, reachable);
    w.window().server()->setAnswerTimeout(300);
    QTRY_COMPARE_WITH_TIMEOUT(w.status(), QStringLiteral("Сервер недоступен\nПопробуйте позже."),
                              Patience);
    w.openToolPanel();
    w.ui->click("img_SB13");
    // The publish click shows nothing at once; the message arrives only when the attempt fails.
    QCOMPARE(w.ui->message(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(w.ui->message(), QStringLiteral("Сервер временно недоступен"),
                              Patience);
}

void TestNotesPanel::linksOpenOnlyInTheBrowser() {
    ServerWindow w(true);
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 3, Patience);
    LinkCatcher catcher;
    // Handlers for all four schemes send every open request to the catcher, so nothing really
    // opens; only the http and https links may reach it.
    const QStringList schemes = {"http", "https", "file", "javascript"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    QLabel *text = w.bubbles().first()->text();
    for (const char *link : {"https://www.school.example", "file:///etc/passwd",
                             "javascript:alert(1)", "http://a.ru/x"})
        Q_EMIT text->linkActivated(QLatin1String(link));
    // The handlers are removed before comparing, since QCOMPARE returns from the test on a
    // mismatch and would skip this.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("https://www.school.example")),
                                        QUrl(QStringLiteral("http://a.ru/x"))}));
}

void TestNotesPanel::timetableTabWithoutAFileSaysEmpty() {
    ServerWindow w(false);
    // With the server off the status starts empty; leaving the timetable tab and coming back with
    // no file shows "Пусто".
    QCOMPARE(w.status(), QString());
    w.ui->openTab(Mode::Load);
    w.ui->openTab(Mode::Timetable);
    QCOMPARE(w.status(), QStringLiteral("Пусто"));
}

// The password store answers after start-up: the sign-in waits for the password.
void TestNotesPanel::signInWaitsForThePassword() {
    ServerWindow w(true, FakeSchoolServer::Conversation::Normal, true,
                   FakeCredentialStore::Behaviour::Hold);
    // Hold keeps the store's answer pending, so no sign-in starts until the held read is answered.
    QVERIFY(!w.window().server()->isBusy());
    QCOMPARE(w.store.heldReads.size(), 1);
    // Answering the held read with Ok and the password starts the sign-in at once.
    w.store.heldReads.takeFirst()(CredentialStore::Result::Ok, w.server.password);
    QVERIFY(w.window().server()->isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 3, Patience);
}

void TestNotesPanel::changingTheDateShowsItsNotes() {
    ServerWindow w(true);
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 3, Patience);
    QTRY_VERIFY_WITH_TIMEOUT(!w.window().server()->isBusy(), Patience);
    // Closing the picker on tomorrow signs in again, so two sign-in requests are logged, and only
    // tomorrow's note shows.
    Q_EMIT w.ui->find<DatePicker>("sDateTimePicker3")
        ->pickerClosed(QDate::currentDate().addDays(1));
    QTRY_COMPARE_WITH_TIMEOUT(w.bubbles().size(), 1, Patience);
    QCOMPARE(w.bubbles().first()->text()->text(), QStringLiteral("Завтра"));
    QCOMPARE(w.server.requests.count(QStringLiteral("conecDispzavuch;секрет1")), 2);

    // Two days ahead has no notes: the bubbles go and the status says "Пусто".
    Q_EMIT w.ui->find<DatePicker>("sDateTimePicker3")
        ->pickerClosed(QDate::currentDate().addDays(2));
    QTRY_COMPARE_WITH_TIMEOUT(w.status(), QStringLiteral("Пусто"), Patience);
    QVERIFY(w.bubbles().isEmpty());
}

// What the server says is shown as it is, never as mark-up.
void TestNotesPanel::serverMessageIsPlainText() {
    ServerWindow w(true, FakeSchoolServer::Conversation::Canned);
    // The canned answer starts with "soobs"; the rest is shown as the message, and the plain-text
    // label shows the tags as written.
    w.server.cannedAnswer = "soobs<b>Готово</b><img src=x>";
    QTRY_COMPARE_WITH_TIMEOUT(w.ui->message(), QStringLiteral("<b>Готово</b><img src=x>"),
                              Patience);
    QCOMPARE(w.ui->find<QLabel>("Label10")->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestNotesPanel)
#include "tst_notespanel.moc"
