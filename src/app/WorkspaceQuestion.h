#pragma once

#include <QString>

namespace kranvel {

// The questions of the workspace chooser: where the school's folder is, and why a folder
// could not be used. The program asks with its own boxes and the standard folder dialog;
// tests answer from a script.
class WorkspaceQuestion {
public:
    enum class Answer {
        Folder, // a folder was picked
        Demo,   // "Демонстрационная школа"
        Cancel, // the user gave up: the program does not start
    };

    virtual ~WorkspaceQuestion() = default;

    // Asks where the school is; the demo school is offered when demoOffered. On Folder,
    // *folder holds the folder picked.
    virtual Answer ask(bool demoOffered, QString *folder) = 0;
    // Tells why a folder cannot be used.
    virtual void tell(const QString &text) = 0;
};

} // namespace kranvel
