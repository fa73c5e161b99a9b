#include "app/MainWindow.h"
#include "db/SingleInstanceGuard.h"

#include <QApplication>
#include <QDir>
#include <QFont>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));

    kranvel::MainWindow window(
        {QDir::currentPath(), kranvel::SingleInstanceGuard::defaultLockPath()});
    QObject::connect(&window, &kranvel::MainWindow::terminateRequested, &app,
                     [] { QCoreApplication::exit(0); });
    window.show();
    return app.exec();
}
