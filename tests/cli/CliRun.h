#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace kranvel::test {

// How a run of kranvel-cli ended: its exit status (-1 when it did not end normally) and what
// it wrote.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The run of a process that has ended.
inline Run resultOf(QProcess &process) {
    Run result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Runs the tool in folder, with the guard's lock in lockFolder; childSetup runs in the child
// process before the tool starts.
inline Run runCli(const QStringList &arguments, const QString &folder, const QString &lockFolder,
                  const std::function<void()> &childSetup = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), lockFolder);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
#ifdef Q_OS_UNIX
    if (childSetup)
        process.setChildProcessModifier(childSetup);
#endif
    process.start(QStringLiteral(KRANVEL_CLI), arguments);
    if (!process.waitForFinished(60000))
        return Run();
    return resultOf(process);
}

} // namespace kranvel::test
