#include "app/MainWindow.h"

#include "app/GuideWindow.h"
#include "app/ReportWindow.h"
#include "app/RestoreFromCopy.h"
#include "app/ServerPassword.h"
#include "app/WindowSizeRules.h"
#include "app/grid/GridView.h"
#include "app/pages/ArrangeRunner.h"
#include "app/pages/LessonEntryHandlers.h"
#include "app/pages/LoadPage.h"
#include "app/pages/SettingsPage.h"
#include "app/pages/TeacherWeekCommands.h"
#include "app/pages/TimetablePage.h"
#include "app/pages/WindowChecks.h"
#include "app/panels/ArrangeControls.h"
#include "app/panels/ArrangeProgressPanel.h"
#include "app/panels/DateBar.h"
#include "app/panels/MessageOverlay.h"
#include "app/panels/NotesPanel.h"
#include "app/panels/OldFilesPanel.h"
#include "app/panels/OverlayPanel.h"
#include "app/panels/TeacherWeekPanel.h"
#include "app/widgets/TabStrip.h"
#include "app/widgets/WeekdayStrip.h"
#include "db/BlockedSubjects.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/LessonsPerDay.h"
#include "db/SingleInstanceGuard.h"
#include "db/TemplateStore.h"
#include "db/Workspace.h"
#include "server/KeychainCredentialStore.h"
#include "server/NotesList.h"
#include "server/ServerConversation.h"
#include "timetable/DatedTimetables.h"
#include "timetable/GridGeometry.h"
#include "timetable/LegacyImport.h"
#include "timetable/SchoolStartup.h"
#include "timetable/SecondShift.h"
#include "timetable/TabEntry.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace kranvel {

namespace {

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
    const auto formEnable = [this](bool stat) { FormEnable(stat); };
    m_overlay = new MessageOverlay(root, formEnable);
    m_page = new TimetablePage(m_session, *m_overlay, formEnable, root, root);
    m_page->hide();
    m_tab1 = m_page;
    m_tab2 = makePage(QStringLiteral("Tab_2"), root);
    m_tab4 = makePage(QStringLiteral("Tab_4"), root);
    for (QWidget *page : {m_tab1, m_tab2, m_tab4})
        layout->addWidget(page, 1);
    layout->addStretch(0);
    m_oldFiles = new OldFilesPanel(m_session, *m_overlay, formEnable, root);
    // A message over the teacher's week leaves the week usable when it closes.
    m_overlay->registerEditorPanel(m_page->teacherWeek()->weekPanel());

    m_progress = new ArrangeProgressPanel(root);
    m_runner = std::make_unique<ArrangeRunner>(m_session, *m_overlay);
    connectArrangement();

    connect(m_overlay, &MessageOverlay::terminateRequested, this, [this] {
        m_terminating = true;
        Q_EMIT terminateRequested();
    });
    connect(m_tabs, &TabStrip::tabClicked, this, &MainWindow::onTabClicked);
    connect(m_page, &TimetablePage::panelToggleClicked, this, &MainWindow::LabPanInstrClick);

    // The report window lives beside the main window for the whole run.
    m_report = new ReportWindow(m_session, formEnable, this);
    connect(m_page, &TimetablePage::hoursReportRequested, m_report, &ReportWindow::open);
    m_guide = new GuideWindow(this);
    addKeys();
}

void MainWindow::addKeys() {
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, m_guide, &GuideWindow::open);

    // A tab's key works only where a click on the tab would.
    int number = 1;
    for (Mode mode : {Mode::Timetable, Mode::Template, Mode::Load, Mode::Settings}) {
        const QKeySequence keys(QStringLiteral("Ctrl+%1").arg(number++));
        m_tabs->button(mode)->setToolTip(keys.toString(QKeySequence::NativeText));
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, mode] {
            if (m_tabs->isEnabled() && m_tabs->button(mode)->isEnabled())
                onTabClicked(mode);
        });
    }
}

