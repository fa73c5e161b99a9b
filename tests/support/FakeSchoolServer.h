#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace kranvel::test {

// A school server on 127.0.0.1 for the tests: the line conversation (sign-in, notes query,
// publish, withdraw, delete a note) on one port and the notes file "/zametki/data.ini" over
// HTTP with Basic authorization on another, both on free ports. It records what it was
// sent and misbehaves on cue.
class FakeSchoolServer : public QObject {
    Q_OBJECT
public:
    // How the line side answers.
    enum class Conversation {
        Normal,
        Late,        // every answer after lateMs
        Split,       // every answer in two pieces, the second after lateMs
        Joined,      // the sign-in answered with "conec" and "zameV" in one piece
        Error,       // every request answered "error"
        Silent,      // accepts and never answers
        CloseAtOnce, // closes every connection as soon as it is made
        NotUtf8,     // every answer is "soobs" and bytes that are no UTF-8
        Canned,      // every request answered with cannedAnswer
    };
    // How the HTTP side answers.
    enum class Http {
        Normal,
        Silent,      // accepts and never answers
        CloseAtOnce, // closes every connection as soon as it is made
        Redirect,    // 302 to another address
    };

    static constexpr int DefaultLateMs = 600;

    explicit FakeSchoolServer(QObject *parent = nullptr);
    ~FakeSchoolServer() override;

    // Listens on 127.0.0.1, on free ports unless given; false when that failed.
    bool start(quint16 linePort = 0, quint16 notesPort = 0);
    quint16 port() const;
    quint16 httpPort() const;

    // The account the line side accepts; any when acceptAnyLogin.
    QString login = QStringLiteral("zavuch");
    QString password = QStringLiteral("секрет1");
    bool acceptAnyLogin = false;
    // The credentials the sign-in hands over for the HTTP side.
    QString httpLogin = QStringLiteral("notes");
    QString httpPassword = QStringLiteral("n0tes");

    Conversation conversation = Conversation::Normal;
    Http http = Http::Normal;
    int lateMs = DefaultLateMs;
    QByteArray cannedAnswer;

    // The notes file as served (UTF-8 unless notesBytes is set).
    QString notesFile;
    QByteArray notesBytes;
    QByteArray notesContentType = "text/plain; charset=utf-8";
    int notesStatus = 200;

    // Texts of the "soobs" answers.
    QString publishedText = QStringLiteral("Расписание опубликовано");
    QString withdrawnText = QStringLiteral("Публикация отменена");
    QString deletedText = QStringLiteral("Запись удалена");

    // Every request line received, without its CR LF, and the raw bytes of all of them.
    QStringList requests;
    QByteArray received;
    // The header lines of every HTTP request, in order ("GET /path HTTP/1.1" first).
    QList<QStringList> httpRequests;
    // Connections accepted by the line side.
    int connections = 0;
    // Published timetables: date -> payload.
    QMap<QString, QString> published;

    // A notes file record: eight fields each ended by U+000B, then CR LF.
    static QString noteRecord(const QStringList &fields);

Q_SIGNALS:
    void requestReceived(const QString &line);

private:
    void onConnection();
    void onLine(QTcpSocket *socket, const QString &line);
    void answer(QTcpSocket *socket, const QByteArray &bytes);
    QByteArray signInAnswer() const;
    bool accountOk(const QString &line, int prefix, QChar separator, QString *rest) const;
    void onHttpConnection();
    void onHttpRequest(QTcpSocket *socket, const QByteArray &head);
    void removeNote(const QString &key);

    QTcpServer *m_server;
    QTcpServer *m_httpServer;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace kranvel::test
