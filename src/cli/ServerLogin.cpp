/*
 * Gathers what a server command needs before it talks to the school server: the date option, the
 * opened workspace, and a ServerAccount filled from the stored settings, with the password taken
 * from standard input or from the keychain credential store. openForServer runs these checks in
 * order and stops at the first failure, leaving its reason in error. waitUntil lets the
 * single-threaded command line run the Qt event loop until an asynchronous condition holds or a
 * time limit passes, so callbacks and timers can fire in the meantime.
 */
#include "cli/ServerLogin.h"

#include "cli/CliWorkspace.h"
#include "cli/Options.h"
#include "db/Database.h"
#include "server/KeychainCredentialStore.h"
#include "server/ServerAccount.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace kranvel {

namespace {

const QString PasswordStdinOption = QStringLiteral("password-stdin");
// Upper bound on waiting for the credential store's answer; after 5000 ms without one, the
// password is treated as absent.
constexpr int StoreTimeoutMs = 5000;
// waitUntil re-checks its condition every 10 ms, so a condition that becomes true is noticed at
// most about that late.
constexpr int PollMs = 10;

// The first line of standard input, without its line break.
QString passwordFromStdin() {
    QFile input;
    // When standard input cannot be opened the result is empty, which serverAccount then reports
    // as no password received.
    if (!input.open(stdin, QIODevice::ReadOnly))
        return QString();
    // Only one line is read. Both \r and \n are stripped from its end, so "secret\r\n" yields
    // "secret".
    QByteArray line = input.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// The password the editor stored for the database at path, or empty when the store has none,
// refuses or does not answer in time.
QString storedPassword(const QString &path) {
    KeychainCredentialStore store;
    QEventLoop loop;
    QString password;
    bool answered = false;
    // The callback may run synchronously inside read() or later from the event loop, and answered
    // tells the two apart. Any result other than Ok leaves password empty.
    store.read(path, [&](CredentialStore::Result result, const QString &secret) {
        if (result == CredentialStore::Result::Ok)
            password = secret;
        answered = true;
        loop.quit();
    });
    // The loop is entered only when no answer has come yet. This avoids waiting out the whole
    // timeout after a synchronous answer.
    if (!answered) {
        // If the store stays silent, the timer ends the wait and the empty password is returned.
        QTimer::singleShot(StoreTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return password;
}

} // namespace

CommandOption passwordStdinOption() {
    return {PasswordStdinOption, QString(),
            QStringLiteral("пароль сервера из первой строки стандартного ввода (когда "
                           "хранилища паролей нет)")};
}

bool serverAccount(const Options &options, CliWorkspace &workspace, ServerAccount *account,
                   QString *error) {
    *account = ServerAccount::fromSettings(workspace.session().settings, QString());
    // Settings are checked before any password is sought, so a command with the server switched
    // off or half configured never reads standard input or the credential store.
    if (!account->useServer) {
        *error = QStringLiteral("Для использования этой функции необходимо указать данные "
                                "сервера в Настройках программы");
        return false;
    }
    if (account->host.isEmpty() || account->port.isEmpty() || account->login.isEmpty()) {
        *error = QStringLiteral("Вы не указали настройки сервера");
        return false;
    }
    // With --password-stdin the credential store is not consulted at all. Otherwise the store is
    // looked up by the database file path.
    account->password = options.isSet(PasswordStdinOption)
                            ? passwordFromStdin()
                            : storedPassword(workspace.database().path());
    if (account->password.isEmpty()) {
        *error = options.isSet(PasswordStdinOption)
                     ? QStringLiteral("Пароль сервера не получен: первая строка стандартного "
                                      "ввода пуста")
                     : QStringLiteral("Пароля сервера нет в хранилище паролей: введите его в "
                                      "Настройках редактора или передайте через "
                                      "--password-stdin");
        return false;
    }
    return true;
}

bool openForServer(const Options &options, CliWorkspace &workspace, QDate *date,
                   ServerAccount *account, QString *error) {
    // Short-circuit order: the date is validated before the workspace is opened, and the account
    // is read only from an opened workspace's settings.
    return dateOption(options, date, error) && workspace.open(error) &&
           serverAccount(options, workspace, account, error);
}

bool waitUntil(const std::function<bool()> &finished, int limitMs) {
    // A condition that already holds returns at once, without building an event loop.
    if (finished())
        return true;
    QEventLoop loop;
    QTimer poll;
    // Polling instead of waiting on a signal lets any predicate be waited on; the first tick that
    // finds it true ends the loop early.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished())
            loop.quit();
    });
    poll.start(PollMs);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The condition is evaluated again after the loop, so one that became true just as the limit
    // expired still counts as success.
    return finished();
}

} // namespace kranvel
