#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kranvel {

class Database;
class UserPrompts;

// "Восстановить из копии…": the user chooses a backup copy, confirms, and the database is
// replaced by it; the window then reads the whole school again.
class RestoreFromCopy : public QObject {
    Q_OBJECT
public:
    // Belongs to dialogParent, over which its dialog and questions are shown.
    RestoreFromCopy(Database &db, UserPrompts &prompts, QString adr,
                    std::function<void()> reloadSchool, QWidget *dialogParent);

    // Opens the file dialog in the folder of the copies.
    void start();
    // Asks, then replaces the database by the copy and reloads; a refusal or failure is told
    // and leaves the database as it was. True when the database was replaced.
    bool restore(const QString &copy);

private:
    Database &m_db;
    UserPrompts &m_prompts;
    QString m_adr;
    std::function<void()> m_reloadSchool;
    QWidget *m_dialogParent;
};

} // namespace kranvel
