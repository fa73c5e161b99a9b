/*
 * Tests ServerConversation and NotesList against a FakeSchoolServer listening on localhost. Each
 * test builds a Talk, which starts the fake server, fills the ServerAccount that the conversation
 * reads through a lambda, and seeds three note records. ServerConekt, img_SB13Click and
 * img_SB14Click start a conversation and return at once. The tests then wait with the QTRY macros,
 * for at most Patience milliseconds, and check the lines the fake server recorded, the messages
 * and questions collected by ScriptedPrompts, and the status of the notes panel. Data-driven tests
 * pass the fake server's behaviour as an int column and cast it back to
 * FakeSchoolServer::Conversation.
 */
#include "model/Session.h"
#include "server/NotesList.h"
#include "server/Publishing.h"
#include "server/ServerConversation.h"
#include "server/ServerRequests.h"
#include "support/FakeSchoolServer.h"
#include "support/ScriptedPrompts.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

// QTest runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestServerConversation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signInThenNotes_data();
    void signInThenNotes();
    void signInEndedByTheServer_data();
    void signInEndedByTheServer();
    void serverNotThere_data();
    void serverNotThere();
    void publishSendsTheDay();
    void withdraw();
    void deleteNote();
    void deleteNoteDeclined();
    void serverNotInUse();
    void settingsMissing();
    void notesFileUnreachable();
    void portWithLettersIsPortZero();
    void notesFileAddress_data();
    void notesFileAddress();
    void endsWhenTheNotesAreLoading();
    void randomAnswers();
};

namespace {

// Separator placed between the fields of the publish, withdraw and delete requests and of note
// keys; the sign-in and notes query lines use ';' instead.
const QChar V(0x0B);
// The notes list receives this date as its current day, and publications are sent for it; DayText
// is the same date as it appears in request lines and note records.
const QDate Day(2026, 3, 2);
const QString DayText = QStringLiteral("02.03.2026");

// A conversation with the fake server, its notes list and the prompts they report to.
struct Talk {
    // Two records are dated DayText and one the day after; signInThenNotes expects only the two of
    // DayText, so the third checks that the list keeps to the day its lambda returns.
    Talk() {
        // The server must be listening before its port is copied, because QTcpServer::serverPort
        // gives 0 while not listening.
        server.start();
        account.host = QStringLiteral("127.0.0.1");
        account.port = QString::number(server.port());
        account.login = server.login;
        account.password = server.password;
        account.organizac = QStringLiteral("Гимназия №5");
        // serverNotInUse turns this off to check that nothing is sent.
        account.useServer = true;
        server.notesFile = FakeSchoolServer::noteRecord({DayText, "08:00", "iv", "1", "Иванова",
                                                         "завуч", "*Первая*", "#FF112233"}) +
                           FakeSchoolServer::noteRecord({"03.03.2026", "09:00", "pt", "2", "Петров",
                                                         "учитель", "Завтра", ""}) +
                           FakeSchoolServer::noteRecord({DayText, "10:00", "pt", "2", "Петров",
                                                         "учитель", "Вторая", "#FF445566"});
    }

    // A conversation counts as closed once it is no longer busy; most tests wait for this before
    // checking anything.
    bool closed() const { return !conversation.isBusy(); }

    FakeSchoolServer server;
    ScriptedPrompts prompts;
    ServerAccount account;
    // Members are built in declaration order, so the prompts and account exist before the
    // conversation takes them, and the conversation exists before the notes list. The account is
    // read through a lambda on each use, so a test may change t.account after construction and
    // still be seen.
    ServerConversation conversation{prompts, [this] { return account; }};
    NotesList notes{conversation, prompts, [] { return Day; }};
};

// Upper bound, in milliseconds, for every QTRY wait in this file.
constexpr int Patience = 10000;

// Gives a port that was free a moment ago; the listener is destroyed on return, so nothing listens
// there when the conversation tries to connect.
quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Two classes and six lesson rows; the second shift (class 2) starts after two rows.
Session secondShiftDay() {
    Session s;
    s.targetDate = Day;
    s.grid.resize(6, 2);
    s.grid.setHeader(1, QStringLiteral("5а"));
    s.grid.setHeader(2, QStringLiteral("9б"));
    // Fills one cell; empty room or teacher strings are kept, so they show up as empty fields in
    // the payload.
    const auto put = [&s](int row, int column, const char *lesson, const char *room,
                          const char *teacher) {
        GridCell &cell = s.grid.cell(row, column);
        cell.lesson = QString::fromUtf8(lesson);
        cell.room = QString::fromUtf8(room);
        cell.teacher = QString::fromUtf8(teacher);
    };
    put(1, 1, "Физика", "31", "Иванов И.И.");
    put(2, 1, "Химия", "", "Петрова А.А., Сидоров");
    put(3, 2, "Алгебра", "12", "Кузнецова");
    put(4, 2, "История", "14", "");
    // Row 5 lies past the published row count of 4, so publishSendsTheDay expects it to be absent.
    put(5, 1, "Музыка", "1", "Орлова");
    s.settings.secondShift = true;
    s.vt_sm_x = 1;
    s.vt_sm_y = 2;
    s.cbox12 = 6;
    s.cbox22 = 2;
    return s;
}

// Joins the message text of each note with '|', so one comparison checks both the contents and the
// order of the list.
QString noteTexts(const QList<Zametka> &notes) {
    QStringList texts;
    for (const Zametka &note : notes)
        texts << note.soobsen;
    return texts.join(QLatin1Char('|'));
}

} // namespace

