#pragma once

#include "db/BlockedSubjects.h"

#include <QGroupBox>

namespace kranvel {

class Database;
class ListGridView;
class UserPrompts;
struct Session;

// "Автоматически блокировать" (Rectangle80): every subject of the load (SGSpisPredm), the
// blocked subjects (SGBlockPredm) and the arrows "▶" (Label53) and "◀" (Label54) between.
class BlockedSubjectsGroup : public QGroupBox {
    Q_OBJECT
public:
    BlockedSubjectsGroup(Session &session, Database &db, UserPrompts &prompts, QWidget *parent);

    // Refreshes both grids.
    void refresh();

private:
    void Label53Click();
    void Label54Click();
    void refreshBlocked();

    Session &m_session;
    Database &m_db;
    BlockedSubjects m_blocked;
    ListGridView *m_subjects;
    ListGridView *m_blockedGrid;
};

} // namespace kranvel
