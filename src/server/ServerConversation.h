#pragma once

#include "server/AnswerReader.h"
#include "server/ServerAccount.h"
#include "server/ServerAnswer.h"

#include <QList>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace kranvel {

class UserPrompts;

// The conversations with the school server over the TCP connection IdTCPClient1: sign-in
// (followed by the notes query), publish, withdraw and note deletion. A request is one line;
// the answers are collected every 200 ms by the poll Timer3 and dispatched by their first
// five characters; the answer that ends a conversation closes the connection. Conversations
// take turns: a request made while another conversation runs waits until it has ended and
// then gets a connection of its own. Nothing waits on the caller's side: connecting, writing
// and reading run on the event loop, and a request that gets no answer in time (or whose
// connection is lost first) is reported as the server being unreachable.
class ServerConversation : public QObject {
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 1000;
    static constexpr int PollIntervalMs = 200;
    static constexpr int AnswerTimeoutMs = 5000;

    // The settings and password as they are at the moment of each request.
    using AccountSource = std::function<ServerAccount()>;

    ServerConversation(UserPrompts &prompts, AccountSource account, QObject *parent = nullptr);

    // The time a request may wait for its answer (after it was written or since anything
    // last arrived).
    void setAnswerTimeout(int milliseconds) { m_answerTimeoutMs = milliseconds; }

    ServerAccount account() const { return m_account(); }
    // port_HTTP, login_HTTP and pas_HTTP of the last sign-in answer.
    const HttpAccess &httpAccess() const { return m_http; }

    // Signs in when the settings are complete and "Использовать сервер" is ticked.
    void ServerConekt();
    // Sends request line s after checking the settings, opening the connection if needed.
    void SoobsenPubl(const QString &s);
    // Stops the poll and closes the connection; requests without an answer and requests
    // waiting their turn are forgotten.
    void TCPDis();
    // The poll: takes what has arrived and acts on the answers in it.
    void Timer3Timer();

    bool isOpen() const { return m_state == State::Open; }
    // True from a request until its conversation and those waiting their turn have ended.
    bool isBusy() const { return m_state != State::Closed || !m_toSend.isEmpty(); }
    bool isPolling() const { return m_timer3.isActive(); }

Q_SIGNALS:
    // A sign-in line went out or is on its way ("Обновление ...").
    void signInStarted();
    // The sign-in or the notes query could not be made or got no answer.
    void signInFailed();
    // "zameV": the notes are to be downloaded (LoadZamet).
    void notesAnnounced();
    // The connection was closed and no request waits.
    void closed();

private:
    enum class State { Closed, Connecting, Open };
    // What a request waits for, and whom a failure is reported to.
    enum class Request { SignIn, NotesQuery, Command };
    struct Pending {
        Request request;
        QString text;
    };

    // soobsen: writes one line on the open connection; on failure the connection closes.
    bool soobsen(Request request, const QString &text);
    void send(Request request, const QString &text);
    void closeConnection();
    // An answer ended the conversation: the next request waiting gets its turn.
    void endConversation();
    void openConnection();
    void onConnected();
    void onConnectFailed();
    void onAnswerTimeout();
    void act(const ServerAnswer &answer);
    // The connection is gone or silent: the requests still waiting are reported, then closed.
    void giveUp();
    void reportFailure(Request request);

    UserPrompts &m_prompts;
    AccountSource m_account;
    QTcpSocket m_socket;
    QTimer m_timer3;
    QTimer m_connectTimer;
    QTimer m_answerTimer;
    int m_answerTimeoutMs = AnswerTimeoutMs;
    State m_state = State::Closed;
    QList<Pending> m_toSend;
    QList<Request> m_waiting;
    AnswerReader m_reader;
    HttpAccess m_http;
};

} // namespace kranvel
