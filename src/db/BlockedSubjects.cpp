/*
 * Keeps the list of automatically locked subjects stored in table BlockPredm and mirrors it into
 * the session. blockedNames reads the names through the BlockPredm list grid. Blocking inserts a
 * name only when the read succeeded and the name is not yet present; unblocking deletes by row id.
 * The session's mas_blockkab and the ticks of subjectLocks are refreshed from the same read.
 */
#include "db/BlockedSubjects.h"

#include "db/Database.h"
#include "db/ListGrids.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

#include <QSet>

namespace kranvel {

namespace {

const QString BlockPredm = QStringLiteral("BlockPredm");

QStringList blockedNames(Database &db, const Session &session, bool *ok) {
    QStringList names;
    for (const QStringList &row : ObnovitTabl(db, session, ListGrid::BlockPredm, QString(), ok))
        names << row.at(1);
    return names;
}

void chooseSubjectFirst(UserPrompts &prompts) {
    prompts.inform(QStringLiteral("Выберите предмет"), MessageKind::Info);
}

} // namespace

BlockedSubjects::BlockedSubjects(Session &session, Database &db, UserPrompts &prompts)
    : m_session(session)
    , m_db(db)
    , m_prompts(prompts) {
}

bool BlockedSubjects::blockSubject(const QString &subject) {
    if (subject.isEmpty()) {
        chooseSubjectFirst(m_prompts);
        return false;
    }
    bool ok = false;
    // A failed read also refuses the insert. A subject already listed returns false with nothing
    // changed; the match is case-sensitive.
    if (blockedNames(m_db, m_session, &ok).contains(subject) || !ok)
        return false;
    return m_db.Dob_v_Tabl_Stroku(BlockPredm, subject, QStringLiteral("nam"));
}

bool BlockedSubjects::unblockSubject(const QString &id) {
    if (id.isEmpty()) {
        chooseSubjectFirst(m_prompts);
        return false;
    }
    return m_db.DelStrokTable(BlockPredm, id);
}

bool ZapolnBlockKab(Session &session, Database &db) {
    bool ok = false;
    QStringList names = blockedNames(db, session, &ok);
    // On a failed read the previous mas_blockkab is kept rather than emptied.
    if (ok)
        session.mas_blockkab = std::move(names);
    return ok;
}

void tickBlockedSubjects(Session &session, const QStringList &blocked) {
    // Lookup goes through a set, so repeated names in blocked make no difference.
    const QSet<QString> names(blocked.cbegin(), blocked.cend());
    for (SubjectLockItem &item : session.subjectLocks)
        item.ticked = names.contains(item.subject);
}

bool sCheckListBox1Checked(Session &session, Database &db) {
    bool ok = false;
    const QStringList names = blockedNames(db, session, &ok);
    // On a failed read every item ends up unticked.
    tickBlockedSubjects(session, ok ? names : QStringList());
    return ok;
}

} // namespace kranvel
