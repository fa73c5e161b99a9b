#pragma once

#include "app/WorkspaceRequest.h"

#include <QString>

#include <functional>

class QSettings;

namespace kranvel {

class WorkspaceQuestion;

// Finds the folder the program works in. Started without arguments it is the current
// folder, as always; with a folder it is that folder; from the menu (--last-workspace) it is
// the folder used last time, kept in the user's settings, or, the first time, a folder the
// user picks or the demo school.
class WorkspaceChooser {
public:
    // Writes the demo school into a folder; false with the reason.
    using DemoMaker = std::function<bool(const QString &folder, QString *error)>;

    // demoFolder is where the demo school lives; without makeDemo it is not offered.
    WorkspaceChooser(QSettings &settings, WorkspaceQuestion &question, const QString &demoFolder,
                     DemoMaker makeDemo);

    // The folder to work in, absolute; empty when there is none: the user gave up, or the
    // folder given does not exist (the user is told).
    QString choose(const WorkspaceRequest &request, const QString &currentFolder);

    // After the main window tried the folder: a folder that opened is remembered for the
    // next --last-workspace (a start in the current folder remembers nothing); a remembered
    // folder that failed to open is forgotten, so that the next start asks again.
    void finish(const WorkspaceRequest &request, const QString &folder, bool opened);

    // The folder remembered, empty when none.
    QString lastWorkspace() const;
    static QString settingsKey() { return QStringLiteral("lastWorkspace"); }

private:
    QString ask();
    // The demo school's folder, written the first time it is asked for.
    bool prepareDemo(QString *error);

    QSettings &m_settings;
    WorkspaceQuestion &m_question;
    QString m_demoFolder;
    DemoMaker m_makeDemo;
};

} // namespace kranvel
