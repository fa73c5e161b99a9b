#pragma once

#include <QString>

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// The classes: adding, renaming, deleting and moving a class across the load table and
// the fourteen template tables, the selection of a class column, and deleting everything.
// Each change of the schema runs in one transaction; afterwards mas_Klass, mas_Ped,
// Setka and tab1vis are current.
class ClassEditor {
public:
    ClassEditor(Session &session, Database &db, UserPrompts &prompts);

    // SGPredmetClick: column (1 = first class) with the header it shows.
    void selectColumn(int column, const QString &header);

    // A class can be added only when a teacher exists; says so otherwise.
    bool mayAddClass();
    // A class column has been chosen; says so otherwise.
    bool classChosen();

    // "Добавить класс": true when the class was added (the dialog closes).
    bool addClass(const QString &name);
    // "Переименовать": renames the chosen class; true when renamed.
    bool renameClass(const QString &name);
    // "Удалить" after the question: deletes the chosen class; true when deleted.
    bool deleteClass();
    // "Сдвинуть ←" (mn = -1) and "Сдвинуть →" (mn = +1): swaps the chosen class with its
    // neighbour; the selection follows the moved class. True when moved.
    bool moveClass(int mn);
    // "Удалить ВСЁ" after the question: every class and every teacher. True when done.
    bool deleteEverything();

private:
    bool refresh();
    bool nameTaken(const QString &name);
    QString chosenClassId() const;
    bool dropClassColumns(const QString &classId);
    bool swapColumns(const QString &table, const QString &first, const QString &second);

    Session &m_session;
    Database &m_db;
    UserPrompts &m_prompts;
};

} // namespace kranvel