void MainWindow::FormEnable(bool stat) {
    m_formEnabled = stat;
    m_tabs->setEnabled(stat && m_arrangementIdle);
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
        stopStartup(QStringLiteral("Программа уже запущена"));
        return;
    }

    m_session.adr = QDir::cleanPath(QDir(options.workspace).absolutePath());
    if (!openWorkspace())
        return;
    buildPages(options);
    // From here on every load runs the checks of the day.
    m_checks = std::make_unique<WindowChecks>(
        m_session, *m_overlay, [this] { sCheckListBox1Checked(m_session, *m_database); },
        [this](const MissingTeacherList &list) { m_page->showMissingTeachers(list); });
    m_session.checks = m_checks.get();

    NachSost();

    m_session.max_ur = 6;
    m_session.vibr_den_set = 1;
    m_session.chek_pderm = 0;
    m_session.tab1vis = 0;
    m_session.collor.reset();

    const QDate today = QDate::currentDate();
    m_session.copyFromDate = today;
    m_session.editDate = today;
    m_session.targetDate = today;
    m_page->showDates();
    m_session.vibor_dat = 1;
    m_session.vt_sm_x = 0;
    m_session.vt_sm_y = 0;
    m_page->setToolPanelShown(false);
    m_page->TextKnop();

    QString importError;
    loadSettings(importOldData(&importError));

    // The grid, the window's width with the grid's, the template, the window's height.
    loadTeachersAndGrid(m_session, *m_database, StoredSubjects::Rebuild);
    // A template with fewer lesson rows than the day could never be saved, and the
    // second-shift boundaries must lie inside the grid.
    fitTemplateToLessons(m_session, *m_database);
    fitSecondShift(m_session, *m_database);
    m_page->ShirMenu();
    applyInitialWidth();
    LoadSetkaDB(m_session, *m_database);
    applyInitialHeight();

    startupChoosers(m_session);
    m_page->tools()->showDisplayOptions();

    showTodaysTimetable();
    // A failed import is what the user must read first: today's file may only fail after it.
    QStringList failures;
    for (const QString &failure : {importError, m_backupError}) {
        if (!failure.isEmpty())
            failures << failure;
    }
    if (!failures.isEmpty())
        m_overlay->inform(failures.join(QStringLiteral("\r\r")), MessageKind::Error);
    m_page->placeFrameAndMemo();
    signInAtStartup();
    enablePages();
    EnabledKomponent(true);
    m_session.chek_pderm = 1;
    m_page->refresh();
    // The keyboard starts in the first lesson, so a day can be typed at once.
    if (m_session.tab1vis == 1)
        m_page->focusFirstCell();
}

void MainWindow::buildServer() {
    m_server = std::make_unique<ServerConversation>(*m_overlay, [this] {
        return ServerAccount::fromSettings(m_session.settings, m_serverPassword->password());
    });
    m_notes =
        std::make_unique<NotesList>(*m_server, *m_overlay, [this] { return m_session.targetDate; });
    m_page->setServer(m_server.get(), m_notes.get());
}

void MainWindow::onUseServerChanged(bool on) {
    if (!m_server)
        return;
    if (!on)
        m_server->TCPDis();
    else if (m_session.zapret == 0)
        m_server->ServerConekt();
}

// The password store may answer after start-up; the sign-in then waits for it.
void MainWindow::signInAtStartup() {
    if (!m_serverPassword->password().isEmpty()) {
        m_server->ServerConekt();
        return;
    }
    connect(
        m_serverPassword, &ServerPassword::loaded, this, [this] { m_server->ServerConekt(); },
        Qt::SingleShotConnection);
}

void MainWindow::stopStartup(const QString &message) {
    NachSost();
    m_overlay->inform(message, MessageKind::Fatal);
    // The window is not sized by a start that stops here: it takes the message's size.
    resize(centralWidget()->minimumSizeHint().expandedTo(m_overlay->infoBox()->size() +
                                                         QSize(40, 40)));
}

bool MainWindow::openWorkspace() {
    QString databasePath;
    QString error;
    if (!Workspace::prepare(m_session.adr, &databasePath, &error)) {
        // Nothing can be done without the database: the message's button ends the program.
        stopStartup(error);
        return false;
    }
    // The day's copy is made before start-up writes anything; a failure is told at its end.
    QString reason;
    if (!DatabaseBackup::makeDaily(m_session.adr, databasePath, QDate::currentDate(), &reason)) {
        m_backupError = QStringLiteral("Не удалось сделать резервную копию базы данных: %1. "
                                       "Программа работает без сегодняшней копии.")
                            .arg(reason);
    }
    m_database = std::make_unique<Database>(databasePath, m_overlay);
    m_page->setDatabase(m_database.get());
    m_report->setDatabase(m_database.get());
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
    buildServer();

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
    connect(m_settingsPage, &SettingsPage::deleteOldTimetablesRequested, this,
            &MainWindow::openOldFilesPanel);
    m_restore = new RestoreFromCopy(
        *m_database, *m_overlay, m_session.adr, [this] { reloadSchool(); }, this);
    connect(m_settingsPage, &SettingsPage::restoreFromCopyRequested, m_restore,
            &RestoreFromCopy::start);
    connect(m_settingsPage, &SettingsPage::useServerChanged, m_page, &TimetablePage::ShirMenu);
    connect(m_settingsPage, &SettingsPage::useServerChanged, this, &MainWindow::onUseServerChanged);
    connect(m_settingsPage, &SettingsPage::columnWidthChanged, m_page, &TimetablePage::refresh);
    connect(m_settingsPage, &SettingsPage::secondShiftChanged, m_page->tools()->arrangeControls(),
            &ArrangeControls::setSecondShiftShown);
    connect(m_settingsPage, &SettingsPage::passesChanged, m_progress,
            &ArrangeProgressPanel::setPasses);
}

