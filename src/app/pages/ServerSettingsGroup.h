#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kranvel {

class ServerPassword;
class SettingsStore;
struct Session;

// The server settings: "Использовать сервер" (sCheckBox1) and the network fields group
// Rectangle87 with address, port, login and password and the eye that shows the password
// while it is held, and the organisation named when a timetable is published.
class ServerSettingsGroup : public QGroupBox {
    Q_OBJECT
public:
    ServerSettingsGroup(Session &session, SettingsStore &store, ServerPassword &password,
                        QWidget *parent);

    // Puts the session's values into the controls and applies their effects.
    void showSettings();

Q_SIGNALS:
    // "Использовать сервер" changed: on, the notes panel shows; off, the connection closes
    // and the notes panel hides.
    void useServerChanged(bool on);
    // The server client's address or port changed.
    void serverAddressChanged();

private:
    void sCheckBox1Change(bool on);
    void applyUseServer(bool on);
    void showStoreState();

    Session &m_session;
    SettingsStore &m_store;
    ServerPassword &m_password;
    QCheckBox *m_useServer;
    QWidget *m_fields;
    QLineEdit *m_host;
    QLineEdit *m_port;
    QLineEdit *m_login;
    QLineEdit *m_passwordEdit;
    QLineEdit *m_organizac;
    QToolButton *m_eye;
    QLabel *m_storeNote;
};

} // namespace kranvel
