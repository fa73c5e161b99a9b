/*
 * Stands in for the school server with two localhost listeners. The first takes CRLF-ended request
 * lines; each socket keeps a partial-line buffer in m_buffers, every full line is recorded in
 * requests, and onLine answers it according to the conversation mode, possibly changing published
 * or notesFile. The second serves the notes file over minimal HTTP: it gathers the request head up
 * to the blank line, and onHttpRequest answers according to the http mode after checking Basic
 * authorization against httpLogin and httpPassword. Tests set these public fields before the
 * client connects.
 */
#include "support/FakeSchoolServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace kranvel::test {

namespace {

const QChar Simv(0x000B);

QByteArray soobs(const QString &text) {
    return QByteArrayLiteral("soobs") + text.toUtf8();
}

// The QPointer skips the write if the socket was deleted after disconnecting. Using the socket as
// the timer's context also drops the timer when the socket is destroyed.
void writeLater(QTcpSocket *socket, const QByteArray &bytes, int delayMs) {
    QPointer<QTcpSocket> target(socket);
    QTimer::singleShot(delayMs, socket, [target, bytes] {
        if (target)
            target->write(bytes);
    });
}

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

// extraHeader must end in its own CRLF, since the blank line that ends the head follows it
// directly. Content-Length is taken from the body, and Connection: close matches the socket being
// closed after the write.
QByteArray httpResponse(int status, const QByteArray &contentType, const QByteArray &body,
                        const QByteArray &extraHeader = {}) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) +
                          "\r\nContent-Type: " + contentType +
                          "\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\nConnection: close\r\n" + extraHeader + "\r\n";
    return response + body;
}

} // namespace

FakeSchoolServer::FakeSchoolServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_httpServer(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &FakeSchoolServer::onConnection);
    connect(m_httpServer, &QTcpServer::newConnection, this, &FakeSchoolServer::onHttpConnection);
}

FakeSchoolServer::~FakeSchoolServer() = default;

// If the line listener fails, && skips starting the notes listener and returns false; a port of 0
// lets the system choose one.
bool FakeSchoolServer::start(quint16 linePort, quint16 notesPort) {
    return m_server->listen(QHostAddress::LocalHost, linePort) &&
           m_httpServer->listen(QHostAddress::LocalHost, notesPort);
}

quint16 FakeSchoolServer::port() const {
    return m_server->serverPort();
}

quint16 FakeSchoolServer::httpPort() const {
    return m_httpServer->serverPort();
}

// For example {"a", "b"} gives "a", separator, "b", separator, CRLF, so every field, the last
// included, is followed by the separator.
QString FakeSchoolServer::noteRecord(const QStringList &fields) {
    QString record;
    for (const QString &field : fields)
        record += field + Simv;
    return record + QStringLiteral("\r\n");
}

// Draining in a loop handles several connections arriving together. Connections are counted before
// a CloseAtOnce close, which is why tests can expect a count of 0 only when nothing connected at
// all.
void FakeSchoolServer::onConnection() {
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++connections;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Removes the socket's line buffer once the socket is gone, so m_buffers does not keep
        // entries for closed connections.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        if (conversation == Conversation::CloseAtOnce) {
            socket->close();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const QByteArray bytes = socket->readAll();
            received += bytes;
            QByteArray &buffer = m_buffers[socket];
            buffer += bytes;
            qsizetype end;
            // One read may hold several lines or part of one; full lines are taken off the front,
            // with +2 for the CRLF, and any remainder waits for the next read.
            while ((end = buffer.indexOf("\r\n")) >= 0) {
                const QString line = QString::fromUtf8(buffer.left(end));
                buffer.remove(0, end + 2);
                requests << line;
                Q_EMIT requestReceived(line);
                onLine(socket, line);
            }
        });
    }
}

// Fields after "conec", split by '$': index 1 is the HTTP port, and indexes 8 and 9 are the HTTP
// login and password; the other fields are fixed filler.
QByteArray FakeSchoolServer::signInAnswer() const {
    return "conec0$" + QByteArray::number(httpPort()) + "$2$3$4$5$6$7$" + httpLogin.toUtf8() + '$' +
           httpPassword.toUtf8() + "$10$";
}

// The login and password at the start of line after its nine-character request name,
// separated and followed by separator; rest gets what follows them.
bool FakeSchoolServer::accountOk(const QString &line, int prefix, QChar separator,
                                 QString *rest) const {
    const QString body = line.mid(prefix);
    const qsizetype first = body.indexOf(separator);
    // For "conecDispzavuch;секрет1" with prefix 9, body is "zavuch;секрет1", first is 6 and second
    // is -1, so the password is the rest of body and rest is empty. Without any separator, first
    // is -1 and the check fails even when acceptAnyLogin is set.
    const qsizetype second = first < 0 ? -1 : body.indexOf(separator, first + 1);
    const QString givenLogin = body.left(first);
    const QString givenPassword =
        second < 0 ? body.mid(first + 1) : body.mid(first + 1, second - first - 1);
    *rest = second < 0 ? QString() : body.mid(second + 1);
    return first >= 0 && (acceptAnyLogin || (givenLogin == login && givenPassword == password));
}

