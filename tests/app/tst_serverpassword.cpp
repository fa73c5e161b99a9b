/*
 * Drives ServerPassword against a FakeCredentialStore whose behaviour field makes it answer,
 * refuse or hold each read and write until the test calls the held callback itself. Each test
 * builds a store, wraps it in a ServerPassword under one key, and calls load, setPassword or
 * adopt. It then checks the password, the store state and the loaded and storeStateChanged
 * signals. Held callbacks let a test choose when the store answers, which is how late answers,
 * time-outs and the queuing of writes are exercised. setTimeout(0) lets a pending time-out expire
 * while QTRY_COMPARE spins the event loop.
 */
#include "app/FakeCredentialStore.h"
#include "app/ServerPassword.h"

#include <QSignalSpy>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

using State = ServerPassword::StoreState;

class TestServerPassword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedPasswordIsLoaded();
    void withoutAStoreThePasswordLastsTheRun();
    void aSilentStoreTimesOutAndMayAnswerLate();
    void typedPasswordWinsOverALateAnswer();
    void oneWriteAtATime();
    void adoptedPasswordMovesToTheStore();
};

namespace {
// One key for every test; the fake keeps its secrets map under it, so store.secrets.value(Key)
// shows what was written.
const QString Key = QStringLiteral("/school/data.bcs");
}

void TestServerPassword::storedPasswordIsLoaded() {
    FakeCredentialStore store;
    store.secrets.insert(Key, QStringLiteral("секрет"));
    ServerPassword password(store, Key);
    QSignalSpy loaded(&password, &ServerPassword::loaded);
    // No behaviour is set and the fake answers inside load, so the password is in place and loaded
    // has fired once by the time load returns.
    password.load();
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(password.password(), QStringLiteral("секрет"));
    QCOMPARE(password.storeState(), State::Available);

    password.setPassword(QStringLiteral("новый"));
    QCOMPARE(store.secrets.value(Key), QStringLiteral("новый"));
    // An empty password removes the entry instead of storing an empty string.
    password.setPassword(QString());
    QVERIFY(!store.secrets.contains(Key));
}

void TestServerPassword::withoutAStoreThePasswordLastsTheRun() {
    FakeCredentialStore store;
    // Refuse makes the read fail; load turns that into Unavailable with exactly one
    // storeStateChanged.
    store.behaviour = FakeCredentialStore::Behaviour::Refuse;
    ServerPassword password(store, Key);
    QSignalSpy state(&password, &ServerPassword::storeStateChanged);
    password.load();
    QCOMPARE(password.storeState(), State::Unavailable);
    QCOMPARE(state.size(), 1);
    // With the store unavailable, setPassword keeps the value in memory only and nothing reaches
    // the secrets map.
    password.setPassword(QStringLiteral("pass"));
    QCOMPARE(password.password(), QStringLiteral("pass"));
    QVERIFY(store.secrets.isEmpty());
}

void TestServerPassword::aSilentStoreTimesOutAndMayAnswerLate() {
    FakeCredentialStore store;
    store.behaviour = FakeCredentialStore::Behaviour::Hold;
    ServerPassword password(store, Key);
    // A zero time-out lets the unanswered read expire on the next pass through the event loop.
    password.setTimeout(0);
    QSignalSpy loaded(&password, &ServerPassword::loaded);
    password.load();
    // The held read has not answered and no event has run yet, so the state is still Unknown right
    // after load.
    QCOMPARE(password.storeState(), State::Unknown);
    QTRY_COMPARE(password.storeState(), State::Unavailable);

    // The store answers after all, for instance once the user has unlocked it.
    store.heldReads.takeFirst()(CredentialStore::Result::Ok, QStringLiteral("поздно"));
    // A late Ok answer revives the store: the state goes back to Available, the password is taken
    // and loaded is emitted just once.
    QCOMPARE(password.storeState(), State::Available);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(password.password(), QStringLiteral("поздно"));
}

void TestServerPassword::typedPasswordWinsOverALateAnswer() {
    FakeCredentialStore store;
    store.behaviour = FakeCredentialStore::Behaviour::Hold;
    ServerPassword password(store, Key);
    QSignalSpy loaded(&password, &ServerPassword::loaded);
    password.load();
    // The password is typed while the read is still held; the later answer must neither overwrite
    // it nor emit loaded.
    password.setPassword(QStringLiteral("набрал"));
    store.heldReads.takeFirst()(CredentialStore::Result::Ok, QStringLiteral("старый"));
    QCOMPARE(loaded.size(), 0);
    QCOMPARE(password.password(), QStringLiteral("набрал"));
}

void TestServerPassword::oneWriteAtATime() {
    FakeCredentialStore store;
    store.behaviour = FakeCredentialStore::Behaviour::Hold;
    ServerPassword password(store, Key);
    // With writes held only "a" goes out; "ab" and "abc" wait, and only the newest waiting value
    // is kept.
    password.setPassword(QStringLiteral("a"));
    password.setPassword(QStringLiteral("ab"));
    password.setPassword(QStringLiteral("abc"));
    QCOMPARE(store.writes, QStringList{QStringLiteral("a")});

    // Answering "a" sends the newest pending value, so the log reads a, abc and "ab" is never
    // written.
    store.heldWrites.takeFirst()(CredentialStore::Result::Ok);
    QCOMPARE(store.writes, QStringList({QStringLiteral("a"), QStringLiteral("abc")}));
    // Nothing is pending after "abc", so answering it writes nothing more and the store counts as
    // Available.
    store.heldWrites.takeFirst()(CredentialStore::Result::Ok);
    QCOMPARE(store.writes.size(), 2);
    QCOMPARE(password.storeState(), State::Available);

    // A write the store never answers gives way to the next one after the time-out.
    password.setTimeout(0);
    // "x" becomes the third write and is never answered; once the zero time-out expires, "xy" goes
    // out as the fourth and the state turns Unavailable.
    password.setPassword(QStringLiteral("x"));
    password.setPassword(QStringLiteral("xy"));
    QTRY_COMPARE(store.writes.size(), 4);
    QCOMPARE(store.writes.last(), QStringLiteral("xy"));
    QCOMPARE(password.storeState(), State::Unavailable);
}

void TestServerPassword::adoptedPasswordMovesToTheStore() {
    // adopt keeps the given password at once in both cases and calls the callback before
    // returning, but only when the store accepted the write: Answer sets moved, Refuse leaves it
    // false.
    for (auto behaviour :
         {FakeCredentialStore::Behaviour::Answer, FakeCredentialStore::Behaviour::Refuse}) {
        FakeCredentialStore store;
        store.behaviour = behaviour;
        ServerPassword password(store, Key);
        bool moved = false;
        password.adopt(QStringLiteral("из базы"), [&moved] { moved = true; });
        QCOMPARE(password.password(), QStringLiteral("из базы"));
        QCOMPARE(moved, behaviour == FakeCredentialStore::Behaviour::Answer);
    }
}

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestServerPassword)
#include "tst_serverpassword.moc"
