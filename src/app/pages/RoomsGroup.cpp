/*
 * A group box that lists rooms in a grid and lets the user add the line edit's text as a room or
 * delete the grid's selected row, both through the Rooms member. After either call reports
 * success, refresh reloads every row from ObnovitTabl for ListGrid::Kab. When a call reports
 * failure, the grid and the field are left as they were.
 */
#include "app/pages/RoomsGroup.h"

#include "app/widgets/FlatButton.h"
#include "app/widgets/ListGridView.h"
#include "db/ListGrids.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kranvel {

namespace {

constexpr int RoomNameWidth = 137;

} // namespace

RoomsGroup::RoomsGroup(Session &session, Database &db, UserPrompts &prompts, QWidget *parent)
    : QGroupBox(QStringLiteral("Кабинеты"), parent)
    , m_session(session)
    , m_db(db)
    , m_rooms(session, db, prompts)
    , m_grid(new ListGridView(QStringLiteral("SGKab"), RoomNameWidth, this))
    , m_edit(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Rectangle71"));
    m_edit->setObjectName(QStringLiteral("sEdit1"));
    auto *add = new FlatButton(QStringLiteral("Rectangle4"), QStringLiteral("Добавить"), this);
    auto *remove = new FlatButton(QStringLiteral("Rectangle5"), QStringLiteral("Удалить"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &RoomsGroup::Rectangle4Click);
    // Pressing Enter in the field runs the same handler as the add button, so both paths share one
    // add-and-refresh sequence.
    connect(m_edit, &QLineEdit::returnPressed, this, &RoomsGroup::Rectangle4Click);
    connect(remove, &QPushButton::clicked, this, &RoomsGroup::Rectangle5Click);
}

void RoomsGroup::refresh() {
    m_grid->setRows(ObnovitTabl(m_db, m_session, ListGrid::Kab));
}

void RoomsGroup::Rectangle4Click() {
    // On failure the typed text stays in the field. On success the field is cleared and refocused
    // so the next room can be typed at once.
    if (!m_rooms.addRoom(m_edit->text()))
        return;
    refresh();
    m_edit->clear();
    m_edit->setFocus();
}

void RoomsGroup::Rectangle5Click() {
    // The grid is reloaded only when deleteRoom reports success for the selected id.
    if (m_rooms.deleteRoom(m_grid->selectedId()))
        refresh();
}

} // namespace kranvel
