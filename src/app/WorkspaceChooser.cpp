/*
 * Turns a WorkspaceRequest into an absolute folder, and after the main window has tried that
 * folder, updates the one remembered in QSettings. choose handles each kind of request.
 * LastWorkspace, when nothing usable is remembered, and Choose both go to ask. ask loops on
 * WorkspaceQuestion until the user gives an existing folder, gets a prepared demo school or
 * cancels. finish then stores or removes the folder under settingsKey.
 */
#include "app/WorkspaceChooser.h"

#include "app/WorkspaceQuestion.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kranvel {

namespace {

QString absoluteFolder(const QString &folder, const QString &base) {
    // Relative folders are resolved against base, and cleanPath removes "." and ".." parts, so "."
    // against /school gives /school.
    return QDir::cleanPath(QDir(base).absoluteFilePath(folder));
}

} // namespace

WorkspaceChooser::WorkspaceChooser(QSettings &settings, WorkspaceQuestion &question,
                                   const QString &demoFolder, DemoMaker makeDemo)
    : m_settings(settings)
    , m_question(question)
    , m_demoFolder(demoFolder)
    , m_makeDemo(std::move(makeDemo)) {
}

QString WorkspaceChooser::lastWorkspace() const {
    return m_settings.value(settingsKey()).toString();
}

QString WorkspaceChooser::choose(const WorkspaceRequest &request, const QString &currentFolder) {
    switch (request.kind) {
    case WorkspaceRequest::Kind::CurrentFolder:
        return absoluteFolder(QStringLiteral("."), currentFolder);
    case WorkspaceRequest::Kind::Folder: {
        const QString folder = absoluteFolder(request.folder, currentFolder);
        if (QFileInfo(folder).isDir())
            return folder;
        m_question.tell(
            QStringLiteral("Папка «%1» не найдена.").arg(QDir::toNativeSeparators(folder)));
        return QString();
    }
    case WorkspaceRequest::Kind::LastWorkspace: {
        // A folder that is gone (a removed stick, a deleted school) is asked for anew.
        const QString last = lastWorkspace();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            return last;
        return ask();
    }
    case WorkspaceRequest::Kind::Choose:
        return ask();
    }
    return QString();
}

QString WorkspaceChooser::ask() {
    for (;;) {
        QString folder;
        // The demo choice is offered only when a DemoMaker was given.
        switch (m_question.ask(bool(m_makeDemo), &folder)) {
        case WorkspaceQuestion::Answer::Folder:
            // A relative answer is resolved against the process's current folder.
            if (QFileInfo(folder).isDir())
                return absoluteFolder(folder, QDir::currentPath());
            m_question.tell(
                QStringLiteral("Папка «%1» не найдена.").arg(QDir::toNativeSeparators(folder)));
            // After a missing folder or a failed demo the loop asks again; only Cancel ends it
            // with an empty result.
            break;
        case WorkspaceQuestion::Answer::Demo: {
            QString error;
            if (m_makeDemo && prepareDemo(&error))
                return QDir::cleanPath(m_demoFolder);
            m_question.tell(
                QStringLiteral("Не удалось подготовить демонстрационную школу:\n%1").arg(error));
            break;
        }
        case WorkspaceQuestion::Answer::Cancel:
            return QString();
        }
    }
}

bool WorkspaceChooser::prepareDemo(QString *error) {
    // A demo school opened before is opened as the user left it.
    if (QFileInfo::exists(QDir(m_demoFolder).filePath(QStringLiteral("dataDemo.bcs"))))
        return true;
    if (!QDir().mkpath(m_demoFolder)) {
        *error = QStringLiteral("Не удалось создать папку %1")
                     .arg(QDir::toNativeSeparators(m_demoFolder));
        return false;
    }
    return m_makeDemo(m_demoFolder, error);
}

void WorkspaceChooser::finish(const WorkspaceRequest &request, const QString &folder, bool opened) {
    // Nothing is stored for a start in the current folder or for an empty folder. On failure the
    // key is removed only while it still names this folder, so a failing explicit folder does not
    // erase a different remembered one.
    if (request.kind == WorkspaceRequest::Kind::CurrentFolder || folder.isEmpty())
        return;
    if (opened)
        m_settings.setValue(settingsKey(), folder);
    else if (lastWorkspace() == folder)
        m_settings.remove(settingsKey());
    // sync writes the change to storage at once instead of waiting.
    m_settings.sync();
}

} // namespace kranvel
