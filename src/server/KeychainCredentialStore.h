#pragma once

#include "server/CredentialStore.h"

#include <QObject>

namespace kranvel {

// The system's credential store (the Secret Service, KWallet, the Windows Credential
// Manager, the macOS keychain) through QtKeychain.
class KeychainCredentialStore : public QObject, public CredentialStore {
    Q_OBJECT
public:
    explicit KeychainCredentialStore(QObject *parent = nullptr);

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &secret, WriteDone done) override;
};

} // namespace kranvel
