#pragma once

#include <QString>

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// The teachers and their teaching load: adding, renaming and deleting a teacher, the
// subject editor's save and clearing loads. Refusals are reported through the prompts;
// after every change mas_Ped is current.
class TeacherEditor {
public:
    TeacherEditor(Session &session, Database &db, UserPrompts &prompts);

    // "Добавить учителя": true when the teacher was added (the dialog closes).
    bool addTeacher(const QString &name);
    // "Изменить ФИО" of teacher id: true when renamed.
    bool renameTeacher(const QString &id, const QString &name);
    // "Удалить из нагрузки" after the question: true when deleted.
    bool deleteTeacher(const QString &id);
    // "Очистить нагрузку учителя" after the question: true when cleared.
    bool clearLoad(const QString &id);
    // "Очистить нагрузку у ВСЕХ учителей" after the question: true when cleared.
    bool clearAllLoads();
    // The subject editor's save for teacher id and class column: true when stored; the
    // stored cell text is put into cell.
    bool saveSubjects(const QString &teacherId, const QString &column, const QString &editorText,
                      QString *cell);

    // The teacher's name in mas_Ped, empty when there is none with that id.
    QString teacherName(const QString &id) const;

private:
    bool readTeachers();
    bool refusedForCharacters(const QString &name);
    bool refusedAsDuplicate(const QString &name);

    Session &m_session;
    Database &m_db;
    UserPrompts &m_prompts;
};

} // namespace kranvel
