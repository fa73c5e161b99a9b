#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace kranvel {

// The HTTP side of the school server: one GET with Basic authorization whose answer comes
// back through a callback, so the window never waits for it. At most 3 s to connect and
// send the request and 3 s for the whole answer.
class HttpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 3000;
    static constexpr int ResponseTimeoutMs = 3000;
    // A larger body is refused as an error.
    static constexpr qint64 MaxBodyBytes = 32 * 1024 * 1024;

    // What a failed request gives.
    static QString errorMarker() { return QStringLiteral("*error*"); }

    using Done = std::function<void(const QString &result)>;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // ZaprosHTTP: fetches url with login and password as Basic credentials and
    // "Connection: close". done gets the body of a 200 answer (decoded by its declared
    // character set, UTF-8 when none; a lone line feed counts as empty), an empty text for
    // any other status, or "*error*" when there is no answer: no connection, a time-out, a
    // broken or oversized answer, or an address that is not http with a host. A redirect is
    // not followed. A request still running is cancelled first; its done is never called.
    void ZaprosHTTP(const QUrl &url, const QString &login, const QString &password, Done done);

    // Cancels the running request without calling its done.
    void cancel();
    bool isBusy() const { return m_reply != nullptr; }

private:
    void finish();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    Done m_done;
    bool m_failed = false;
};

} // namespace kranvel