// The one-time import of the older files, marked done in the same transaction (it runs
// whole here, before the settings are read, instead of leaving the template to a later
// step). A failure leaves its one sentence in error and start-up goes on with the data as
// it was. Returns the server password found in the old settings.
QString MainWindow::importOldData(QString *error) {
    LegacyImport import(m_session, *m_database);
    return import.run(error) ? import.password() : QString();
}

// LoadSetDB with zapret = 1, so that the controls do not write back what they are given.
// The server password comes from the credential store; one found in the old settings or in
// the clear moves there.
void MainWindow::loadSettings(const QString &importedPassword) {
    SettingsStore &store = m_settingsPage->store();
    m_session.zapret = 1;
    store.LoadSetDB();
    m_settingsPage->showSettings();
    m_page->tools()->arrangeControls()->showChoices();
    m_session.zapret = 0;

    const QString clearText = store.clearTextPassword();
    const QString found = importedPassword.isEmpty() ? clearText : importedPassword;
    if (found.isEmpty()) {
        m_serverPassword->load();
        return;
    }
    m_serverPassword->adopt(found, [&store, clearText] {
        if (!clearText.isEmpty())
            store.forgetClearTextPassword();
    });
}

// After the database was replaced: everything start-up reads from it is read again. The
// settings page stays shown; the timetable and template grids are rebuilt when entered.
void MainWindow::reloadSchool() {
    m_session.zapret = 1;
    m_settingsPage->store().LoadSetDB();
    m_settingsPage->showSettings();
    m_page->tools()->arrangeControls()->showChoices();
    m_session.zapret = 0;
    loadTeachersAndGrid(m_session, *m_database, StoredSubjects::Rebuild);
    fitTemplateToLessons(m_session, *m_database);
    fitSecondShift(m_session, *m_database);
    m_page->ShirMenu();
    LoadSetkaDB(m_session, *m_database);
    startupChoosers(m_session);
    m_page->tools()->showDisplayOptions();
    m_session.tab1vis = m_session.mas_Klass.isEmpty() ? 0 : 1;
    updateTimetableAvailability();
    m_settingsPage->enter();
}

void MainWindow::updateTimetableAvailability() {
    const bool available = m_session.tab1vis == 1;
    m_tabs->button(Mode::Timetable)->setEnabled(available);
    m_tabs->button(Mode::Template)->setEnabled(available);
    m_tabs->button(Mode::Load)->setEnabled(true);
    if (!available)
        m_tab1->hide();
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
    m_page->applyMode(Mode::Timetable);
    m_page->dateBar()->weekdays()->setActiveDay(m_session.vibr_den_set);
}

