#pragma once

#include "app/WorkspaceQuestion.h"

namespace kranvel {

// The workspace questions as the program asks them before its window opens: a box that
// offers a folder (picked with the standard folder dialog) or the demo school, and a box
// that says why a folder cannot be used.
class WorkspaceDialog : public WorkspaceQuestion {
public:
    Answer ask(bool demoOffered, QString *folder) override;
    void tell(const QString &text) override;

    static QString title() { return QStringLiteral("Кранвель"); }
    static QString questionText() { return QStringLiteral("Где хранится расписание школы?"); }
    static QString folderButtonText() { return QStringLiteral("Выбрать папку…"); }
    static QString demoButtonText() { return QStringLiteral("Демонстрационная школа"); }
    static QString folderDialogTitle() { return QStringLiteral("Папка школы"); }
};

} // namespace kranvel
