/*
 * Runs one HTTP GET at a time through a QNetworkAccessManager and gives its result to a stored
 * callback at most once; a cancelled request never calls it. ZaprosHTTP cancels any running reply,
 * builds the request and starts a single-shot timer, and the reply's requestSent signal restarts
 * that timer with the answer budget. A time-out or an oversized download sets m_failed and aborts
 * the reply, and that still ends in finish. finish detaches the reply, chooses between the error
 * marker and httpAnswerText, and takes the callback out before calling it.
 */
#include "server/HttpClient.h"

#include "server/HttpAnswer.h"

#include <QNetworkRequest>

namespace kranvel {

namespace {

// A status line arrived, so the reply's error is about the answer, not the transport.
bool httpLevelError(QNetworkReply::NetworkError error) {
    // NoError and the content and server ranges of NetworkError count as an answer. A connection,
    // proxy or protocol error, or an abort, falls outside these ranges, and finish then reports
    // the error marker.
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    // Either phase's time-out marks the request failed before aborting, so finish reports the
    // error marker even if a status had already arrived.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_failed = true;
        if (m_reply)
            m_reply->abort();
    });
}

HttpClient::~HttpClient() {
    cancel();
}

void HttpClient::ZaprosHTTP(const QUrl &url, const QString &login, const QString &password,
                            Done done) {
    cancel();
    // A bad address calls done at once, synchronously, leaving m_done and m_reply empty from the
    // cancel above.
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        done(errorMarker());
        return;
    }
    QNetworkRequest request(url);
    // Example: login "a" and password "b" give "a:b", which is sent as "Basic YTpi".
    request.setRawHeader("Authorization",
                         "Basic " + (login + QLatin1Char(':') + password).toUtf8().toBase64());
    request.setRawHeader("Connection", "close");
    // A redirect comes back as the answer itself instead of being followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // m_failed is reset only here, after cancel, so a time-out of the previous request cannot mark
    // this one.
    m_done = std::move(done);
    m_failed = false;
    m_reply = m_network.get(request);
    m_timer.start(ConnectTimeoutMs);
    connect(m_reply, &QNetworkReply::requestSent, this,
            [this] { m_timer.start(ResponseTimeoutMs); });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        // The null check ignores progress that arrives after m_reply was cleared.
        if (received > MaxBodyBytes && m_reply) {
            m_failed = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &HttpClient::finish);
}

void HttpClient::cancel() {
    m_timer.stop();
    m_done = nullptr;
    // m_reply is cleared and the reply disconnected before abort, so a finished signal caused by
    // the abort never reaches finish and never calls a cancelled callback.
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpClient::finish() {
    m_timer.stop();
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    // deleteLater, because finish runs inside the reply's own finished signal; the reply is still
    // read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QString result;
    // An invalid status attribute means no status line arrived at all.
    if (m_failed || !status.isValid() || !httpLevelError(reply->error())) {
        result = errorMarker();
    } else {
        result = httpAnswerText(status.toInt(), reply->rawHeader("Content-Type"), reply->readAll());
    }
    // exchange empties m_done before the call, so done may start another request and store its new
    // callback without it being cleared afterwards.
    if (Done done = std::exchange(m_done, nullptr))
        done(result);
}

} // namespace kranvel
