#pragma once

#include "model/Types.h"

#include <QString>

namespace kranvel {

class Database;
struct Session;

// The five list grids of the load and settings pages.
enum class ListGrid {
    PedFIO,     // teachers: id, fio
    Predmet,    // the load of one teacher: id, then one cell per class
    Kab,        // rooms: id, kab
    BlockPredm, // automatically blocked subjects: id, nam
    SpisPredm,  // every subject of the load: id, nam
};

// The rows of one list grid (ObnovitTabl). The name lists are sorted alphabetically in
// Russian without regard to letter case; "Predmet" reads the row of teacher id with the
// columns of the classes of session.mas_Klass.
TMasRecord2 ObnovitTabl(Database &db, const Session &session, ListGrid grid,
                        const QString &id = QString(), bool *ok = nullptr);

// Height of a load row with these class cells: 19 pixels per line of the tallest cell,
// at least one line.
int loadRowHeight(const QStringList &cells);

// Height of the load row of teacher id, read from the database.
int MaxStrokTablNagruz(Database &db, const Session &session, const QString &id);

} // namespace kranvel
