#pragma once

#include <QString>

namespace kranvel {

class Database;
class UserPrompts;
struct Session;

// The school's rooms (table Kab) and their in-memory list mas_kab.
class Rooms {
public:
    Rooms(Session &session, Database &db, UserPrompts &prompts);

    // Rectangle4Click: adds the typed room; true when added (the field is emptied).
    // An empty text does nothing; any other text is stored as typed.
    bool addRoom(const QString &room);
    // Rectangle5Click: deletes the room with the given id (empty: none selected), unasked.
    bool deleteRoom(const QString &id);

private:
    Session &m_session;
    Database &m_db;
    UserPrompts &m_prompts;
};

// ZapolnKab: mas_kab := the rooms in the order of their grid.
bool ZapolnKab(Session &session, Database &db);

} // namespace kranvel