void TestServerConversation::signInThenNotes_data() {
    QTest::addColumn<int>("behaviour");
    QTest::newRow("answers at once") << int(FakeSchoolServer::Conversation::Normal);
    QTest::newRow("answers late") << int(FakeSchoolServer::Conversation::Late);
    QTest::newRow("answers split across polls") << int(FakeSchoolServer::Conversation::Split);
    // In Joined mode the sign-in answer and "zameV" arrive in one read, so the conversation may
    // never send its own notes query.
    QTest::newRow("conec and zameV in one read") << int(FakeSchoolServer::Conversation::Joined);
}

// A full sign-in under each timing: the notes of the day arrive over HTTP with the access details
// given in the sign-in answer, and no message is shown.
void TestServerConversation::signInThenNotes() {
    QFETCH(int, behaviour);
    Talk t;
    t.server.conversation = FakeSchoolServer::Conversation(behaviour);
    t.conversation.ServerConekt();
    // The status is already Updating before any answer arrives, which shows that ServerConekt does
    // not block.
    QCOMPARE(t.notes.status(), NotesStatus::Updating);
    QVERIFY(t.conversation.isBusy());

    QTRY_COMPARE_WITH_TIMEOUT(noteTexts(t.notes.notes()), QStringLiteral("*Первая*|Вторая"),
                              Patience);
    QCOMPARE(t.notes.status(), NotesStatus::Hidden);
    QVERIFY(t.closed());
    QVERIFY(!t.conversation.isPolling());
    QCOMPARE(t.server.requests.first(), QStringLiteral("conecDispzavuch;секрет1"));
    // In Joined mode the request list can differ, so only the first line is checked above.
    if (behaviour != int(FakeSchoolServer::Conversation::Joined))
        QCOMPARE(t.server.requests,
                 QStringList({"conecDispzavuch;секрет1", "zameVDispzavuch;секрет1;"}));
    // Request lines go out as UTF-8 and end in CRLF.
    QVERIFY(t.server.received.startsWith(QStringLiteral("conecDispzavuch;секрет1\r\n").toUtf8()));
    // These come from the $-separated sign-in answer
    // "conec0$<port>$2$3$4$5$6$7$<login>$<password>$10$": field 1 is the HTTP port, and fields 8
    // and 9 are the login and password.
    QCOMPARE(t.conversation.httpAccess().port, QString::number(t.server.httpPort()));
    QCOMPARE(t.conversation.httpAccess().login, t.server.httpLogin);
    QCOMPARE(t.conversation.httpAccess().password, t.server.httpPassword);
    // The notes file is fetched exactly once per sign-in.
    QCOMPARE(t.server.httpRequests.size(), 1);
    QVERIFY(t.prompts.messages.isEmpty());
}

// cannedAnswer is used only in Canned mode. Error mode answers "error", and NotUtf8 sends a fixed
// byte sequence after "soobs". The error column says whether the message shown must be of kind
// Error.
void TestServerConversation::signInEndedByTheServer_data() {
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error");

    QTest::newRow("error") << int(FakeSchoolServer::Conversation::Error) << QByteArray()
                           << "У вас нет прав доступа к серверу расписания" << true;
    QTest::newRow("a message") << int(FakeSchoolServer::Conversation::Canned)
                               << QByteArray("soobsСервер на обслуживании")
                               << "Сервер на обслуживании" << false;
    QTest::newRow("bytes that are no UTF-8") << int(FakeSchoolServer::Conversation::NotUtf8)
                                             << QByteArray() << "\uFFFD\uFFFD\uFFFD( " << false;
}

