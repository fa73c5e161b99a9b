#pragma once

#include "db/Rooms.h"

#include <QGroupBox>

class QLineEdit;

namespace kranvel {

class Database;
class FlatButton;
class ListGridView;
class UserPrompts;
struct Session;

// "Кабинеты" (Rectangle71): the room grid SGKab, the field sEdit1 and the buttons
// "Добавить" (Rectangle4) and "Удалить" (Rectangle5).
class RoomsGroup : public QGroupBox {
    Q_OBJECT
public:
    RoomsGroup(Session &session, Database &db, UserPrompts &prompts, QWidget *parent);

    // Refreshes the room grid.
    void refresh();

private:
    void Rectangle4Click();
    void Rectangle5Click();

    Session &m_session;
    Database &m_db;
    Rooms m_rooms;
    ListGridView *m_grid;
    QLineEdit *m_edit;
};

} // namespace kranvel
