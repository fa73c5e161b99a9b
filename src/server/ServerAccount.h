#pragma once

#include <QString>

namespace kranvel {

struct Settings;

// What a conversation with the school server needs from the settings: the address, port,
// login and password of the "Настройки сети" group, "Использовать сервер" and the
// organisation sent with a publication. The password lives in memory only.
struct ServerAccount {
    QString host;      // sEdit2 "IP"
    QString port;      // sEdit5 "Порт", as typed
    QString login;     // sEdit3 "Логин"
    QString password;  // sEdit4 "Пароль"
    QString organizac; // "Организация"
    bool useServer = false;

    static ServerAccount fromSettings(const Settings &settings, const QString &password);

    // Address, port, login and password are all given.
    bool complete() const;
    // The port as a number; 0 when the field holds no whole number from 0 to 65535.
    quint16 portNumber() const;
};

} // namespace kranvel
