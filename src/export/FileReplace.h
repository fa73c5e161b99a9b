#pragma once

#include <QString>

#include <functional>

namespace kranvel {

// Writes a file into a temporary file of its own: write(tempPath, error) creates it.
using FileWrite = std::function<bool(const QString &tempPath, QString *error)>;

// Writes a new version of the file at path (creating its folder when missing) through write
// into a temporary file in the same folder, which takes the old file's place only once it is
// complete. On a failure the old file stays as it was, no temporary file and no folder made
// for it is left, and error says why.
bool replaceFile(const QString &path, const FileWrite &write, QString *error);

} // namespace kranvel