// The sign-in answered with "error" or "soobs": the answer is shown, no notes are loaded
// and the panel keeps "Обновление ...".
void TestServerConversation::signInEndedByTheServer() {
    QFETCH(int, behaviour);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    QFETCH(bool, error);
    Talk t;
    t.server.conversation = FakeSchoolServer::Conversation(behaviour);
    t.server.cannedAnswer = answer;
    t.conversation.ServerConekt();
    // Only the first part of the message is compared, since the text shown may carry more than the
    // server's words.
    QTRY_VERIFY_WITH_TIMEOUT(t.closed(), Patience);
    QCOMPARE(t.prompts.messages.size(), 1);
    QVERIFY(t.prompts.lastMessage().startsWith(message));
    QCOMPARE(t.prompts.messages.first().kind == MessageKind::Error, error);
    // After an ended sign-in the panel stays at Updating and does not switch to Unreachable.
    QCOMPARE(t.notes.status(), NotesStatus::Updating);
    // Neither an HTTP fetch nor a notes query follows an ended sign-in, so the server holds the
    // single sign-in line.
    QVERIFY(t.server.httpRequests.isEmpty());
    QCOMPARE(t.server.requests.size(), 1);
}

// The Canned row answers with the cannedAnswer that serverNotThere sets, and the unreachable row
// points the account at closedPort().
void TestServerConversation::serverNotThere_data() {
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("unreachable") << int(FakeSchoolServer::Conversation::Normal) << false;
    QTest::newRow("accepts and never answers")
        << int(FakeSchoolServer::Conversation::Silent) << true;
    QTest::newRow("closes at once") << int(FakeSchoolServer::Conversation::CloseAtOnce) << true;
    QTest::newRow("answers what nobody understands")
        << int(FakeSchoolServer::Conversation::Canned) << true;
}

