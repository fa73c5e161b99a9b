/*
 * Stands in for CredentialStore in tests. behaviour decides whether read and write answer at once
 * from the secrets map, fail with Unavailable, or park their callbacks in heldReads and heldWrites
 * for the test to call later.
 */
#pragma once

#include "server/CredentialStore.h"

#include <QList>
#include <QMap>

namespace kranvel::test {

// A credential store in memory: it answers at once, refuses, or keeps the calls unanswered
// until the test answers them.
class FakeCredentialStore : public CredentialStore {
public:
    enum class Behaviour { Answer, Refuse, Hold };

    Behaviour behaviour = Behaviour::Answer;
    QMap<QString, QString> secrets;
    QList<ReadDone> heldReads;
    QList<WriteDone> heldWrites;
    QStringList writes; // every secret written, in order

    void read(const QString &key, ReadDone done) override {
        switch (behaviour) {
        case Behaviour::Answer:
            if (secrets.contains(key))
                done(Result::Ok, secrets.value(key));
            else
                done(Result::NotFound, QString());
            break;
        case Behaviour::Refuse:
            done(Result::Unavailable, QString());
            break;
        case Behaviour::Hold:
            // The callback is stored unanswered; the test must call it itself.
            heldReads << done;
            break;
        }
    }

    void write(const QString &key, const QString &secret, WriteDone done) override {
        // The secret is recorded before the switch, so refused and held writes are listed too.
        writes << secret;
        switch (behaviour) {
        case Behaviour::Answer:
            // An empty secret removes the key, so a later read returns NotFound.
            if (secret.isEmpty())
                secrets.remove(key);
            else
                secrets.insert(key, secret);
            done(Result::Ok);
            break;
        case Behaviour::Refuse:
            done(Result::Unavailable);
            break;
        case Behaviour::Hold:
            // The secrets map stays unchanged in Hold, even after the test answers the held
            // callback.
            heldWrites << done;
            break;
        }
    }
};

} // namespace kranvel::test
