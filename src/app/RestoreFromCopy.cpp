/*
 * Lets the user pick a backup copy in a file dialog and replaces the database with it. start opens
 * a dialog without blocking, and the dialog frees itself when it closes. Its fileSelected signal
 * reaches restore through a queued connection, so restore runs only after the dialog is gone.
 * restore turns away the live database file and any copy that DatabaseCheck::verify rejects. Then
 * it asks for confirmation, closes the database, restores the copy onto the database's path and
 * calls the reload callback.
 */
#include "app/RestoreFromCopy.h"

#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseCheck.h"
#include "model/UserPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kranvel {

RestoreFromCopy::RestoreFromCopy(Database &db, UserPrompts &prompts, QString adr,
                                 std::function<void()> reloadSchool, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_db(db)
    , m_prompts(prompts)
    , m_adr(std::move(adr))
    , m_reloadSchool(std::move(reloadSchool))
    , m_dialogParent(dialogParent) {
}

void RestoreFromCopy::start() {
    const QString folder = DatabaseBackup::folder(m_adr);
    // The dialog opens in the folder of the copies when that folder exists as a directory, and in
    // m_adr otherwise.
    auto *dialog = new QFileDialog(m_dialogParent, QStringLiteral("Восстановить из копии"),
                                   QFileInfo(folder).isDir() ? folder : m_adr,
                                   QStringLiteral("Резервные копии (*.bcs)"));
    dialog->setObjectName(QStringLiteral("RestoreCopyDialog"));
    // WA_DeleteOnClose is used with open() rather than exec(), so start returns at once and no one
    // has to delete the dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Открыть"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    // Asked once the dialog has closed, so that the question is not under it.
    connect(dialog, &QFileDialog::fileSelected, this, &RestoreFromCopy::restore,
            Qt::QueuedConnection);
    dialog->open();
}

bool RestoreFromCopy::restore(const QString &copy) {
    // QFileInfo equality compares the files that the paths name, not the path strings, so the live
    // database is caught even when its path is spelled another way.
    if (QFileInfo(copy) == QFileInfo(m_db.path())) {
        m_prompts.inform(QStringLiteral("Это и есть текущая база данных: выберите копию из папки "
                                        "backup."),
                         MessageKind::Error);
        return false;
    }
    QString reason;
    if (!DatabaseCheck::verify(copy, &reason)) {
        m_prompts.inform(QStringLiteral("База данных не заменена.\rФайл %1 не подходит: %2.")
                             .arg(QDir::toNativeSeparators(copy), reason),
                         MessageKind::Error);
        return false;
    }
    if (!m_prompts.ask(QStringLiteral("Заменить базу данных копией %1?\r\nВсё, что изменено "
                                      "после этой копии, и несохраненное расписание будут "
                                      "потеряны.")
                           .arg(QFileInfo(copy).fileName())))
        return false;
    // The database is closed before DatabaseBackup::restore puts the copy at its path. The school
    // is reloaded and the user is told of success only when the restore succeeds.
    m_db.close();
    QString error;
    if (!DatabaseBackup::restore(copy, m_db.path(), &error)) {
        m_prompts.inform(QStringLiteral("База данных не заменена.\r") + error, MessageKind::Error);
        return false;
    }
    m_reloadSchool();
    m_prompts.inform(
        QStringLiteral("База данных восстановлена из копии %1").arg(QFileInfo(copy).fileName()));
    return true;
}

} // namespace kranvel
