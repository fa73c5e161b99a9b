// Runs the built kranvel-cli against the fake school server: publish, withdraw and notes.
#include "CliRun.h"
#include "server/ServerAccount.h"
#include "server/ServerRequests.h"
#include "support/FakeSchoolServer.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"
#include "timetable/Weekdays.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// Milliseconds that run() waits for the tool to exit before it gives up.
constexpr int Patience = 30000;

// A port nothing listens on.
quint16 closedPort() {
    // Listening on port 0 lets the system choose a free port; the server closes when it is
    // destroyed on return, leaving that port with no listener.
    QTcpServer free;
    free.listen(QHostAddress::LocalHost);
    return free.serverPort();
}

} // namespace

class TestCliServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void publishAndWithdraw();
    void notesOfTheDate_data();
    void notesOfTheDate();
    void failuresAreOneLine_data();
    void failuresAreOneLine();

private:
    // Writes the server settings into the demo's database.
    void setServer(quint16 port, bool useServer) {
        const QString name = QStringLiteral("settings");
        {
            // The handle lives in its own block so it is destroyed before removeDatabase is called
            // on the named connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_folder + QStringLiteral("/dataDemo.bcs"));
            QVERIFY(db.open());
            const QList<std::pair<QString, QString>> cells{
                {QStringLiteral("set_1"), QStringLiteral("127.0.0.1")},
                {QStringLiteral("set_1"), QString::number(port)},
                {QStringLiteral("set_1"), m_server.login},
                {QStringLiteral("set_1"), useServer ? QStringLiteral("1") : QStringLiteral("0")},
                {QStringLiteral("set_3"), QStringLiteral("Школа №1")}};
            // Pairs with cells by index: column set_1 of rows 3, 4, 5 and 7 receives the address,
            // port, login and the 1/0 flag, and column set_3 of row 3 receives the school name.
            const QList<int> rows{3, 4, 5, 7, 3};
            for (qsizetype k = 0; k < cells.size(); ++k) {
                QSqlQuery query(db);
                // A column name cannot be bound as a parameter, so it is put into the text with
                // arg(); only the value and the row id are bound.
                query.prepare(QStringLiteral("UPDATE Setting SET %1 = ? WHERE id = ?")
                                  .arg(cells.at(k).first));
                query.addBindValue(cells.at(k).second);
                query.addBindValue(rows.at(k));
                QVERIFY(query.exec());
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Runs the tool on the demo workspace with stdinText on its standard input, the event
    // loop turning meanwhile so that the fake server answers.
    Run run(QStringList arguments, const QByteArray &stdinText) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TMPDIR points into the test's temporary directory, so any temporary files the tool makes
        // stay there.
        env.insert(QStringLiteral("TMPDIR"), m_tmp->path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KRANVEL_CLI),
                      QStringList{QStringLiteral("--workspace"), m_folder} + arguments);
        if (!process.waitForStarted())
            return Run();
        process.write(stdinText);
        // Closing the write channel gives the tool end of input after the given text.
        process.closeWriteChannel();
        // qWaitFor keeps this process's event loop turning, which the fake server needs in order
        // to answer; a blocking wait would stall it. A start failure or a timeout returns a
        // default Run.
        if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; },
                             Patience))
            return Run();
        return resultOf(process);
    }

    // The first line of standard input, which is where --password-stdin takes the password from.
    QByteArray password() const { return m_server.password.toUtf8() + '\n'; }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_folder;
    // The demo Monday in the dd.MM.yyyy text form that the tool's --date accepts.
    QString m_date;
    FakeSchoolServer m_server;
};

// The commands only read the workspace: one demo school serves every test.
void TestCliServer::initTestCase() {
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_folder = m_tmp->filePath(QStringLiteral("school"));
    // The demo week is derived from today's date, so m_date changes from day to day; tests refer
    // to it only through m_date.
    const QDate monday = demoWeekMonday(QDate::currentDate());
    QString error;
    QVERIFY2(writeDemoWorkspace(DemoSchool(), m_folder, monday, &error), qPrintable(error));
    m_date = DateShort(monday);
    // The server is started once here; init() resets its recorded state before each test.
    QVERIFY(m_server.start());
}

void TestCliServer::init() {
    // Resets the conversation, the recorded requests, the published days and the connection count,
    // and restores the settings, since failuresAreOneLine changes the port and the use flag.
    m_server.conversation = FakeSchoolServer::Conversation::Normal;
    m_server.requests.clear();
    m_server.published.clear();
    m_server.connections = 0;
    setServer(m_server.port(), true);
}

void TestCliServer::publishAndWithdraw() {
    const Run published = run({QStringLiteral("publish"), QStringLiteral("--date"), m_date,
                               QStringLiteral("--password-stdin")},
                              password());
    QCOMPARE(published.err, QString());
    QCOMPARE(published.out, m_server.publishedText + QLatin1Char('\n'));
    QCOMPARE(published.status, 0);
    QVERIFY(m_server.published.contains(m_date));
    // The published text begins with the class names, each followed by "$".
    QVERIFY(m_server.published.value(m_date).startsWith(QStringLiteral("5а$5б$")));
    QVERIFY(m_server.published.value(m_date).contains(QStringLiteral("$||")));

    const Run withdrawn = run({QStringLiteral("withdraw"), QStringLiteral("--date"), m_date,
                               QStringLiteral("--password-stdin")},
                              password());
    QCOMPARE(withdrawn.err, QString());
    QCOMPARE(withdrawn.out, m_server.withdrawnText + QLatin1Char('\n'));
    QCOMPARE(withdrawn.status, 0);
    QVERIFY(m_server.published.isEmpty());
    ServerAccount account;
    account.login = m_server.login;
    account.password = m_server.password;
    // The last request must equal the withdraw request built from the same login and password for
    // the same date.
    QCOMPARE(m_server.requests.last(), serverRequests::withdraw(account, m_date));
}