void FakeSchoolServer::onLine(QTcpSocket *socket, const QString &line) {
    if (conversation == Conversation::Silent)
        return;
    // Error and Canned answer every line the same way, whatever request it carries.
    if (conversation == Conversation::Error || conversation == Conversation::Canned) {
        answer(socket, conversation == Conversation::Error ? QByteArray("error") : cannedAnswer);
        return;
    }
    // Requests are told apart by their first nine characters, and accountOk then reads the fields
    // after them.
    const QString name = line.left(9);
    QString rest;
    if (name == QLatin1String("conecDisp")) {
        if (!accountOk(line, 9, QLatin1Char(';'), &rest))
            answer(socket, "error");
        else if (conversation == Conversation::Joined)
            answer(socket, signInAnswer() + "zameV");
        else
            answer(socket, signInAnswer());
    } else if (name == QLatin1String("zameVDisp")) {
        answer(socket, accountOk(line, 9, QLatin1Char(';'), &rest) ? "zameV" : "error");
    } else if (name == QLatin1String("publlDisp")) {
        if (!accountOk(line, 9, Simv, &rest)) {
            answer(socket, "error");
            return;
        }
        // rest is "organization;date;payload". parts[1] is the date, and joining the parts after
        // it restores a payload that itself holds ';'.
        const QStringList parts = rest.split(QLatin1Char(';'));
        published.insert(parts.value(1), parts.mid(2).join(QLatin1Char(';')));
        answer(socket, soobs(publishedText));
    } else if (name == QLatin1String("pubdeDisp")) {
        if (!accountOk(line, 9, Simv, &rest)) {
            answer(socket, "error");
            return;
        }
        // For the withdraw request, rest is exactly the date.
        published.remove(rest);
        answer(socket, soobs(withdrawnText));
    } else if (name == QLatin1String("zameDDisp")) {
        if (!accountOk(line, 9, Simv, &rest)) {
            answer(socket, "error");
            return;
        }
        // For the delete request, rest is the note key.
        removeNote(rest);
        answer(socket, soobs(deletedText));
    } else {
        answer(socket, soobs(QStringLiteral("Неизвестный запрос")));
    }
}

// Late sends the whole answer after lateMs. Split sends the first half now and the rest after
// lateMs, so the client must put an answer together from several reads. NotUtf8 ignores bytes and
// always sends its fixed byte sequence.
void FakeSchoolServer::answer(QTcpSocket *socket, const QByteArray &bytes) {
    switch (conversation) {
    case Conversation::Late:
        writeLater(socket, bytes, lateMs);
        break;
    case Conversation::Split: {
        const qsizetype half = bytes.size() / 2;
        socket->write(bytes.left(half));
        writeLater(socket, bytes.mid(half), lateMs);
        break;
    }
    case Conversation::NotUtf8:
        socket->write(QByteArrayLiteral("soobs\xff\xfe\xc3\x28 \xed\xa0\x80 ok"));
        break;
    default:
        socket->write(bytes);
    }
}

// Drops every record that starts with key and rebuilds the file with CRLF after each kept record;
// empty records disappear.
void FakeSchoolServer::removeNote(const QString &key) {
    QStringList kept;
    for (const QString &record : notesFile.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (!record.startsWith(key))
            kept << record + QStringLiteral("\r\n");
    }
    notesFile = kept.join(QString());
}

// The shared buffer lives as long as the readyRead lambda. In Silent mode the head is collected
// but never answered.
void FakeSchoolServer::onHttpConnection() {
    while (QTcpSocket *socket = m_httpServer->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (http == Http::CloseAtOnce) {
            socket->close();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end >= 0 && http != Http::Silent) {
                onHttpRequest(socket, buffer->left(end));
                buffer->clear();
            }
        });
    }
}

// In Redirect mode every request gets a 302, whatever its path or authorization. Otherwise a wrong
// path gives 404, a missing or wrong Basic authorization gives 401, and a good request gets
// notesStatus with notesBytes if set, or else notesFile as UTF-8.
void FakeSchoolServer::onHttpRequest(QTcpSocket *socket, const QByteArray &head) {
    QStringList lines = QString::fromLatin1(head).split(QStringLiteral("\r\n"));
    httpRequests << lines;
    QByteArray response;
    const QString expected =
        QStringLiteral("Basic ") +
        QString::fromLatin1((httpLogin + QLatin1Char(':') + httpPassword).toUtf8().toBase64());
    const bool authorized = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        return colon > 0 &&
               line.left(colon).trimmed().compare(QLatin1String("Authorization"),
                                                  Qt::CaseInsensitive) == 0 &&
               line.mid(colon + 1).trimmed() == expected;
    });
    if (http == Http::Redirect) {
        response = httpResponse(302, "text/plain", {},
                                "Location: http://127.0.0.1:" + QByteArray::number(port()) +
                                    "/zametki/data.ini\r\n");
    } else if (!lines.first().startsWith(QLatin1String("GET /zametki/data.ini "))) {
        response = httpResponse(404, "text/plain", "no such file");
    } else if (!authorized) {
        response = httpResponse(401, "text/plain", "who are you",
                                "WWW-Authenticate: Basic realm=\"notes\"\r\n");
    } else {
        response = httpResponse(notesStatus, notesContentType,
                                notesBytes.isEmpty() ? notesFile.toUtf8() : notesBytes);
    }
    socket->write(response);
    // disconnectFromHost closes only after pending data is written, so the whole response reaches
    // the client before the connection ends.
    socket->disconnectFromHost();
}

} // namespace kranvel::test
