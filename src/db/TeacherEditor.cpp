/*
 * Adds, renames, deletes and clears teachers in table Nagruzka, and saves one class cell of a
 * teacher's subjects, asking or informing the user through UserPrompts. mas_Ped is the in-memory
 * teacher list. It is re-read after each change and before checks that depend on it. Adding and
 * renaming hold zapret through ZapretScope, and multi-step writes run inside db.transaction.
 */
#include "db/TeacherEditor.h"

#include "db/Database.h"
#include "db/RowCells.h"
#include "db/SubjectText.h"
#include "db/ZapretScope.h"
#include "model/AllowedText.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

namespace kranvel {

namespace {

const QString Nagruzka = QStringLiteral("Nagruzka");

bool isBlank(const QString &text) {
    return text.trimmed().isEmpty();
}

} // namespace

TeacherEditor::TeacherEditor(Session &session, Database &db, UserPrompts &prompts)
    : m_session(session)
    , m_db(db)
    , m_prompts(prompts) {
}

bool TeacherEditor::readTeachers() {
    bool ok = false;
    TMasRecord2 teachers = m_db.SpisZapis(QStringLiteral("fio"), Nagruzka, {}, &ok);
    if (ok)
        m_session.mas_Ped = std::move(teachers);
    return ok;
}

QString TeacherEditor::teacherName(const QString &id) const {
    // A linear search by id. An unknown id gives the empty name, which the prompts then show as
    // is.
    for (const QStringList &row : m_session.mas_Ped) {
        if (row.at(0) == id)
            return row.at(1);
    }
    return QString();
}

bool TeacherEditor::refusedForCharacters(const QString &name) {
    if (!ZapretSimv(name))
        return false;
    m_prompts.inform(soob_zapret_simv);
    return true;
}

// A name that a teacher already has exactly (the re-read list is compared).
bool TeacherEditor::refusedAsDuplicate(const QString &name) {
    // A failed re-read counts as a refusal, so no name is accepted against a stale list.
    if (!readTeachers())
        return true;
    for (const QStringList &row : std::as_const(m_session.mas_Ped)) {
        if (row.at(1) == name) {
            m_prompts.inform(QStringLiteral("Такой учитель уже существует"));
            return true;
        }
    }
    return false;
}

bool TeacherEditor::addTeacher(const QString &name) {
    ZapretScope applying(m_session);
    if (isBlank(name)) {
        m_prompts.inform(QStringLiteral("Заполните ФИО учителя"));
        return false;
    }
    // The characters are checked before the duplicate search, which re-reads the list.
    if (refusedForCharacters(name) || refusedAsDuplicate(name))
        return false;
    // The row is inserted, the list is re-read to include it, and then its class cells are emptied
    // and its colour assigned. All of this happens in one transaction, and the && stops at the
    // first failure.
    const bool added = m_db.transaction([&] {
        QString id;
        return m_db.Dob_v_Tabl_Stroku(Nagruzka, name, QStringLiteral("fio"), &id) &&
               readTeachers() && Zapolnit_Predmeti_Pust(m_session, m_db, Nagruzka, id);
    });
    // The list is re-read after a failure, because the re-read inside the transaction may already
    // hold the new row.
    if (!added)
        readTeachers();
    return added;
}

bool TeacherEditor::renameTeacher(const QString &id, const QString &name) {
    ZapretScope applying(m_session);
    // Renaming checks the name against every teacher, itself included; an empty name is taken.
    if (refusedAsDuplicate(name) || refusedForCharacters(name))
        return false;
    const bool renamed = m_db.ZapisDan(Nagruzka, QStringLiteral("fio"), name, id);
    readTeachers();
    return renamed;
}

bool TeacherEditor::deleteTeacher(const QString &id) {
    if (!readTeachers())
        return false;
    const QString name = teacherName(id);
    // The last teacher cannot be deleted while any class exists. With no classes, the list may
    // become empty.
    if (m_session.mas_Ped.size() == 1 && !m_session.mas_Klass.isEmpty()) {
        m_prompts.inform(
            QStringLiteral(
                "Пока существует хотя бы один класс, список учителей не может быть пустым"),
            MessageKind::Info);
        return false;
    }
    if (!m_prompts.ask(QStringLiteral("Удалить данные об учителе\r\n") + name + QLatin1Char('?')))
        return false;
    const bool deleted = m_db.DelStrokTable(Nagruzka, id);
    readTeachers();
    return deleted;
}

bool TeacherEditor::clearLoad(const QString &id) {
    if (!m_prompts.ask(QStringLiteral("Очистить у ") + teacherName(id) +
                       QStringLiteral(" информацию о нагрузке?")))
        return false;
    return Zapolnit_Predmeti_Pust(m_session, m_db, Nagruzka, id);
}

bool TeacherEditor::clearAllLoads() {
    if (!m_prompts.ask(QStringLiteral("Очистить информацию о нагрузке для ВСЕХ учителей?")))
        return false;
    // A single copy taken before the loop lets a failure on any row restore the counter to its
    // state before the first row.
    const TeacherColorCounter counter = m_session.collor;
    const bool cleared = m_db.transaction([&] {
        for (const QStringList &row : std::as_const(m_session.mas_Ped)) {
            if (!Zapolnit_Predmeti_Pust(m_session, m_db, Nagruzka, row.at(0)))
                return false;
        }
        return true;
    });
    if (!cleared)
        m_session.collor = counter;
    return cleared;
}

bool TeacherEditor::saveSubjects(const QString &teacherId, const QString &column,
                                 const QString &editorText, QString *cell) {
    // Editor text "Math  \r\n\r\nPhys" becomes "Math\rPhys\r". The converted text, not the raw
    // input, is checked and stored.
    const QString text = subjectCellText(editorText);
    if (ZapretSimv(text)) {
        m_prompts.inform(soob_zapret_simv, MessageKind::Info);
        return false;
    }
    if (!m_db.ZapisDan(Nagruzka, column, text, teacherId))
        return false;
    // The caller gets the stored text only after a successful write.
    if (cell)
        *cell = text;
    return true;
}

} // namespace kranvel
