/*
 * Implements CredentialStore with QtKeychain jobs under one fixed service name. Each read or write
 * starts an asynchronous job parented to this object and answers through the caller's callback
 * when the job's finished signal arrives. resultOf folds the keychain's error codes into three
 * results.
 */
#include "server/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

namespace kranvel {

namespace {

const QString Service = QStringLiteral("Kranvel");

// Any error code other than a missing entry counts as Unavailable.
CredentialStore::Result resultOf(const QKeychain::Job *job) {
    switch (job->error()) {
    case QKeychain::NoError:
        return CredentialStore::Result::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Result::NotFound;
    default:
        return CredentialStore::Result::Unavailable;
    }
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QObject *parent)
    : QObject(parent) {
}

void KeychainCredentialStore::read(const QString &key, ReadDone done) {
    // Parented to this object, so a job still running is destroyed together with the store.
    auto *job = new QKeychain::ReadPasswordJob(Service, this);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job *j) {
        const auto *readJob = static_cast<QKeychain::ReadPasswordJob *>(j);
        const Result result = resultOf(j);
        // The secret is passed on only for Ok; NotFound and Unavailable both give an empty text.
        done(result, result == Result::Ok ? readJob->textData() : QString());
    });
    job->start();
}

void KeychainCredentialStore::write(const QString &key, const QString &secret, WriteDone done) {
    QKeychain::Job *job = nullptr;
    // An empty secret removes the entry instead of storing an empty one.
    if (secret.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(Service, this);
    } else {
        auto *writeJob = new QKeychain::WritePasswordJob(Service, this);
        writeJob->setTextData(secret);
        job = writeJob;
    }
    job->setKey(key);
    // Removing an entry that does not exist leaves the store as asked.
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job *j) {
        const Result result = resultOf(j);
        done(result == Result::NotFound ? Result::Ok : result);
    });
    job->start();
}

} // namespace kranvel
