#pragma once

#include <QString>

class QCommandLineParser;

namespace kranvel {

// Where the program was asked to work: the current folder (no arguments), a folder given on
// the command line, the last workspace used (the menu entry), or a folder to be asked for.
struct WorkspaceRequest {
    enum class Kind { CurrentFolder, Folder, LastWorkspace, Choose };

    Kind kind = Kind::CurrentFolder;
    QString folder; // Kind::Folder: as given, relative to the current folder

    static QString lastWorkspaceOption() { return QStringLiteral("last-workspace"); }
    static QString chooseWorkspaceOption() { return QStringLiteral("choose-workspace"); }

    // Adds the program's options and its folder argument to the parser.
    static void addOptions(QCommandLineParser &parser);
    // The request of a parsed command line; false with the reason when it asks for two
    // things at once.
    static bool fromParser(const QCommandLineParser &parser, WorkspaceRequest *request,
                           QString *error);
};

} // namespace kranvel
