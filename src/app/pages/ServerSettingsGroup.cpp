/*
 * Builds the server group: a checkbox that enables a panel of address, port, login, password and
 * organisation fields, and a note shown when the password store is unavailable. Each field writes
 * to SettingsStore on textEdited, which fires only on user edits, so showSettings can fill the
 * fields with setText without writing them back. The password goes to ServerPassword rather than
 * the store, and ServerPassword's loaded signal writes its text into the field. Both the checkbox
 * handler and showSettings end in applyUseServer, which enables the panel and emits
 * useServerChanged.
 */
#include "app/pages/ServerSettingsGroup.h"

#include "app/ServerPassword.h"
#include "app/widgets/Pictures.h"
#include "db/SettingsStore.h"
#include "model/Session.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kranvel {

namespace {

// Creates a line edit owned by parent and gives it the object name. The constructor parents every
// field to m_fields, so disabling that one widget disables all of them together.
QLineEdit *field(const QString &name, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

ServerSettingsGroup::ServerSettingsGroup(Session &session, SettingsStore &store,
                                         ServerPassword &password, QWidget *parent)
    : QGroupBox(QStringLiteral("Сервер"), parent)
    , m_session(session)
    , m_store(store)
    , m_password(password)
    , m_useServer(new QCheckBox(QStringLiteral("Использовать сервер"), this))
    , m_fields(new QWidget(this))
    , m_host(field(QStringLiteral("sEdit2"), m_fields))
    , m_port(field(QStringLiteral("sEdit5"), m_fields))
    , m_login(field(QStringLiteral("sEdit3"), m_fields))
    , m_passwordEdit(field(QStringLiteral("sEdit4"), m_fields))
    , m_organizac(field(QStringLiteral("sEditOrganizac"), m_fields))
    , m_eye(new QToolButton(m_fields))
    , m_storeNote(
          new QLabel(QStringLiteral("Хранилище паролей недоступно: пароль до выхода"), this)) {
    m_useServer->setObjectName(QStringLiteral("sCheckBox1"));
    m_fields->setObjectName(QStringLiteral("Rectangle87"));
    // Typed input is limited to integers from 0 to 65535. setServerPort still receives the text,
    // not a number.
    m_port->setValidator(new QIntValidator(0, 65535, m_port));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_eye->setObjectName(QStringLiteral("Image6"));
    m_eye->setIcon(pictures::eye(20));
    m_eye->setAutoRaise(true);
    m_eye->setCursor(Qt::PointingHandCursor);
    // NoFocus stops a click on the eye from taking keyboard focus away from the password field.
    m_eye->setFocusPolicy(Qt::NoFocus);
    m_storeNote->setObjectName(QStringLiteral("LabPasswordStore"));
    m_storeNote->setStyleSheet(QStringLiteral("color: #C00000; font-size: 8pt;"));
    m_storeNote->setWordWrap(true);
    // Stays hidden until showStoreState finds the store Unavailable.
    m_storeNote->hide();

    auto *passwordRow = new QHBoxLayout;
    passwordRow->setContentsMargins(0, 0, 0, 0);
    passwordRow->setSpacing(4);
    passwordRow->addWidget(m_passwordEdit, 1);
    passwordRow->addWidget(m_eye);
    auto *form = new QFormLayout(m_fields);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("IP"), m_host);
    form->addRow(QStringLiteral("Порт"), m_port);
    form->addRow(QStringLiteral("Логин"), m_login);
    form->addRow(QStringLiteral("Пароль"), passwordRow);
    form->addRow(QStringLiteral("Организация"), m_organizac);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_useServer);
    layout->addWidget(m_fields);
    layout->addWidget(m_storeNote);

    connect(m_useServer, &QCheckBox::toggled, this, &ServerSettingsGroup::sCheckBox1Change);
    connect(m_host, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_store.setServerHost(text);
        Q_EMIT serverAddressChanged();
    });
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_store.setServerPort(text);
        Q_EMIT serverAddressChanged();
    });
    connect(m_login, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_store.setServerLogin(text); });
    connect(m_organizac, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_store.setOrganizac(text); });
    connect(m_passwordEdit, &QLineEdit::textEdited, &m_password, &ServerPassword::setPassword);
    // The password is shown only while the eye is held down: pressed switches to Normal echo and
    // released switches back to Password.
    connect(m_eye, &QToolButton::pressed, this,
            [this] { m_passwordEdit->setEchoMode(QLineEdit::Normal); });
    connect(m_eye, &QToolButton::released, this,
            [this] { m_passwordEdit->setEchoMode(QLineEdit::Password); });
    connect(&m_password, &ServerPassword::loaded, m_passwordEdit, &QLineEdit::setText);
    connect(&m_password, &ServerPassword::storeStateChanged, this,
            &ServerSettingsGroup::showStoreState);
    // Sets the note's first visibility, because the connection above only reacts to later state
    // changes.
    showStoreState();
}

void ServerSettingsGroup::showSettings() {
    const Settings &s = m_session.settings;
    m_host->setText(s.serverHost);
    m_port->setText(s.serverPortText);
    m_login->setText(s.serverLogin);
    m_organizac->setText(s.organizac);
    m_passwordEdit->setText(m_password.password());
    {
        // The blocker stops setChecked from calling sCheckBox1Change, which would write useServer
        // back to the store. applyUseServer below applies the effects explicitly, so they also
        // happen when the checked state does not change.
        const QSignalBlocker blocker(m_useServer);
        m_useServer->setChecked(s.useServer);
    }
    applyUseServer(s.useServer);
    Q_EMIT serverAddressChanged();
}

void ServerSettingsGroup::sCheckBox1Change(bool on) {
    m_store.setUseServer(on);
    applyUseServer(on);
}

void ServerSettingsGroup::applyUseServer(bool on) {
    m_fields->setEnabled(on);
    Q_EMIT useServerChanged(on);
}

void ServerSettingsGroup::showStoreState() {
    m_storeNote->setVisible(m_password.storeState() == ServerPassword::StoreState::Unavailable);
}

} // namespace kranvel