void TestCliServer::notesOfTheDate_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("expected");
    // The <br> in the first note becomes a new indented line. The second record has no author or
    // text, so its header is only the time and its text line is just the indent.
    QTest::newRow("lines") << false
                           << QStringLiteral("08:15 Иванова М.П. (завуч)\n"
                                             "  *Педсовет* в 15:00\n"
                                             "  <b>без тегов</b>\n"
                                             "11:00\n"
                                             "  \n");
    QTest::newRow("json") << true
                          << QStringLiteral(
                                 "{\"date\": \"%1\", \"notes\": [{\"time\": \"08:15\", "
                                 "\"author\": \"Иванова М.П.\", \"position\": \"завуч\", "
                                 "\"text\": \"*Педсовет* в 15:00\\n<b>без тегов</b>\"}, "
                                 "{\"time\": \"11:00\", \"author\": \"\", \"position\": \"\", "
                                 "\"text\": \"\"}]}\n");
}

// The notes of the date only, in file order; a record short of fields is printed with what it
// has; a note's own tags are printed as they were written.
void TestCliServer::notesOfTheDate() {
    QFETCH(bool, json);
    QFETCH(QString, expected);
    // The day after m_date; its note must not appear in the output.
    const QString other =
        DateShort(QDate::fromString(m_date, QStringLiteral("dd.MM.yyyy")).addDays(1));
    m_server.notesFile =
        FakeSchoolServer::noteRecord({m_date, "08:15", "iv", "1", "Иванова М.П.", "завуч",
                                      "*Педсовет* в 15:00<br><b>без тегов</b>", "F2E7D32"}) +
        FakeSchoolServer::noteRecord(
            {other, "09:40", "pt", "2", "Петров С.А.", "учитель", "Завтра", "FFF0000"}) +
        FakeSchoolServer::noteRecord({m_date, "11:00"});
    QStringList arguments{QStringLiteral("notes"), QStringLiteral("--date"), m_date,
                          QStringLiteral("--password-stdin")};
    if (json)
        arguments << QStringLiteral("--json");
    const Run notes = run(arguments, password());
    QCOMPARE(notes.err, QString());
    QCOMPARE(notes.out, json ? expected.arg(m_date) : expected);
    QCOMPARE(notes.status, 0);
    // The notes command must make exactly two requests to the server.
    QCOMPARE(m_server.requests.size(), 2);
}

void TestCliServer::failuresAreOneLine_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("useServer");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("conversation");
    QTest::addColumn<QByteArray>("stdinText");
    QTest::addColumn<QString>("message");

    const QString notInUse = QStringLiteral(
        "Для использования этой функции необходимо указать данные сервера в Настройках программы");
    const QByteArray password = "секрет1\n";
    const int normal = int(FakeSchoolServer::Conversation::Normal);
    const int error = int(FakeSchoolServer::Conversation::Error);
    const int closing = int(FakeSchoolServer::Conversation::CloseAtOnce);
    // Each command gets the same three failures: server turned off in the settings, an empty
    // password line, and a server that answers with an error.
    for (const char *command : {"publish", "withdraw", "notes"}) {
        QTest::addRow("%s, server not in use", command)
            << QString::fromLatin1(command) << false << true << normal << password << notInUse;
        QTest::addRow("%s, empty password", command)
            << QString::fromLatin1(command) << true << true << normal << QByteArray("\n")
            << QStringLiteral("Пароль сервера не получен: первая строка стандартного ввода "
                              "пуста");
        QTest::addRow("%s, refused", command)
            << QString::fromLatin1(command) << true << true << error << password
            << QStringLiteral("У вас нет прав доступа к серверу расписания");
    }
    // These rows point the settings at a closed port or make the server close at once; notes
    // reports an unreachable server with different words than publish and withdraw.
    QTest::newRow("publish, nobody listens")
        << QStringLiteral("publish") << true << false << normal << password
        << QStringLiteral("Сервер временно недоступен");
    QTest::newRow("withdraw, closed at once")
        << QStringLiteral("withdraw") << true << true << closing << password
        << QStringLiteral("Сервер временно недоступен");
    QTest::newRow("notes, nobody listens")
        << QStringLiteral("notes") << true << false << normal << password
        << QStringLiteral("Сервер недоступен. Попробуйте позже.");
}

// Every failure is one line on standard error with status 2; nothing is printed as done.
void TestCliServer::failuresAreOneLine() {
    QFETCH(QString, command);
    QFETCH(bool, useServer);
    QFETCH(bool, reachable);
    QFETCH(int, conversation);
    QFETCH(QByteArray, stdinText);
    QFETCH(QString, message);
    // Points the tool at the fake server or, when the row says unreachable, at a port with no
    // listener.
    setServer(reachable ? m_server.port() : closedPort(), useServer);
    m_server.conversation = FakeSchoolServer::Conversation(conversation);
    const Run failed = run(
        {command, QStringLiteral("--date"), m_date, QStringLiteral("--password-stdin")}, stdinText);
    QCOMPARE(failed.err, message + QLatin1Char('\n'));
    QCOMPARE(failed.out, QString());
    QCOMPARE(failed.status, 2);
    // With the server turned off or an empty password, the tool must stop before it opens any
    // connection.
    if (!useServer || stdinText == "\n")
        QCOMPARE(m_server.connections, 0);
}

QTEST_GUILESS_MAIN(TestCliServer)
#include "tst_cliserver.moc"
