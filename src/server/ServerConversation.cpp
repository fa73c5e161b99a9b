/*
 * Runs request-and-answer conversations with the school server over one QTcpSocket, one
 * conversation per connection. send queues a request in m_toSend and opens a connection when none
 * is open; onConnected writes the first queued request, and every written line is recorded in
 * m_waiting. Answers are read by polling: Timer3Timer drains the socket into m_reader, and act
 * handles each answer, where most kinds end the conversation and open the next connection if
 * requests remain. The connect and answer timers, a lost connection or a failed write lead to
 * giveUp, which drops everything and reports the lost requests.
 */
#include "server/ServerConversation.h"

#include "model/UserPrompts.h"
#include "server/ServerRequests.h"

#include <algorithm>

namespace kranvel {

namespace {

const QString Unreachable = QStringLiteral("Сервер временно недоступен");
const QString NoSettings = QStringLiteral("Вы не указали настройки сервера");
const QString NoRights = QStringLiteral("У вас нет прав доступа к серверу расписания");

} // namespace

ServerConversation::ServerConversation(UserPrompts &prompts, AccountSource account, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_account(std::move(account)) {
    m_timer3.setInterval(PollIntervalMs);
    m_connectTimer.setSingleShot(true);
    m_answerTimer.setSingleShot(true);
    connect(&m_timer3, &QTimer::timeout, this, &ServerConversation::Timer3Timer);
    connect(&m_connectTimer, &QTimer::timeout, this, &ServerConversation::onConnectFailed);
    connect(&m_answerTimer, &QTimer::timeout, this, &ServerConversation::onAnswerTimeout);
    connect(&m_socket, &QTcpSocket::connected, this, &ServerConversation::onConnected);
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        // A connection lost later is noticed by the next poll.
        if (m_state == State::Connecting)
            onConnectFailed();
    });
}

void ServerConversation::ServerConekt() {
    const ServerAccount a = account();
    // Does nothing when the account is incomplete or disabled; no signInStarted is emitted, so the
    // notes status stays as it was.
    if (!a.complete() || !a.useServer)
        return;
    Q_EMIT signInStarted();
    send(Request::SignIn, serverRequests::signIn(a));
}

void ServerConversation::SoobsenPubl(const QString &s) {
    const ServerAccount a = account();
    if (!a.complete()) {
        m_prompts.inform(NoSettings);
        return;
    }
    if (!a.useServer)
        return;
    send(Request::Command, s);
}

// One conversation at a time, each on its own connection, so that the answer that ends one
// can never cut off the answer another is waiting for. One sign-in waiting is enough.
void ServerConversation::send(Request request, const QString &text) {
    if (request == Request::SignIn &&
        std::any_of(m_toSend.cbegin(), m_toSend.cend(),
                    [](const Pending &p) { return p.request == Request::SignIn; }))
        return;
    m_toSend.append({request, text});
    // Requests queued while a conversation runs wait until endConversation opens the next
    // connection.
    if (m_state == State::Closed)
        openConnection();
}

void ServerConversation::openConnection() {
    const ServerAccount a = account();
    m_state = State::Connecting;
    m_connectTimer.start(ConnectTimeoutMs);
    m_socket.connectToHost(a.host, a.portNumber());
}

void ServerConversation::onConnected() {
    if (m_state != State::Connecting)
        return;
    m_connectTimer.stop();
    m_state = State::Open;
    m_timer3.start();
    // m_toSend is not empty here: a connection is opened only by send after appending, or by
    // endConversation when requests remain.
    const Pending next = m_toSend.takeFirst();
    soobsen(next.request, next.text);
}

void ServerConversation::onConnectFailed() {
    if (m_state == State::Connecting)
        giveUp();
}

