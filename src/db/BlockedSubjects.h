#pragma once

#include <QStringList>

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// The subjects locked automatically (table BlockPredm).
class BlockedSubjects {
public:
    BlockedSubjects(Session &session, Database &db, UserPrompts &prompts);

    // Label53Click: blocks the subject chosen in the subject list (empty: none chosen).
    // A subject already blocked is left alone. True when the list changed.
    bool blockSubject(const QString &subject);
    // Label54Click: unblocks the blocked subject with the given id (empty: none chosen).
    bool unblockSubject(const QString &id);

private:
    Session &m_session;
    Database &m_db;
    UserPrompts &m_prompts;
};

// ZapolnBlockKab: mas_blockkab := the blocked subjects in the order of their grid.
bool ZapolnBlockKab(Session &session, Database &db);

// The ticks of the subject lock list: each item is ticked when its subject is in blocked.
void tickBlockedSubjects(Session &session, const QStringList &blocked);

// sCheckListBox1Checked: the ticks of the subject lock list from the blocked subjects;
// every item is unticked, then each item whose subject is blocked is ticked.
bool sCheckListBox1Checked(Session &session, Database &db);

} // namespace kranvel
