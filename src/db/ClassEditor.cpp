/*
 * Edits the classes, whose rows live in table Klass. Each class owns a column named by
 * Database::classColumn(id) in every table of TemplateSchema::classTables(). The selected class is
 * held in the session as a 1-based column number and a lower-cased header, set by selectColumn and
 * matched by chosenClassId. Adding, deleting, moving and clearing run their row and column changes
 * in one Database transaction, so a failure rolls all of them back. Each operation then calls
 * refresh to reload teachers, classes and the template grid. Checks that refuse an action tell the
 * user why through the prompts.
 */
#include "db/ClassEditor.h"

#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "db/ZapretScope.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

#include <QLocale>

namespace kranvel {

namespace {

const QString Klass = QStringLiteral("Klass");
const QString Nagruzka = QStringLiteral("Nagruzka");

QString lowered(const QString &text) {
    // Lowering uses the Russian locale so that Cyrillic names compare the same way as the
    // lower-cased headers.
    return QLocale(QLocale::Russian, QLocale::Russia).toLower(text);
}

} // namespace

ClassEditor::ClassEditor(Session &session, Database &db, UserPrompts &prompts)
    : m_session(session)
    , m_db(db)
    , m_prompts(prompts) {
}

void ClassEditor::selectColumn(int column, const QString &header) {
    m_session.X_SGPredmet = column;
    m_session.zagol_SGPredmet = lowered(header);
}

// Re-reads the teachers and classes and the template for them; updates tab1vis.
bool ClassEditor::refresh() {
    const bool ok = readTeachersAndClasses(m_session, m_db) && LoadSetkaDB(m_session, m_db);
    // tab1vis is set even when the reload failed, using whatever mas_Klass then holds.
    m_session.tab1vis = m_session.mas_Klass.isEmpty() ? 0 : 1;
    return ok;
}

bool ClassEditor::mayAddClass() {
    if (!m_session.mas_Ped.isEmpty())
        return true;
    m_prompts.inform(QStringLiteral("Добавьте сначала хотя бы одного учителя"), MessageKind::Info);
    return false;
}

bool ClassEditor::classChosen() {
    if (!m_session.zagol_SGPredmet.isEmpty())
        return true;
    m_prompts.inform(QStringLiteral("Щелкните сначала в ячейку под названием класса"),
                     MessageKind::Info);
    return false;
}

// Class names are compared without regard to letter case: the headers show them all in one.
bool ClassEditor::nameTaken(const QString &name) {
    if (!readTeachersAndClasses(m_session, m_db))
        return true;
    for (const QStringList &klass : std::as_const(m_session.mas_Klass)) {
        if (lowered(klass.at(1)) == lowered(name)) {
            m_prompts.inform(QStringLiteral("Такой класс уже существует"), MessageKind::Info);
            return true;
        }
    }
    return false;
}

// The id of the first class whose name is the chosen column's, or "".
QString ClassEditor::chosenClassId() const {
    for (const QStringList &klass : m_session.mas_Klass) {
        // zagol_SGPredmet was already lowered by selectColumn, so only the stored name needs
        // lowering. If several names differ only in case, the first one in mas_Klass wins.
        if (lowered(klass.at(1)) == m_session.zagol_SGPredmet)
            return klass.at(0);
    }
    return QString();
}

bool ClassEditor::addClass(const QString &name) {
    ZapretScope applying(m_session);
    if (!mayAddClass() || nameTaken(name))
        return false;
    // The Klass row and its new column in each template table are added together. If any column
    // cannot be added, the inserted row is rolled back as well.
    const bool added = m_db.transaction([&] {
        QString id;
        if (!m_db.Dob_v_Tabl_Stroku(Klass, name, QStringLiteral("klass"), &id))
            return false;
        const QString column = Database::classColumn(id);
        for (const QString &table : TemplateSchema::classTables()) {
            if (!m_db.Dob_v_Tabl_Stolbec(table, column))
                return false;
        }
        return true;
    });
    // refresh runs even on failure, so the session reflects the rolled-back database.
    refresh();
    return added;
}

bool ClassEditor::renameClass(const QString &name) {
    ZapretScope applying(m_session);
    if (!classChosen() || nameTaken(name))
        return false;
    const QString id = chosenClassId();
    if (id.isEmpty()) {
        m_prompts.inform(QStringLiteral("Щелкните сначала в ячейку под названием класса"),
                         MessageKind::Info);
        return false;
    }
    // Only the Klass row changes. The columns are keyed by id, not by name, so the template tables
    // stay as they are.
    const bool renamed = m_db.ZapisDan(Klass, QStringLiteral("klass"), name, id);
    refresh();
    return renamed;
}

bool ClassEditor::dropClassColumns(const QString &classId) {
    const QString column = Database::classColumn(classId);
    for (const QString &table : TemplateSchema::classTables()) {
        if (!m_db.DelStolbec(table, column))
            return false;
    }
    return true;
}

bool ClassEditor::deleteClass() {
    if (!classChosen())
        return false;
    if (!m_prompts.ask(QStringLiteral("Удалить ") + m_session.zagol_SGPredmet +
                       QStringLiteral(" класс?"))) {
        m_prompts.inform(QStringLiteral("А зачем тогда щелкаете удалить?"));
        return false;
    }
    const QString id = chosenClassId();
    if (id.isEmpty())
        return false;
    const bool deleted =
        m_db.transaction([&] { return m_db.DelStrokTable(Klass, id) && dropClassColumns(id); });
    refresh();
    if (deleted) {
        m_session.vt_sm_x = 0;
        m_session.vt_sm_y = 0;
    }
    return deleted;
}

// Swaps the contents of two class columns in every row of table.
bool ClassEditor::swapColumns(const QString &table, const QString &first, const QString &second) {
    bool ok = false;
    const TMasRecord2 rows =
        m_db.readColumns(table, {QStringLiteral("id"), first, second}, QString(), &ok);
    if (!ok)
        return false;
    for (const QStringList &row : rows) {
        // Equal cells need no write, which saves two UPDATEs for that row.
        if (row.at(1) == row.at(2))
            continue;
        // row is (id, first, second). The first column gets the old second value and the second
        // gets the old first; all values were read before any write.
        if (!m_db.ZapisDan(table, first, row.at(2), row.at(0)) ||
            !m_db.ZapisDan(table, second, row.at(1), row.at(0)))
            return false;
    }
    return true;
}

bool ClassEditor::moveClass(int mn) {
    if (!classChosen())
        return false;
    const int a = m_session.X_SGPredmet;
    const int b = a + mn;
    const int count = int(m_session.mas_Klass.size());
    // X_SGPredmet is 1-based. With 5 classes, column 5 moved right gives b = 6 and is refused, and
    // column 1 moved left gives b = 0 and is refused too.
    if (a < 1 || a > count || b < 1 || b > count)
        return false;
    const QStringList first = m_session.mas_Klass.at(a - 1);
    const QStringList second = m_session.mas_Klass.at(b - 1);
    const QString c1 = Database::classColumn(first.at(0));
    const QString c2 = Database::classColumn(second.at(0));
    // The cell contents and the two names are swapped, not the ids, so each id keeps its place.
    // With A (id 3) before B (id 4), afterwards row 3 is named B and its columns hold B's cells.
    const bool moved = m_db.transaction([&] {
        for (const QString &table : TemplateSchema::classTables()) {
            if (!swapColumns(table, c1, c2))
                return false;
        }
        return m_db.ZapisDan(Klass, QStringLiteral("klass"), second.at(1), first.at(0)) &&
               m_db.ZapisDan(Klass, QStringLiteral("klass"), first.at(1), second.at(0));
    });
    refresh();
    if (moved) {
        // The moved class now sits at position b under its own name, so the selection follows it
        // there.
        m_session.X_SGPredmet = b;
        m_session.zagol_SGPredmet = lowered(first.at(1));
    }
    return moved;
}

bool ClassEditor::deleteEverything() {
    if (!m_prompts.ask(
            QStringLiteral("Удалить абсолютно ВСЁ и ничего не оставить?\rВы уверены?"))) {
        m_prompts.inform(QStringLiteral("А что так? Страшно? Не бойтесь."));
        return false;
    }
    // The class list is read afresh, so every existing class column gets dropped, not only those
    // in the session.
    if (!readTeachersAndClasses(m_session, m_db))
        return false;
    const bool deleted = m_db.transaction([&] {
        for (const QStringList &klass : std::as_const(m_session.mas_Klass)) {
            if (!dropClassColumns(klass.at(0)))
                return false;
        }
        // An empty id makes DelStrokTable delete every row, emptying both Klass and Nagruzka.
        return m_db.DelStrokTable(Klass, QString()) && m_db.DelStrokTable(Nagruzka, QString());
    });
    refresh();
    if (deleted)
        m_prompts.inform(QStringLiteral("Ну, готово"));
    return deleted;
}

} // namespace kranvel
