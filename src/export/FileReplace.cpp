#include "export/FileReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace kranvel {

namespace {

bool failed(QString *error, const QString &reason) {
    if (error)
        *error = reason;
    return false;
}

// The folders of path that do not exist yet, the innermost first.
QStringList missingFolders(const QString &folder) {
    QStringList missing;
    for (QDir dir(folder); !dir.exists(); dir.setPath(QFileInfo(dir.absolutePath()).path())) {
        missing << dir.absolutePath();
        if (dir.isRoot())
            break;
    }
    return missing;
}

// Removes the folders made for a file that was not written, while they are empty.
void removeMadeFolders(const QStringList &made) {
    for (const QString &folder : made) {
        if (!QDir().rmdir(folder))
            return;
    }
}

// Writes the file of target in folder, which exists, through a temporary file there.
bool writeInto(const QFileInfo &target, const QString &folder, const FileWrite &write,
               QString *error) {
    const QString path = target.absoluteFilePath();
    if (target.isDir())
        return failed(error, QStringLiteral("На месте файла находится папка"));

    QTemporaryFile temp(QDir(folder).filePath(QStringLiteral(".~") + target.completeBaseName() +
                                              QStringLiteral("-XXXXXX.") + target.suffix()));
    if (!temp.open())
        return failed(error,
                      QStringLiteral("Не удалось создать временный файл: ") + temp.errorString());
    const QString tempPath = temp.fileName();
    temp.close();

    QString reason;
    if (!write(tempPath, &reason))
        return failed(error, reason);

    // The new file gets the old one's permissions, or those of a new file of the user.
    const QFileDevice::Permissions permissions =
        target.exists()
            ? QFile::permissions(path)
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(tempPath, permissions);

    std::error_code code;
    std::filesystem::rename(QFileInfo(tempPath).filesystemAbsoluteFilePath(),
                            target.filesystemAbsoluteFilePath(), code);
    if (code)
        return failed(error, QStringLiteral("Не удалось заменить файл: ") +
                                 QString::fromStdString(code.message()));
    temp.setAutoRemove(false);
    return true;
}

} // namespace

bool replaceFile(const QString &path, const FileWrite &write, QString *error) {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QStringList made = missingFolders(folder);
    if (!QDir().mkpath(folder)) {
        removeMadeFolders(made);
        return failed(error, QStringLiteral("Не удалось создать папку ") +
                                 QDir::toNativeSeparators(folder));
    }
    if (writeInto(target, folder, write, error))
        return true;
    removeMadeFolders(made);
    return false;
}

} // namespace kranvel