// Today's timetable when its file exists, else a cleared grid with the frame on (1, 1).
void MainWindow::showTodaysTimetable() {
    enterTimetable(m_session, *m_database, *m_overlay);
    if (m_session.grid.klassvis() >= 1)
        m_page->grid()->RamkaKoord(1, 1);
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

void MainWindow::applyInitialWidth() {
    const QScreen *screen = this->screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1320;
    const int columns = m_session.grid.klassvis();
    const int needed =
        columns >= 1 ? gridGeometry::widthNeededByGrid(m_session.settings.columnWidth, columns) : 0;
    resize(initialWindowWidth(!m_page->tools()->notesPanel()->isHidden(), ToolPanel::NotesWidth,
                              needed, screenWidth),
           height());
}

void MainWindow::applyInitialHeight() {
    resize(width(), initialWindowHeight(m_session.max_ur, gridGeometry::MemoHeight, DateBar::Height,
                                        !m_tab1->isHidden()));
}

void MainWindow::onTabClicked(Mode mode) {
    if (!m_database || m_runner->isRunning())
        return;
    if (modeSwitchAsks(m_session.mode) && !m_overlay->ask(dropChangesQuestion()))
        return;
    SostMeuProg(mode);
}

void MainWindow::SostMeuProg(Mode mode) {
    if (!m_database)
        return;
    leaveMode(m_session, *m_database, !m_tab1->isHidden());
    m_page->hideTransients();
    if (m_report->isVisible())
        m_report->close();
    for (QWidget *page : {m_tab1, m_tab2, m_tab4})
        page->hide();
    m_session.mode = mode;
    m_tabs->setActiveMode(mode);
    switch (mode) {
    case Mode::Timetable:
        rebuildGrid(m_session, *m_database);
        m_page->applyMode(mode);
        if (!enterTimetable(m_session, *m_database, *m_overlay))
            m_notes->showEmptyIfNoNotes();
        break;
    case Mode::Template:
        rebuildGrid(m_session, *m_database);
        m_page->applyMode(mode);
        m_page->dateBar()->weekdays()->setActiveDay(m_session.vibr_den_set);
        // The template completion: the grid filled from the weekday shown, and checked.
        dejstv(m_session);
        m_page->dateBar()->weekdays()->hideBadges();
        break;
    case Mode::Load:
        m_tab2->show();
        m_loadPage->enter();
        return;
    case Mode::Settings:
        m_tab4->show();
        m_settingsPage->enter();
        return;
    }
    // Revert fits only the classes and lesson rows of the day it was taken from.
    EnabledKomponent(m_arrangementIdle);
    m_page->refresh();
    if (m_session.tab1vis == 1) {
        m_tab1->show();
        m_page->focusFirstCell();
    }
}

// Revert is usable only while idle and after a run that has not been reverted yet.
void MainWindow::EnabledKomponent(bool arrangementIdle) {
    m_arrangementIdle = arrangementIdle;
    m_tabs->setEnabled(m_formEnabled && arrangementIdle);
    m_page->EnabledKomponent(arrangementIdle, arrangementIdle && m_runner->canRevert());
}

void MainWindow::connectArrangement() {
    ArrangeControls *controls = m_page->tools()->arrangeControls();
    ArrangeRunner *runner = m_runner.get();
    connect(controls, &ArrangeControls::startRequested, runner, &ArrangeRunner::Circle1Click);
    connect(m_page, &TimetablePage::arrangementRequested, runner, &ArrangeRunner::Circle1Click);
    connect(controls, &ArrangeControls::stopRequested, runner, &ArrangeRunner::Circle2Click);
    // A run and a revert are each one step of the day's history.
    connect(controls, &ArrangeControls::revertRequested, this, [this, runner] {
        m_page->history().begin();
        runner->Circle3Click();
        m_page->history().commit();
    });
    connect(m_progress, &ArrangeProgressPanel::stopRequested, runner, &ArrangeRunner::Circle2Click);
    connect(runner, &ArrangeRunner::runStarted, this, &MainWindow::onArrangementStarted);
    connect(runner, &ArrangeRunner::searchStarted, this, [this] {
        onArrangementStarted(1);
        m_progress->beginSearch();
    });
    connect(runner, &ArrangeRunner::searchProgress, m_progress, &ArrangeProgressPanel::showText);
    connect(controls, &ArrangeControls::minimumIdleToggled, this,
            [this](bool on) { m_settingsPage->store().setMinimumIdle(on); });
    connect(runner, &ArrangeRunner::passStarted, m_progress, &ArrangeProgressPanel::showPass);
    connect(runner, &ArrangeRunner::dayShown, m_page, &TimetablePage::refresh);
    connect(runner, &ArrangeRunner::runEnded, this, &MainWindow::onArrangementEnded);
    connect(runner, &ArrangeRunner::reverted, this, &MainWindow::onArrangementEnded);
    connect(m_overlay, &MessageOverlay::questionsPending, runner, &ArrangeRunner::setPaused);
}

void MainWindow::onArrangementStarted(int passes) {
    m_page->history().begin();
    m_page->entry()->hidePickLists();
    EnabledKomponent(false);
    m_progress->begin(passes);
    m_page->tools()->showDisplayOptions();
}

// After a run or a revert: the controls idle again, "совпадения" ticked, the day redrawn.
void MainWindow::onArrangementEnded() {
    m_page->history().commit();
    m_progress->hide();
    EnabledKomponent(true);
    m_page->tools()->showDisplayOptions();
    m_page->refresh();
}

void MainWindow::openOldFilesPanel() {
    m_oldFiles->open();
}

// The tool panel toggle: the window grows or shrinks with the panel unless the setting
// keeps its height.
void MainWindow::LabPanInstrClick() {
    GridView *grid = m_page->grid();
    grid->hide();
    const bool shown = !m_page->tools()->isHidden();
    if (!shown && m_session.mode == Mode::Timetable && m_server)
        m_server->ServerConekt();
    if (!m_session.settings.keepWindowHeight)
        resize(width(), height() + (shown ? -ToolPanel::Height : ToolPanel::Height));
    m_page->setToolPanelShown(!shown);
    grid->show();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (m_terminating || m_anotherInstance || !workspaceOpened()) {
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
    if (m_report->isVisible())
        m_report->close();
    event->accept();
}

} // namespace kranvel
