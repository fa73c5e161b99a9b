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

} // namespace

bool replaceFile(const QString &path, const FileWrite &write, QString *error) {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        return failed(error, QStringLiteral("Не удалось создать папку ") +
                                 QDir::toNativeSeparators(folder));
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

} // namespace kranvel
