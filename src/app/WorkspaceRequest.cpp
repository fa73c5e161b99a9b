/*
 * Defines the command-line options that choose where the program works, and turns a parsed command
 * line into a WorkspaceRequest. addOptions must run on the parser before it parses. fromParser
 * then reads the two flags and the folder arguments that addOptions registered.
 */
#include "app/WorkspaceRequest.h"

#include <QCommandLineParser>

namespace kranvel {

void WorkspaceRequest::addOptions(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        QStringLiteral("Редактор расписания уроков. Без аргументов работает в текущей папке."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({lastWorkspaceOption(),
                      QStringLiteral("Открыть папку школы, открытую в прошлый раз (в первый раз "
                                     "спросить, где она).")});
    parser.addOption({chooseWorkspaceOption(), QStringLiteral("Спросить, где папка школы.")});
    parser.addPositionalArgument(QStringLiteral("ПАПКА"),
                                 QStringLiteral("Открыть папку школы ПАПКА."),
                                 QStringLiteral("[ПАПКА]"));
}

bool WorkspaceRequest::fromParser(const QCommandLineParser &parser, WorkspaceRequest *request,
                                  QString *error) {
    const QStringList folders = parser.positionalArguments();
    const bool last = parser.isSet(lastWorkspaceOption());
    const bool choose = parser.isSet(chooseWorkspaceOption());
    // More than one folder would also fail the next check, but testing it first gives the more
    // specific message.
    if (folders.size() > 1) {
        *error = QStringLiteral("Укажите одну папку школы");
        return false;
    }
    // Each of the three choices counts one. For example, --last-workspace with one folder gives 1
    // + 0 + 1 = 2 and fails. From here on, folders.size() is 0 or 1.
    if (int(last) + int(choose) + int(folders.size()) > 1) {
        *error = QStringLiteral("Укажите что-то одно: папку школы, --%1 или --%2")
                     .arg(lastWorkspaceOption(), chooseWorkspaceOption());
        return false;
    }
    *request = WorkspaceRequest();
    if (last) {
        request->kind = Kind::LastWorkspace;
    } else if (choose) {
        request->kind = Kind::Choose;
    } else if (!folders.isEmpty()) {
        request->kind = Kind::Folder;
        request->folder = folders.constFirst();
    }
    return true;
}

} // namespace kranvel
