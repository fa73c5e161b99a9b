#pragma once

#include <QList>
#include <QString>

namespace kranvel {

class DayGrid;
struct Session;

// A room given twice in lesson row `row`: the room texts of columns first < second both name
// `room`, or one of them names it twice (as 7/7).
struct RoomClash {
    int row = 0;
    int first = 0;
    int second = 0;
    QString room;
};

// The pairs of room cells that KabPoisk(1, ...) turns red, row by row, each with the rooms
// they share.
QList<RoomClash> roomClashes(const DayGrid &grid);

// KabPoisk(1, ...): turns red the room texts of every two cells of a lesson row that share a
// room (rooms split at the first "/" or "\"), black all others.
void KabPoisk(Session &session);

// KabPoisk(2, strok, kabinet): whether room kabinet is used in lesson row strok, alone or as
// one of two rooms ("31/20" uses 31 and 20, not 1 or 3).
bool KabPoisk(const Session &session, int strok, const QString &kabinet);

} // namespace kranvel
