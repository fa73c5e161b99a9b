/*
 * Keeps the server password in memory and copies it to a credential store through asynchronous
 * calls, each watched by a single-shot timer. startCall makes a Call record shared by the timer
 * and the store's callback, so a time-out and a late answer can tell which came first. m_writing
 * allows one write at a time. A password set during a write raises m_writePending, and
 * writeFinished then writes the newest m_password. storeStateChanged is emitted only when the
 * state really changes.
 */
#include "app/ServerPassword.h"

#include "server/CredentialStore.h"

#include <QPointer>
#include <QTimer>

namespace kranvel {

ServerPassword::ServerPassword(CredentialStore &store, const QString &key, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_key(key) {
}

void ServerPassword::setState(StoreState state) {
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT storeStateChanged(state);
}

std::shared_ptr<ServerPassword::Call> ServerPassword::startCall(std::function<void()> onTimeout) {
    auto call = std::make_shared<Call>();
    // The timer's context is this object, so the lambda never runs after the object is destroyed.
    // The Call is held by shared pointer and outlives this function.
    QTimer::singleShot(m_timeoutMs, this, [call, onTimeout = std::move(onTimeout)] {
        if (call->answered)
            return;
        call->timedOut = true;
        onTimeout();
    });
    return call;
}

void ServerPassword::load() {
    // The store's callback may arrive after this object is gone, so it checks a QPointer instead
    // of using this.
    QPointer<ServerPassword> self(this);
    auto call = startCall([this] { setState(StoreState::Unavailable); });
    m_store.read(m_key, [self, call](CredentialStore::Result result, const QString &secret) {
        call->answered = true;
        if (!self)
            return;
        // A late answer still counts: the store may have waited for the user to unlock it.
        self->setState(result == CredentialStore::Result::Unavailable ? StoreState::Unavailable
                                                                      : StoreState::Available);
        // A password the user has typed (m_typed) wins over one read from the store later.
        if (result == CredentialStore::Result::Ok && !self->m_typed) {
            self->m_password = secret;
            Q_EMIT self->loaded(secret);
        }
    });
}

void ServerPassword::adopt(const QString &password, std::function<void()> onStored) {
    m_password = password;
    Q_EMIT loaded(password);
    write(password, std::move(onStored));
}

void ServerPassword::setPassword(const QString &password) {
    m_typed = true;
    // An unchanged password is skipped unless a write is running. In that case it is queued, so
    // that the last value written matches m_password.
    if (password == m_password && !m_writing)
        return;
    m_password = password;
    write(password, {});
}

// One write at a time; a password typed meanwhile is written when the store has answered.
void ServerPassword::write(const QString &password, std::function<void()> onStored) {
    if (m_writing) {
        m_writePending = true;
        // Only the newest onStored is kept. A queued write without a callback leaves the earlier
        // one in place.
        if (onStored)
            m_pendingOnStored = std::move(onStored);
        return;
    }
    m_writing = true;
    QPointer<ServerPassword> self(this);
    // A time-out counts as the end of the write, so a pending write can go ahead. The late answer
    // then skips writeFinished because timedOut is set.
    auto call = startCall([this] {
        setState(StoreState::Unavailable);
        writeFinished();
    });
    m_store.write(m_key, password,
                  [self, call, onStored = std::move(onStored)](CredentialStore::Result result) {
                      call->answered = true;
                      if (!self)
                          return;
                      const bool ok = result == CredentialStore::Result::Ok;
                      self->setState(ok ? StoreState::Available : StoreState::Unavailable);
                      if (ok && onStored)
                          onStored();
                      if (!call->timedOut)
                          self->writeFinished();
                  });
}

void ServerPassword::writeFinished() {
    m_writing = false;
    if (!m_writePending)
        return;
    m_writePending = false;
    // std::exchange hands over the pending callback and empties the member in one step, so the
    // callback cannot be passed on twice.
    write(m_password, std::exchange(m_pendingOnStored, {}));
}

} // namespace kranvel
