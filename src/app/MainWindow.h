#pragma once

#include "model/Session.h"

#include <QMainWindow>

#include <memory>

namespace kranvel {

class ArrangeProgressPanel;
class ArrangeRunner;
class CredentialStore;
class Database;
class GridChecks;
class GuideWindow;
class LoadPage;
class MessageOverlay;
class NotesList;
class OldFilesPanel;
class ReportWindow;
class RestoreFromCopy;
class ServerConversation;
class ServerPassword;
class SettingsPage;
class SingleInstanceGuard;
class TabStrip;
class TimetablePage;

// Where the program runs: the workspace folder, the lock of the single-instance guard and
// the store of the server password (none: the system credential store).
struct StartupOptions {
    QString workspace;
    QString instanceLockPath;
    CredentialStore *credentials = nullptr;
};

// The main window: the tab strip, the pages, the in-window boxes, and the start-up and
// closing of the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const StartupOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString caption() { return QStringLiteral("Кранвель 1.5.8 (60121)"); }

    Session &session() { return m_session; }
    Database *database() const { return m_database.get(); }
    MessageOverlay *overlay() const { return m_overlay; }
    TabStrip *tabStrip() const { return m_tabs; }
    SettingsPage *settingsPage() const { return m_settingsPage; }
    TimetablePage *timetablePage() const { return m_page; }
    // The hours report window Form3.
    ReportWindow *reportWindow() const { return m_report; }
    // The server password, in memory for the whole run.
    ServerPassword *serverPassword() const { return m_serverPassword; }
    // The user's guide, opened by F1.
    GuideWindow *guideWindow() const { return m_guide; }

    // Enables or disables the tab strip and the pages around an in-window panel.
    void FormEnable(bool stat);

    // True when another copy of the program was found running at start-up.
    bool anotherInstanceRunning() const { return m_anotherInstance; }
    // True when the workspace and its database were opened at start-up.
    bool workspaceOpened() const { return m_database != nullptr; }
    // The program's exit status: 1 when its own workspace could not be opened.
    int exitCode() const { return m_anotherInstance || workspaceOpened() ? 0 : 1; }

    // After classes were added or deleted: the timetable and template tabs are usable
    // exactly when a class exists (tab1vis).
    void updateTimetableAvailability();
    // Enables the controls an automatic arrangement must not see changed while it runs, or
    // disables them while it runs.
    void EnabledKomponent(bool arrangementIdle);
    // Rectangle96Click: opens the panel that deletes old dated timetables.
    void openOldFilesPanel();
    // "Восстановить из копии…" of the settings page.
    RestoreFromCopy *restoreFromCopy() const { return m_restore; }
    // The automatic arrangement of the day shown.
    ArrangeRunner *arrangeRunner() const { return m_runner.get(); }
    // The conversation with the school server and the notes of the edited date.
    ServerConversation *server() const { return m_server.get(); }
    NotesList *notes() const { return m_notes.get(); }

Q_SIGNALS:
    // The program is to end at once, without the closing question.
    void terminateRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    void FormCreate(const StartupOptions &options);
    bool openWorkspace();
    // A start that cannot go on: the message whose button ends the program.
    void stopStartup(const QString &message);
    void buildPages(const StartupOptions &options);
    QString importOldData(QString *error);
    void loadSettings(const QString &importedPassword);
    void reloadSchool();
    void NachSost();
    void showTodaysTimetable();
    void enablePages();
    void applyInitialWidth();
    void applyInitialHeight();
    void onTabClicked(Mode mode);
    // Switches to the mode (the tab's question already answered).
    void SostMeuProg(Mode mode);
    void LabPanInstrClick();
    // F1 opens the guide; Ctrl+1 .. Ctrl+4 click the tabs from left to right.
    void addKeys();
    void connectArrangement();
    void onArrangementStarted(int passes);
    void onArrangementEnded();
    void buildServer();
    // "Использовать сервер" changed: off closes the connection, ticked by the user signs in.
    void onUseServerChanged(bool on);
    // The sign-in at the end of start-up, once the password has come from its store.
    void signInAtStartup();

    Session m_session;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<GridChecks> m_checks;
    // Declared after the session it works on, so it goes first.
    std::unique_ptr<ArrangeRunner> m_runner;
    std::unique_ptr<ServerConversation> m_server;
    // Declared after the conversation it listens to, so it goes first.
    std::unique_ptr<NotesList> m_notes;
    std::unique_ptr<SingleInstanceGuard> m_guard;
    bool m_anotherInstance = false;
    bool m_terminating = false;
    // Why the day's backup copy could not be made; told at the end of start-up.
    QString m_backupError;
    RestoreFromCopy *m_restore = nullptr;

    TabStrip *m_tabs = nullptr;
    TimetablePage *m_page = nullptr;
    QWidget *m_tab1 = nullptr;
    QWidget *m_tab2 = nullptr;
    QWidget *m_tab4 = nullptr;
    MessageOverlay *m_overlay = nullptr;
    LoadPage *m_loadPage = nullptr;
    SettingsPage *m_settingsPage = nullptr;
    std::unique_ptr<CredentialStore> m_ownCredentials;
    ServerPassword *m_serverPassword = nullptr;
    OldFilesPanel *m_oldFiles = nullptr;
    ReportWindow *m_report = nullptr;
    GuideWindow *m_guide = nullptr;
    ArrangeProgressPanel *m_progress = nullptr;
    // The tab strip is usable only while the pages are enabled and no arrangement runs.
    bool m_formEnabled = true;
    bool m_arrangementIdle = true;
};

} // namespace kranvel
