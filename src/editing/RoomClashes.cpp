#include "editing/RoomClashes.h"

#include "model/GridCells.h"
#include "model/Session.h"

#include <QVarLengthArray>

namespace kranvel {

namespace {

// A room text with its first backslash read as "/".
QString normalisedRooms(const QString &room) {
    const qsizetype backslash = room.indexOf(QLatin1Char('\\'));
    if (backslash < 0)
        return room;
    QString text = room;
    text[backslash] = QLatin1Char('/');
    return text;
}

// The rooms of one room text: the parts before and after its first "/", each when not empty.
struct Rooms {
    QString text; // keeps the views valid
    QStringView names[2];
    int count = 0;
    bool repeated = false; // both parts name the same room, as in 7/7
};

Rooms roomsOf(const QString &room) {
    Rooms rooms;
    rooms.text = normalisedRooms(room);
    const QStringView text(rooms.text);
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        rooms.names[rooms.count++] = text;
        return rooms;
    }
    if (slash > 0)
        rooms.names[rooms.count++] = text.left(slash);
    if (slash + 1 < text.size())
        rooms.names[rooms.count++] = text.mid(slash + 1);
    rooms.repeated = rooms.count == 2 && rooms.names[0] == rooms.names[1];
    return rooms;
}

// Whether any two of the rooms of both cells, taken together, are equal.
bool shareRoom(const Rooms &a, const Rooms &b) {
    if (a.repeated || b.repeated)
        return true;
    for (int x = 0; x < a.count; ++x) {
        for (int y = 0; y < b.count; ++y) {
            if (a.names[x] == b.names[y])
                return true;
        }
    }
    return false;
}

// The rooms two clashing cells share: a room one of them names twice, and every room both
// name, each once.
QStringList sharedRooms(const Rooms &a, const Rooms &b) {
    QStringList shared;
    const auto add = [&shared](QStringView room) {
        if (!shared.contains(room))
            shared << room.toString();
    };
    for (const Rooms *rooms : {&a, &b}) {
        if (rooms->repeated)
            add(rooms->names[0]);
    }
    for (int x = 0; x < a.count; ++x) {
        for (int y = 0; y < b.count; ++y) {
            if (a.names[x] == b.names[y])
                add(a.names[x]);
        }
    }
    return shared;
}

// Calls clash(row, j, k, rooms of j, rooms of k) for every pair of room cells j < k of a
// lesson row that share a room, row by row.
template <typename Clash>
void forEachRoomClash(const DayGrid &grid, Clash clash) {
    const int columns = grid.klassvis();
    QVarLengthArray<Rooms, 64> rooms(columns + 1);
    for (int i = 1; i <= grid.rowCount(); ++i) {
        for (int j = 1; j <= columns; ++j) {
            const QString &room = grid.cell(i, j).room;
            rooms[j] = room.isEmpty() ? Rooms() : roomsOf(room);
        }
        for (int j = 1; j <= columns; ++j) {
            if (grid.cell(i, j).room.isEmpty())
                continue;
            for (int k = j + 1; k <= columns; ++k) {
                if (!grid.cell(i, k).room.isEmpty() && shareRoom(rooms[j], rooms[k]))
                    clash(i, j, k, rooms[j], rooms[k]);
            }
        }
    }
}

} // namespace

void KabPoisk(Session &session) {
    DayGrid &grid = session.grid;
    forEachLessonCell(grid, [](int, int, GridCell &cell) { cell.roomColor = colors::Black; });
    forEachRoomClash(grid, [&grid](int i, int j, int k, const Rooms &, const Rooms &) {
        grid.cell(i, j).roomColor = colors::Red;
        grid.cell(i, k).roomColor = colors::Red;
    });
}

QList<RoomClash> roomClashes(const DayGrid &grid) {
    QList<RoomClash> clashes;
    forEachRoomClash(grid, [&clashes](int i, int j, int k, const Rooms &a, const Rooms &b) {
        for (const QString &room : sharedRooms(a, b))
            clashes.append({i, j, k, room});
    });
    return clashes;
}

bool KabPoisk(const Session &session, int strok, const QString &kabinet) {
    const DayGrid &grid = session.grid;
    if (strok < 1 || strok > grid.rowCount())
        return false;
    const QString alone = QLatin1Char(' ') + kabinet + QLatin1Char(' ');
    const QString first = QLatin1Char(' ') + kabinet + QLatin1Char('/');
    const QString second = QLatin1Char('/') + kabinet + QLatin1Char(' ');
    for (int j = 1; j <= grid.klassvis(); ++j) {
        const QString &room = grid.cell(strok, j).room;
        if (room.isEmpty())
            continue;
        const QString padded = QLatin1Char(' ') + normalisedRooms(room) + QLatin1Char(' ');
        const bool used = padded.contains(QLatin1Char('/'))
                              ? padded.contains(first) || padded.contains(second)
                              : padded.contains(alone);
        if (used)
            return true;
    }
    return false;
}

} // namespace kranvel
