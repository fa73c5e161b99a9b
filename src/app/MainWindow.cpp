#include "app/MainWindow.h"

#include "app/KeychainCredentialStore.h"
#include "app/LoadPage.h"
#include "app/MessageOverlay.h"
#include "app/OverlayPanel.h"
#include "app/ServerPassword.h"
#include "app/SettingsPage.h"
#include "app/SingleInstanceGuard.h"
#include "app/TabStrip.h"
#include "app/WindowSizeRules.h"
#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/TemplateStore.h"
#include "db/Workspace.h"

#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QVBoxLayout>

namespace kranvel {

namespace {

// Geometry of the parts of the window that the size rules read.
constexpr int NotesPanelWidth = 250;
constexpr int NoteMemoHeight = 50;
constexpr int DateBarHeight = 40;

QWidget *makePage(const QString &name, QWidget *parent) {
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    page->hide();
    return page;
}

} // namespace

MainWindow::MainWindow(const StartupOptions &options, QWidget *parent)
    : QMainWindow(parent) {
    buildWindow();
    FormCreate(options);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWindow() {
    setWindowTitle(caption());
    auto *root = new QWidget(this);
    root->setObjectName(QStringLiteral("Form1"));
    setCentralWidget(root);

    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new TabStrip(root);
    layout->addWidget(m_tabs);
    m_tab1 = makePage(QStringLiteral("Tab_1"), root);
    m_tab2 = makePage(QStringLiteral("Tab_2"), root);
    m_tab4 = makePage(QStringLiteral("Tab_4"), root);
    for (QWidget *page : {m_tab1, m_tab2, m_tab4})
        layout->addWidget(page, 1);
    layout->addStretch(0);

    m_overlay = new MessageOverlay(root, [this](bool stat) { FormEnable(stat); });
    connect(m_overlay, &MessageOverlay::terminateRequested, this, [this] {
        m_terminating = true;
        Q_EMIT terminateRequested();
    });
    connect(m_tabs, &TabStrip::tabClicked, this, &MainWindow::onTabClicked);
}

void MainWindow::FormEnable(bool stat) {
    m_tabs->setEnabled(stat);
    for (QWidget *page : {m_tab1, m_tab2, m_tab4})
        page->setEnabled(stat);
}

// The start-up sequence, in its fixed order.
void MainWindow::FormCreate(const StartupOptions &options) {
    // Single instance. A second copy only says so; its button ends it, and it never
    // touches the workspace of the copy that runs.
    m_guard = std::make_unique<SingleInstanceGuard>(options.instanceLockPath);
    if (!m_guard->tryAcquire()) {
        m_anotherInstance = true;
        NachSost();
        m_overlay->inform(QStringLiteral("Программа уже запущена"), MessageKind::Fatal);
        return;
    }

    m_session.adr = QDir::cleanPath(QDir(options.workspace).absolutePath());
    if (!openWorkspace())
        return;
    buildPages(options);

    NachSost();

    m_session.max_ur = 6;
    m_session.vibr_den_set = 1;
    m_session.chek_pderm = 0;
    m_session.tab1vis = 0;
    m_session.prinud = 0;
    m_session.collor.reset();

    const QDate today = QDate::currentDate();
    m_session.vibor_dat = 0;
    m_session.copyFromDate = today;
    m_session.editDate = today;
    m_session.targetDate = today;
    m_session.vibor_dat = 1;
    m_session.vt_sm_x = 0;
    m_session.vt_sm_y = 0;

    loadSettings();
    readClassesAndTeachers();
    applyInitialSize();
    LoadSetkaDB(m_session, *m_database);
    enablePages();
    m_session.chek_pderm = 1;
}

bool MainWindow::openWorkspace() {
    QString databasePath;
    QString error;
    if (!Workspace::prepare(m_session.adr, &databasePath, &error)) {
        NachSost();
        m_overlay->inform(error, MessageKind::Error);
        return false;
    }
    m_database = std::make_unique<Database>(databasePath, m_overlay);
    return true;
}

// The load and settings pages fill Tab_2 and Tab_4; their panels open over the whole window.
void MainWindow::buildPages(const StartupOptions &options) {
    CredentialStore *credentials = options.credentials;
    if (!credentials) {
        m_ownCredentials = std::make_unique<KeychainCredentialStore>();
        credentials = m_ownCredentials.get();
    }
    m_serverPassword = new ServerPassword(*credentials, m_database->path(), this);

    auto formEnable = [this](bool stat) { FormEnable(stat); };
    m_loadPage =
        new LoadPage(m_session, *m_database, *m_overlay, formEnable, centralWidget(), m_tab2);
    m_settingsPage =
        new SettingsPage(m_session, *m_database, *m_overlay, *m_serverPassword, m_tab4);
    for (auto [page, content] : {std::pair<QWidget *, QWidget *>{m_tab2, m_loadPage},
                                 std::pair<QWidget *, QWidget *>{m_tab4, m_settingsPage}}) {
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
    connect(m_loadPage, &LoadPage::classesChanged, this, &MainWindow::updateTimetableAvailability);
}

// LoadSetDB with zapret = 1, so that the controls do not write back what they are given.
// The server password comes from the credential store; one found in the clear moves there.
void MainWindow::loadSettings() {
    SettingsStore &store = m_settingsPage->store();
    m_session.zapret = 1;
    store.LoadSetDB();
    m_settingsPage->showSettings();
    m_session.zapret = 0;

    const QString clearText = store.clearTextPassword();
    if (clearText.isEmpty())
        m_serverPassword->load();
    else
        m_serverPassword->adopt(clearText, [&store] { store.forgetClearTextPassword(); });
}

void MainWindow::updateTimetableAvailability() {
    const bool available = m_session.tab1vis == 1;
    m_tabs->button(Mode::Timetable)->setEnabled(available);
    m_tabs->button(Mode::Template)->setEnabled(available);
    m_tabs->button(Mode::Load)->setEnabled(true);
    if (!available)
        m_tab1->hide();
}

void MainWindow::readClassesAndTeachers() {
    if (readTeachersAndClasses(m_session, *m_database))
        LoadNagruzkaBD(m_session, *m_database);
}

// The initial state of the tabs: nothing shown, only the settings tab enabled.
void MainWindow::NachSost() {
    for (QWidget *page : {m_tab1, m_tab2, m_tab4})
        page->hide();
    m_tabs->button(Mode::Timetable)->setEnabled(false);
    m_tabs->button(Mode::Load)->setEnabled(false);
    m_tabs->button(Mode::Template)->setEnabled(false);
    m_tabs->button(Mode::Settings)->setEnabled(true);
    m_session.mode = Mode::Timetable;
    m_tabs->setActiveMode(Mode::Timetable);
}

// With no classes only the load tab is usable and no page shows; otherwise the timetable.
void MainWindow::enablePages() {
    if (m_session.mas_Klass.isEmpty()) {
        m_tabs->button(Mode::Load)->setEnabled(true);
    } else {
        m_tab1->show();
        for (Mode mode : {Mode::Timetable, Mode::Load, Mode::Template})
            m_tabs->button(mode)->setEnabled(true);
        m_session.tab1vis = 1;
    }
    m_tabs->button(Mode::Settings)->setEnabled(true);
}

void MainWindow::applyInitialSize() {
    const QScreen *screen = this->screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1320;
    const int width =
        initialWindowWidth(m_session.settings.useServer, NotesPanelWidth, 0, screenWidth);
    const int height = initialWindowHeight(m_session.max_ur, NoteMemoHeight, DateBarHeight,
                                           m_session.tab1vis == 1);
    resize(width, height);
}

void MainWindow::onTabClicked(Mode mode) {
    showMode(mode);
}

void MainWindow::showMode(Mode mode) {
    // Leaving (or re-entering) the load page: the rest of the program sees the edited load.
    if (m_session.mode == Mode::Load)
        readClassesAndTeachers();
    for (QWidget *page : {m_tab1, m_tab2, m_tab4})
        page->hide();
    m_session.mode = mode;
    m_tabs->setActiveMode(mode);
    switch (mode) {
    case Mode::Timetable:
    case Mode::Template:
        if (m_session.tab1vis == 1)
            m_tab1->show();
        break;
    case Mode::Load:
        m_tab2->show();
        if (m_loadPage)
            m_loadPage->enter();
        break;
    case Mode::Settings:
        // Without a workspace the settings page stays empty.
        m_tab4->show();
        if (m_settingsPage)
            m_settingsPage->enter();
        break;
    }
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (m_terminating || m_anotherInstance) {
        event->accept();
        return;
    }
    m_overlay->infoBox()->hide();
    if (!m_overlay->ask(
            QStringLiteral("Несохраненные данные будут удалены.\r\nЗакрыть программу?"))) {
        event->ignore();
        return;
    }
    m_session.RecExit = 1;
    event->accept();
}

} // namespace kranvel
