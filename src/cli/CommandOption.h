#pragma once

#include <QString>

namespace kranvel {

// One option of the command line: "--name", or "--name VALUE" when valueName is set.
struct CommandOption {
    QString name;        // without the leading "--"
    QString valueName;   // empty for a switch
    QString description; // one line of the help
};

} // namespace kranvel
