/*
 * Shows the workspace question and warnings as message boxes with the program's title and icon.
 * ask repeats the question until the user picks the demo, cancels, or chooses a folder in a
 * directory dialog. tell shows one warning and waits for it to be closed.
 */
#include "app/WorkspaceDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace kranvel {

namespace {

// When the application has a window icon, it replaces the standard message box icon at 64 by 64
// pixels.
void giveProgramLook(QMessageBox &box) {
    box.setWindowTitle(WorkspaceDialog::title());
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(64, 64));
}

} // namespace

WorkspaceQuestion::Answer WorkspaceDialog::ask(bool demoOffered, QString *folder) {
    for (;;) {
        // Each pass builds a new box, so buttons from the previous pass are not carried over.
        QMessageBox box;
        box.setObjectName(QStringLiteral("WorkspaceDialog"));
        giveProgramLook(box);
        box.setText(questionText());
        box.setInformativeText(
            demoOffered
                ? QStringLiteral("Выберите папку, в которой программа будет хранить базу данных и "
                                 "расписания школы (в пустой папке она создаст всё сама), или "
                                 "откройте демонстрационную школу, чтобы посмотреть программу в "
                                 "работе.")
                : QStringLiteral("Выберите папку, в которой программа будет хранить базу данных и "
                                 "расписания школы (в пустой папке она создаст всё сама)."));
        QPushButton *folderButton = box.addButton(folderButtonText(), QMessageBox::AcceptRole);
        folderButton->setObjectName(QStringLiteral("folderButton"));
        QPushButton *demoButton = nullptr;
        if (demoOffered) {
            demoButton = box.addButton(demoButtonText(), QMessageBox::ActionRole);
            demoButton->setObjectName(QStringLiteral("demoButton"));
        }
        QPushButton *cancelButton =
            box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        box.setDefaultButton(folderButton);
        box.setEscapeButton(cancelButton);
        box.exec();

        // demoButton is tested for null first. Without the demo button, a null clickedButton would
        // otherwise equal it and give Demo.
        if (demoButton && box.clickedButton() == demoButton)
            return Answer::Demo;
        // Escape activates cancelButton, the escape button. Any button other than the folder
        // button ends in Cancel.
        if (box.clickedButton() != folderButton)
            return Answer::Cancel;
        // The folder dialog has no parent window and starts in the home folder.
        const QString picked =
            QFileDialog::getExistingDirectory(nullptr, folderDialogTitle(), QDir::homePath());
        // Leaving the folder dialog returns to the question.
        if (!picked.isEmpty()) {
            *folder = picked;
            return Answer::Folder;
        }
    }
}

// exec blocks, so tell returns only after the user closes the warning.
void WorkspaceDialog::tell(const QString &text) {
    QMessageBox box;
    box.setObjectName(QStringLiteral("WorkspaceMessage"));
    giveProgramLook(box);
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.exec();
}

} // namespace kranvel
