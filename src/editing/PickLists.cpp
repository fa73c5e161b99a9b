/*
 * Builds the subject and room pick lists from the load table and the room list, and sizes the room
 * list.
 */
#include "editing/PickLists.h"

#include "editing/RoomClashes.h"
#include "model/RussianOrder.h"
#include "model/Session.h"

#include <QSet>

namespace kranvel {

QStringList subjectPickList(const Session &session, int j) {
    QStringList subjects;
    QSet<QStringView> seen;
    const int field = j + NagruzkaFirstClassField - 1;
    for (const QStringList &teacher : session.mas_Nagruzka) {
        if (field >= teacher.size())
            continue;
        const QString &cell = teacher.at(field);
        // Lines split at '\r' with a leading '\n' dropped, so "A\r\nB" yields two subjects. Empty
        // lines and repeats are skipped.
        for (QStringView line : QStringView(cell).split(QLatin1Char('\r'))) {
            if (line.startsWith(QLatin1Char('\n')))
                line = line.mid(1);
            if (!line.isEmpty() && !seen.contains(line)) {
                seen.insert(line);
                subjects << line.toString();
            }
        }
    }
    sortRussian(subjects);
    return subjects;
}

QStringList roomPickList(const Session &session, int i) {
    const DayGrid &grid = session.grid;
    QStringList rooms;
    if (i < 1 || i > grid.rowCount())
        return rooms;
    QStringList taken;
    for (int j = 1; j <= grid.klassvis(); ++j)
        taken << grid.cell(i, j).room;
    for (const QString &room : session.mas_kab) {
        // A room is also left out when it is part of a combined text in the row. With "12/14" in
        // the row, KabPoisk excludes "12" though no cell holds exactly "12".
        if (!taken.contains(room) && !KabPoisk(session, i, room))
            rooms << room;
    }
    sortRussian(rooms);
    return rooms;
}

int roomPickListHeight(int n) {
    if (n <= 0)
        return 20;
    // Three items give 62, ten give 195, and eleven or more give 190.
    if (n <= 10)
        return 19 * n + 5;
    return 190;
}

} // namespace kranvel