bool ServerConversation::soobsen(Request request, const QString &text) {
    const QByteArray line = serverRequests::lineBytes(text);
    // On a failed write the request is still added to m_waiting so that giveUp reports it.
    if (m_state != State::Open || m_socket.state() != QAbstractSocket::ConnectedState ||
        m_socket.write(line) != line.size()) {
        m_waiting.append(request);
        giveUp();
        return false;
    }
    m_waiting.append(request);
    // The poll timer is started only when stopped, so a poll already running keeps its phase.
    if (!m_timer3.isActive())
        m_timer3.start();
    // Each line sent restarts the answer budget.
    m_answerTimer.start(m_answerTimeoutMs);
    return true;
}

void ServerConversation::TCPDis() {
    const bool wasBusy = isBusy();
    m_toSend.clear();
    closeConnection();
    if (wasBusy)
        Q_EMIT closed();
}

void ServerConversation::closeConnection() {
    m_timer3.stop();
    m_connectTimer.stop();
    m_answerTimer.stop();
    m_state = State::Closed;
    // abort closes at once and drops unsent data; the partial answer in the reader goes with the
    // connection.
    m_socket.abort();
    m_reader.clear();
    m_waiting.clear();
}

void ServerConversation::endConversation() {
    closeConnection();
    if (m_toSend.isEmpty())
        Q_EMIT closed();
    else
        openConnection();
}

void ServerConversation::Timer3Timer() {
    if (m_state != State::Open) {
        TCPDis();
        return;
    }
    const QByteArray bytes = m_socket.readAll();
    const bool connected = m_socket.state() == QAbstractSocket::ConnectedState;
    // New bytes restart the answer timer, so an answer that keeps arriving is not cut off.
    if (!bytes.isEmpty()) {
        m_reader.append(bytes);
        m_answerTimer.start(m_answerTimeoutMs);
    }
    const QList<ServerAnswer> answers = m_reader.take(bytes.isEmpty(), !connected);
    for (const ServerAnswer &answer : answers)
        act(answer);
    // A peer that closed without an answer ending the conversation counts as a failure; if act
    // already ended it, m_state is no longer Open.
    if (m_state == State::Open && !connected)
        giveUp();
}

void ServerConversation::onAnswerTimeout() {
    if (m_state != State::Open)
        return;
    // At the time-out the reader is asked, with both flags set, for whatever answers it holds
    // before giving up.
    const QList<ServerAnswer> answers = m_reader.take(true, true);
    for (const ServerAnswer &answer : answers)
        act(answer);
    if (m_state == State::Open)
        giveUp();
}

void ServerConversation::act(const ServerAnswer &answer) {
    switch (answer.kind) {
    case ServerAnswer::Kind::Message:
        m_prompts.inform(answer.text);
        endConversation();
        break;
    case ServerAnswer::Kind::SignedIn:
        m_http = answer.access;
        // Only one SignIn entry is removed; the notes query is sent only when no other request of
        // this connection is still waiting.
        m_waiting.removeOne(Request::SignIn);
        // An earlier answer of the same read may have ended the conversation already.
        if (m_state == State::Open && m_waiting.isEmpty())
            soobsen(Request::NotesQuery, serverRequests::notesQuery(account()));
        break;
    case ServerAnswer::Kind::Notes:
        Q_EMIT notesAnnounced();
        endConversation();
        break;
    case ServerAnswer::Kind::Refused:
        m_prompts.inform(NoRights, MessageKind::Error);
        endConversation();
        break;
    }
}

void ServerConversation::giveUp() {
    // The lists are copied first, because TCPDis clears both.
    QList<Request> failed = m_waiting;
    for (const Pending &pending : std::as_const(m_toSend))
        failed.append(pending.request);
    TCPDis();
    // A lost notes query is reported as a failed sign-in, and each kind is reported once, however
    // many requests of it were lost.
    const bool signIn = failed.contains(Request::SignIn) || failed.contains(Request::NotesQuery);
    if (signIn)
        reportFailure(Request::SignIn);
    if (failed.contains(Request::Command))
        reportFailure(Request::Command);
}

void ServerConversation::reportFailure(Request request) {
    if (request == Request::Command)
        m_prompts.inform(Unreachable, MessageKind::Error);
    else
        Q_EMIT signInFailed();
}

} // namespace kranvel
