/*
 * Entry point of the command-line tool: it creates the Qt core application, sets its name and
 * version, and hands the arguments after the program path to CommandLine, whose result becomes the
 * exit status.
 */
#include "cli/CommandLine.h"
#include "cli/CommandList.h"
#include "cli/Console.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kranvel-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KRANVEL_VERSION));
    kranvel::Console console;
    kranvel::CommandLine commandLine(kranvel::allCommands(), console);
    return commandLine.run(QCoreApplication::arguments().mid(1));
}
