/*
 * Copies the server fields of Settings into a ServerAccount, with the password supplied
 * separately, and checks and parses them.
 */
#include "server/ServerAccount.h"

#include "model/Settings.h"

namespace kranvel {

ServerAccount ServerAccount::fromSettings(const Settings &settings, const QString &password) {
    ServerAccount account;
    account.host = settings.serverHost;
    account.port = settings.serverPortText;
    account.login = settings.serverLogin;
    account.password = password;
    account.organizac = settings.organizac;
    account.useServer = settings.useServer;
    return account;
}

bool ServerAccount::complete() const {
    return !host.isEmpty() && !port.isEmpty() && !login.isEmpty() && !password.isEmpty();
}

quint16 ServerAccount::portNumber() const {
    bool ok = false;
    const int value = port.toInt(&ok);
    // Example: "8080" gives 8080, while "70000" or "abc" give 0; a typed "0" also gives 0 and
    // cannot be told apart from a bad field.
    return ok && value >= 0 && value <= 65535 ? quint16(value) : 0;
}

} // namespace kranvel
