#pragma once

#include "model/Session.h"

#include <QMainWindow>

#include <memory>

namespace kranvel {

class Database;
class MessageOverlay;
class SingleInstanceGuard;
class TabStrip;

// Where the program runs: the workspace folder and the lock of the single-instance guard.
struct StartupOptions {
    QString workspace;
    QString instanceLockPath;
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

    // Enables or disables the tab strip and the pages around an in-window panel.
    void FormEnable(bool stat);

    // True when another copy of the program was found running at start-up.
    bool anotherInstanceRunning() const { return m_anotherInstance; }

Q_SIGNALS:
    // The program is to end at once, without the closing question.
    void terminateRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    void FormCreate(const StartupOptions &options);
    bool openWorkspace();
    void readClassesAndTeachers();
    void NachSost();
    void enablePages();
    void applyInitialSize();
    void onTabClicked(Mode mode);
    void showMode(Mode mode);

    Session m_session;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<SingleInstanceGuard> m_guard;
    bool m_anotherInstance = false;
    bool m_terminating = false;

    TabStrip *m_tabs = nullptr;
    QWidget *m_tab1 = nullptr;
    QWidget *m_tab2 = nullptr;
    QWidget *m_tab4 = nullptr;
    MessageOverlay *m_overlay = nullptr;
};

} // namespace kranvel