// A server that cannot be reached or gives no answer: the call returns at once, the notes
// panel says so, and a publication is told "Сервер временно недоступен" after the time-out.
void TestServerConversation::serverNotThere() {
    QFETCH(int, behaviour);
    QFETCH(bool, reachable);
    Talk t;
    t.server.conversation = FakeSchoolServer::Conversation(behaviour);
    t.server.cannedAnswer = "error\r\n";
    // A short answer timeout keeps the Silent row from waiting long.
    t.conversation.setAnswerTimeout(400);
    if (!reachable)
        t.account.port = QString::number(closedPort());

    t.conversation.ServerConekt();
    QCOMPARE(t.notes.status(), NotesStatus::Updating);
    QTRY_COMPARE_WITH_TIMEOUT(t.notes.status(), NotesStatus::Unreachable, Patience);
    QVERIFY(t.closed());
    // A failed sign-in only changes the panel status and shows no message.
    QVERIFY(t.prompts.messages.isEmpty());

    // A publication on the same dead server returns at once with no message; the error comes
    // later, after the connection fails or the time-out passes.
    img_SB13Click(secondShiftDay(), t.conversation, t.prompts);
    QVERIFY(t.prompts.messages.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(t.prompts.messageTexts(),
                              QStringList{QStringLiteral("Сервер временно недоступен")}, Patience);
    QCOMPARE(t.prompts.messages.first().kind, MessageKind::Error);
    QVERIFY(t.closed());
}

// The second shift on: rows 1..vt_sm_y + CBox22 are sent, not the later first-shift row;
// empty cells still give "$$$".
void TestServerConversation::publishSendsTheDay() {
    // Publishing with the second shift on sends one line built from the Day session and shows an
    // Info message.
    Talk t;
    const Session day = secondShiftDay();
    img_SB13Click(day, t.conversation, t.prompts);
    QTRY_VERIFY_WITH_TIMEOUT(t.closed(), Patience);

    // The header cells come first, then "||", then one segment per row with "lesson$room$teacher$"
    // for each column, ended by '|'. For example, row 2 has Химия with no room in column 1 and
    // nothing in column 2, which gives "Химия$$Петрова А.А., Сидоров$" followed by "$$$|".
    const QString payload = QStringLiteral("5а$9б$||"
                                           "Физика$31$Иванов И.И.$$$$|"
                                           "Химия$$Петрова А.А., Сидоров$$$$|"
                                           "$$$Алгебра$12$Кузнецова$|"
                                           "$$$История$14$$|");
    // The publish line is "publlDisp", then login, V, password, V, and then the organization, date
    // and payload separated by ';'.
    QCOMPARE(t.server.requests,
             QStringList{QStringLiteral("publlDispzavuch") + V + QStringLiteral("секрет1") + V +
                         QStringLiteral("Гимназия №5;02.03.2026;") + payload});
    // The fake server stores the payload under the date taken from the line.
    QCOMPARE(t.server.published.value(DayText), payload);
    QCOMPARE(t.prompts.messageTexts(), QStringList{QStringLiteral("Расписание опубликовано")});
    QCOMPARE(t.prompts.messages.first().kind, MessageKind::Info);
}

// Withdrawing sends the date after login and password and removes the stored publication for that
// date.
void TestServerConversation::withdraw() {
    Talk t;
    t.server.published.insert(DayText, QStringLiteral("x"));
    img_SB14Click(secondShiftDay(), t.conversation, t.prompts);
    QTRY_VERIFY_WITH_TIMEOUT(t.closed(), Patience);
    QCOMPARE(t.server.requests, QStringList{QStringLiteral("pubdeDispzavuch") + V +
                                            QStringLiteral("секрет1") + V + DayText});
    QVERIFY(t.server.published.isEmpty());
    QCOMPARE(t.prompts.messageTexts(), QStringList{QStringLiteral("Публикация отменена")});
}

void TestServerConversation::deleteNote() {
    Talk t;
    t.notes.setDeleteWait(50);
    t.conversation.ServerConekt();
    QTRY_COMPARE_WITH_TIMEOUT(t.notes.notes().size(), 2, Patience);
    // A key is the first five fields of a record, each followed by V. Because records end every
    // field with V, the fake server can delete by prefix match.
    const QString key = t.notes.notes().first().key();
    QCOMPARE(key, DayText + V + "08:00" + V + "iv" + V + "1" + V + "Иванова" + V);

    // Queues a yes for the next question, which is the confirmation asked by ZametkaClose.
    t.prompts.answer({true});
    t.notes.ZametkaClose(key);
    QCOMPARE(t.prompts.questions, QStringList{QStringLiteral("Удалить запись?")});
    // Right after the confirmation the list is emptied and refresh is disabled, before the server
    // has answered.
    QVERIFY(t.notes.notes().isEmpty());
    QCOMPARE(t.notes.status(), NotesStatus::Updating);
    QVERIFY(!t.notes.refreshEnabled());

    // Refresh comes back once the delete round trip ends, and the reload then holds only the
    // remaining note of the day.
    QTRY_VERIFY_WITH_TIMEOUT(t.notes.refreshEnabled(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(noteTexts(t.notes.notes()), QStringLiteral("Вторая"), Patience);
    QVERIFY(t.server.requests.contains(QStringLiteral("zameDDispzavuch") + V +
                                       QStringLiteral("секрет1") + V + key));
    QCOMPARE(t.prompts.messageTexts(), QStringList{QStringLiteral("Запись удалена")});
}

// Declining the confirmation sends nothing, opens no connection and leaves refresh enabled.
void TestServerConversation::deleteNoteDeclined() {
    Talk t;
    t.prompts.answer({false});
    t.notes.ZametkaClose(QStringLiteral("k"));
    QVERIFY(t.closed());
    QCOMPARE(t.server.connections, 0);
    QVERIFY(t.notes.refreshEnabled());
}

// "Использовать сервер" off: nothing is sent, and the buttons say where to set it up.
void TestServerConversation::serverNotInUse() {
    Talk t;
    t.account.useServer = false;
    t.conversation.ServerConekt();
    t.notes.Image22Click();
    t.conversation.SoobsenPubl(QStringLiteral("publlDisp"));
    QVERIFY(t.closed());
    QCOMPARE(t.notes.status(), NotesStatus::Hidden);
    img_SB13Click(secondShiftDay(), t.conversation, t.prompts);
    img_SB14Click(secondShiftDay(), t.conversation, t.prompts);
    const QString setUp = QStringLiteral("Для использования этой функции необходимо указать "
                                         "данные сервера в Настройках программы");
    QCOMPARE(t.prompts.messageTexts(), QStringList({setUp, setUp}));
    QVERIFY(t.closed());
    QCOMPARE(t.server.connections, 0);
}

// A cleared password makes the account incomplete. Sign-in then does nothing, and publishing shows
// a message different from the one for useServer off.
void TestServerConversation::settingsMissing() {
    Talk t;
    t.account.password.clear();
    t.conversation.ServerConekt();
    QVERIFY(t.closed());
    QCOMPARE(t.notes.status(), NotesStatus::Hidden);
    img_SB13Click(secondShiftDay(), t.conversation, t.prompts);
    QCOMPARE(t.prompts.messageTexts(),
             QStringList{QStringLiteral("Вы не указали настройки сервера")});
    QVERIFY(t.closed());
    QCOMPARE(t.server.connections, 0);
}

// Signed in, but the notes file cannot be fetched: the panel says the server is unreachable.
void TestServerConversation::notesFileUnreachable() {
    Talk t;
    t.server.http = FakeSchoolServer::Http::CloseAtOnce;
    t.conversation.ServerConekt();
    QTRY_COMPARE_WITH_TIMEOUT(t.notes.status(), NotesStatus::Unreachable, Patience);
    QVERIFY(t.notes.notes().isEmpty());

    t.server.http = FakeSchoolServer::Http::Normal;
    t.server.notesFile = QStringLiteral("\n");
    t.notes.Image22Click();
    QTRY_COMPARE_WITH_TIMEOUT(t.notes.status(), NotesStatus::Empty, Patience);
}

// Letters in the port give port number 0 while the account still counts as complete, so
// withdrawing does try to connect. It fails without reaching the fake server and reports that the
// server is unavailable.
void TestServerConversation::portWithLettersIsPortZero() {
    Talk t;
    t.account.port = QStringLiteral("порт");
    img_SB14Click(secondShiftDay(), t.conversation, t.prompts);
    QTRY_COMPARE_WITH_TIMEOUT(t.prompts.messageTexts(),
                              QStringList{QStringLiteral("Сервер временно недоступен")}, Patience);
    QCOMPARE(t.server.connections, 0);
}

// The address of the notes file is made of parts; the port handed over by the server can
// only be a port.
void TestServerConversation::notesFileAddress_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("url");
    QTest::newRow("address") << "10.0.0.5"
                             << "8080"
                             << "http://10.0.0.5:8080/zametki/data.ini";
    QTest::newRow("host name") << "school.local"
                               << "80"
                               << "http://school.local:80/zametki/data.ini";
    QTest::newRow("port with a host after it") << "10.0.0.5"
                                               << "80@evil.example"
                                               << "";
    QTest::newRow("port with a path") << "10.0.0.5"
                                      << "80/other"
                                      << "";
    QTest::newRow("no port") << "10.0.0.5"
                             << ""
                             << "";
    QTest::newRow("port 0") << "10.0.0.5"
                            << "0"
                            << "";
    QTest::newRow("port too large") << "10.0.0.5"
                                    << "65536"
                                    << "";
    QTest::newRow("host with a path") << "10.0.0.5/x"
                                      << "80"
                                      << "";
    QTest::newRow("no host") << ""
                             << "80"
                             << "";
}

void TestServerConversation::notesFileAddress() {
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, url);
    const QUrl made = NotesList::notesFileUrl(host, port);
    QCOMPARE(made.isValid() ? made.toString() : QString(), url);
}

// A caller without a window (a command line) waits for the conversation to close and then
// for a download that has begun.
void TestServerConversation::endsWhenTheNotesAreLoading() {
    Talk t;
    bool loadingWhenClosed = false;
    // The handler takes its reading at the moment closed is emitted; a download already running
    // then shows that closing does not wait for the notes.
    connect(&t.conversation, &ServerConversation::closed, &t.notes,
            [&] { loadingWhenClosed = t.notes.isLoading(); });
    bool loaded = false;
    connect(&t.notes, &NotesList::loadFinished, &t.notes, [&] { loaded = true; });
    t.conversation.ServerConekt();
    QTRY_VERIFY_WITH_TIMEOUT(loaded, Patience);
    QVERIFY(loadingWhenClosed);
    QCOMPARE(t.notes.notes().size(), 2);
}

// Random answers to a sign-in and a publication: the conversation always ends closed,
// without failing.
void TestServerConversation::randomAnswers() {
    const QList<QByteArray> pieces = {
        "soobs", "conec", "zameV", "error", "$", "\r\n", "\xff", "Ж", "0$1$2$3$4$5$6$7$8$9$10$"};
    QRandomGenerator random(4242);
    for (int round = 0; round < 10; ++round) {
        Talk t;
        t.conversation.setAnswerTimeout(300);
        t.server.conversation = FakeSchoolServer::Conversation::Canned;
        for (int k = random.bounded(1, 6); k > 0; --k)
            t.server.cannedAnswer += pieces.at(random.bounded(int(pieces.size())));
        t.conversation.ServerConekt();
        img_SB13Click(secondShiftDay(), t.conversation, t.prompts);
        // A round ends only when both the conversation and the notes download have finished,
        // whatever the answer was.
        QTRY_VERIFY_WITH_TIMEOUT(t.closed() && !t.notes.isLoading(), Patience);
    }
}

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServerConversation)
#include "tst_serverconversation.moc"
