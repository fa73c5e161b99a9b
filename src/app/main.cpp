/*
 * Sets the application identity, icon and style, then parses the workspace options. A
 * WorkspaceChooser picks a workspace folder or creates the demo one, and that folder becomes the
 * current directory before MainWindow runs. Exit codes: 2 for bad options; 1 when no workspace was
 * chosen for a folder request, and 0 for other requests; otherwise the event loop's nonzero status
 * or the window's exit code.
 */
#include "app/MainWindow.h"
#include "app/WorkspaceChooser.h"
#include "app/WorkspaceDialog.h"
#include "app/WorkspaceRequest.h"
#include "app/widgets/Pictures.h"
#include "db/SingleInstanceGuard.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kranvel"));
    QApplication::setApplicationName(QStringLiteral("kranvel"));
    QApplication::setApplicationVersion(QStringLiteral(KRANVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kranvel"));
    QApplication::setWindowIcon(kranvel::pictures::programIcon());
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Text laid out for Calibri falls back to Carlito, which has the same metrics, where Calibri
    // is not installed.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));

    QCommandLineParser parser;
    kranvel::WorkspaceRequest::addOptions(parser);
    parser.process(app);
    kranvel::WorkspaceRequest request;
    QString error;
    if (!kranvel::WorkspaceRequest::fromParser(parser, &request, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    QSettings settings;
    kranvel::WorkspaceDialog dialog;
    // The demo school is kept in a named folder under the application's local data location.
    const QString demoFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("Демонстрационная школа"));
    // The demo school's week is the current one (the coming one on a Sunday).
    const auto makeDemo = [](const QString &folder, QString *reason) {
        return kranvel::writeDemoWorkspace(kranvel::DemoSchool(), folder,
                                           kranvel::demoWeekMonday(QDate::currentDate()), reason);
    };
    kranvel::WorkspaceChooser chooser(settings, dialog, demoFolder, makeDemo);
    const QString workspace = chooser.choose(request, QDir::currentPath());
    if (workspace.isEmpty())
        return request.kind == kranvel::WorkspaceRequest::Kind::Folder ? 1 : 0;
    // The workspace is the program's current folder, however it was chosen.
    QDir::setCurrent(workspace);

    kranvel::MainWindow window({workspace, kranvel::SingleInstanceGuard::defaultLockPath()});
    // The chooser's finish step runs only when no other instance holds the lock, and it is told
    // whether the window opened the workspace.
    if (!window.anotherInstanceRunning())
        chooser.finish(request, workspace, window.workspaceOpened());
    QObject::connect(&window, &kranvel::MainWindow::terminateRequested, &app,
                     [&window] { QCoreApplication::exit(window.exitCode()); });
    window.show();
    const int status = app.exec();
    // A nonzero status from the event loop wins over the window's own exit code.
    return status != 0 ? status : window.exitCode();
}
