/*
 * Adds and deletes rooms in table Kab and rebuilds session.mas_kab from the sorted room grid after
 * each change. ZapolnKab is the shared refresh and leaves mas_kab untouched when its read fails.
 */
#include "db/Rooms.h"

#include "db/Database.h"
#include "db/ListGrids.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

namespace kranvel {

Rooms::Rooms(Session &session, Database &db, UserPrompts &prompts)
    : m_session(session)
    , m_db(db)
    , m_prompts(prompts) {
}

bool Rooms::addRoom(const QString &room) {
    if (room.isEmpty())
        return false;
    // The duplicate test is exact and case-sensitive against the in-memory list, so that list must
    // be current.
    if (m_session.mas_kab.contains(room)) {
        m_prompts.inform(QStringLiteral("Такой кабинет уже есть"), MessageKind::Info);
        return false;
    }
    const bool added = m_db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), room, QStringLiteral("kab"));
    // The list is rebuilt even when the insert failed, and the refresh's own result is not
    // returned.
    ZapolnKab(m_session, m_db);
    return added;
}

bool Rooms::deleteRoom(const QString &id) {
    if (id.isEmpty()) {
        m_prompts.inform(QStringLiteral("А выбирать кабинет я за Вас буду?\r\nОно мне надо?"),
                         MessageKind::Info);
        return false;
    }
    const bool deleted = m_db.DelStrokTable(QStringLiteral("Kab"), id);
    ZapolnKab(m_session, m_db);
    return deleted;
}

bool ZapolnKab(Session &session, Database &db) {
    bool ok = false;
    const TMasRecord2 rows = ObnovitTabl(db, session, ListGrid::Kab, QString(), &ok);
    if (!ok)
        return false;
    // The list is cleared only after a successful read. row.at(1) is the kab column, already in
    // the grid's Russian case-insensitive order.
    session.mas_kab.clear();
    for (const QStringList &row : rows)
        session.mas_kab << row.at(1);
    return true;
}

} // namespace kranvel
