#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kranvel {

class CredentialStore;

// The password of the school server. It lives in memory for the whole run, where the
// server connection reads it, and is kept in the system credential store between runs,
// never in the school database. Every call to the store is asynchronous and times out, so
// nothing waits for it; without a store the password works for the current run only.
class ServerPassword : public QObject {
    Q_OBJECT
public:
    enum class StoreState { Unknown, Available, Unavailable };

    static constexpr int DefaultTimeoutMs = 5000;

    // key names the password in the store.
    ServerPassword(CredentialStore &store, const QString &key, QObject *parent = nullptr);

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Starts reading the stored password; loaded() brings it unless the user has typed a
    // password meanwhile.
    void load();
    // Uses a password found elsewhere (in the clear) at once and hands it to the store;
    // onStored runs once the store holds it.
    void adopt(const QString &password, std::function<void()> onStored);
    // The user typed a password: kept in memory at once and handed to the store.
    void setPassword(const QString &password);

    QString password() const { return m_password; }
    StoreState storeState() const { return m_state; }

Q_SIGNALS:
    void loaded(const QString &password);
    void storeStateChanged(kranvel::ServerPassword::StoreState state);

private:
    void write(const QString &password, std::function<void()> onStored);
    void writeFinished();
    void setState(StoreState state);
    // The fate of one call to the store: answered, or given up after the time-out.
    struct Call {
        bool answered = false;
        bool timedOut = false;
    };
    // Runs onTimeout if the call has no answer when the time-out expires.
    std::shared_ptr<Call> startCall(std::function<void()> onTimeout);

    CredentialStore &m_store;
    QString m_key;
    QString m_password;
    bool m_typed = false;
    StoreState m_state = StoreState::Unknown;
    int m_timeoutMs = DefaultTimeoutMs;
    bool m_writing = false;
    bool m_writePending = false;
    std::function<void()> m_pendingOnStored;
};

} // namespace kranvel
