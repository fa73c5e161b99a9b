/*
 * Checks HttpClient against a local FakeSchoolServer. ZaprosHTTP starts a request and later calls
 * its callback once with the text. A non-200 answer gives an empty string, while a connection
 * failure or an unusable address gives HttpClient::errorMarker(). The tests also cover the request
 * headers, charset handling of bodies, a newer request replacing an older one, and that redirects
 * are not followed.
 */
#include "server/HttpClient.h"
#include "support/FakeSchoolServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headersOfTheRequest();
    void bodies_data();
    void bodies();
    void failures_data();
    void failures();
    void invalidAddress();
    void newerRequestReplacesOlder();
    void redirectIsNotFollowed();
};

namespace {

QUrl notesUrl(quint16 port) {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/zametki/data.ini").arg(port));
}

// Runs one request to its end and gives its result.
QString fetch(const QUrl &url, const QString &login, const QString &password) {
    HttpClient client;
    QString result;
    bool done = false;
    // The callback stores the text and marks the request done; it is the only way the result
    // reaches the test.
    client.ZaprosHTTP(url, login, password, [&](const QString &text) {
        result = text;
        done = true;
    });
    // Waits longer than both client timeouts together, so a request that hangs fails through the
    // client's own timeout rather than this wait.
    const int limit = HttpClient::ConnectTimeoutMs + HttpClient::ResponseTimeoutMs + 5000;
    // QTRY macros return from the enclosing function on failure, so they run inside a void lambda
    // while fetch itself returns a QString.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done, limit); }();
    return result;
}

// A port that refuses connections.
quint16 closedPort() {
    // Port 0 lets the system pick a free port; the server closes when it is destroyed on return,
    // leaving that port refusing connections.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

void TestHttpClient::headersOfTheRequest() {
    FakeSchoolServer server;
    QVERIFY(server.start());
    // Empty credentials on both sides let the request succeed without any login.
    server.httpLogin = QString();
    server.httpPassword = QString();
    server.notesFile = QStringLiteral("x");
    QCOMPARE(fetch(notesUrl(server.httpPort()), QString(), QString()), QStringLiteral("x"));
    QCOMPARE(server.httpRequests.size(), 1);
    const QStringList head = server.httpRequests.first();
    QCOMPARE(head.first(), QStringLiteral("GET /zametki/data.ini HTTP/1.1"));
    // An Authorization header is sent even for an empty login and password.
    QVERIFY2(head.contains(QStringLiteral("Authorization: Basic Og==")),
             qPrintable(head.join('|')));
    QVERIFY2(head.contains(QStringLiteral("Connection: close")), qPrintable(head.join('|')));
}

void TestHttpClient::bodies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("result");

    const QString ok = QStringLiteral("notes");
    QTest::newRow("body") << QByteArray("строка\r\n") << QByteArray("text/plain") << 200 << ok
                          << "строка\r\n";
    // A body of a single line feed reads as empty, while two line feeds are kept as they are.
    QTest::newRow("a lone line feed is empty")
        << QByteArray("\n") << QByteArray("text/plain") << 200 << ok << "";
    QTest::newRow("two line feeds stay")
        << QByteArray("\n\n") << QByteArray("text/plain") << 200 << ok << "\n\n";
    // An empty 200 body gives an empty string, not the error marker, so callers can tell it from a
    // failure.
    QTest::newRow("empty body is empty, not an error")
        << QByteArray() << QByteArray("text/plain") << 200 << ok << "";
    // The declared charset decides the decoding, both bare and in quotes; an unknown name falls
    // back to UTF-8.
    QTest::newRow("declared character set")
        << QByteArray("\xc6\xf3\xea") << QByteArray("text/plain; charset=windows-1251") << 200 << ok
        << "Жук";
    QTest::newRow("quoted character set")
        << QByteArray("\xc6") << QByteArray("text/plain; charset=\"windows-1251\"") << 200 << ok
        << "Ж";
    QTest::newRow("unknown character set reads as UTF-8")
        << QByteArray("Жук") << QByteArray("text/plain; charset=no-such") << 200 << ok << "Жук";
    QTest::newRow("404 is empty") << QByteArray("x") << QByteArray("text/plain") << 404 << ok << "";
    // Status stays 200 here, but the wrong login makes the server refuse, and the refusal reads as
    // empty.
    QTest::newRow("wrong credentials: 401 is empty")
        << QByteArray("x") << QByteArray("text/plain") << 200 << "someone"
        << "";
}

void TestHttpClient::bodies() {
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(int, status);
    QFETCH(QString, login);
    QFETCH(QString, result);
    FakeSchoolServer server;
    QVERIFY(server.start());
    server.notesBytes = body;
    server.notesContentType = contentType;
    server.notesStatus = status;
    // The password is always the server's own, so only the login column can cause a refusal.
    QCOMPARE(fetch(notesUrl(server.httpPort()), login, server.httpPassword), result);
}

void TestHttpClient::failures_data() {
    QTest::addColumn<int>("behaviour");
    QTest::newRow("accepts and never answers") << int(FakeSchoolServer::Http::Silent);
    QTest::newRow("closes at once") << int(FakeSchoolServer::Http::CloseAtOnce);
    QTest::newRow("unreachable") << -1;
}

void TestHttpClient::failures() {
    QFETCH(int, behaviour);
    FakeSchoolServer server;
    QVERIFY(server.start());
    // Unreachable is coded as -1 and clamped to 0 so the server mode stays a valid enum value;
    // that mode is never reached because the closed port is used instead.
    server.http = FakeSchoolServer::Http(qMax(behaviour, 0));
    const quint16 port = behaviour < 0 ? closedPort() : server.httpPort();
    QCOMPARE(fetch(notesUrl(port), server.httpLogin, server.httpPassword),
             HttpClient::errorMarker());
}

void TestHttpClient::invalidAddress() {
    // A non-http scheme, a URL without a host and an empty URL each end in the error marker.
    for (const QString &url :
         {QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("http:///x"), QString()})
        QCOMPARE(fetch(QUrl(url), QString(), QString()), HttpClient::errorMarker());
}

void TestHttpClient::newerRequestReplacesOlder() {
    FakeSchoolServer server;
    QVERIFY(server.start());
    server.notesFile = QStringLiteral("file");
    HttpClient client;
    QStringList results;
    client.ZaprosHTTP(notesUrl(server.httpPort()), server.httpLogin, server.httpPassword,
                      [&](const QString &text) { results << QStringLiteral("first:") + text; });
    // The second call comes before the first finishes, so only the second callback may ever run.
    client.ZaprosHTTP(notesUrl(server.httpPort()), server.httpLogin, server.httpPassword,
                      [&](const QString &text) { results << QStringLiteral("second:") + text; });
    // The first callback is never called at all, and once the reply arrives the client reports
    // that it is no longer busy.
    QTRY_COMPARE(results, QStringList{QStringLiteral("second:file")});
    QVERIFY(!client.isBusy());
}

// A redirect is an answer other than 200: empty, and nothing is fetched from its target.
void TestHttpClient::redirectIsNotFollowed() {
    FakeSchoolServer server;
    QVERIFY(server.start());
    server.http = FakeSchoolServer::Http::Redirect;
    // A redirect reads as empty like any other non-200 answer, and the server's requests list
    // stays empty afterwards.
    QCOMPARE(fetch(notesUrl(server.httpPort()), server.httpLogin, server.httpPassword), QString());
    QCOMPARE(server.requests.size(), 0);
}

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
