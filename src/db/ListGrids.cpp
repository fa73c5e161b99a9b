/*
 * Builds the rows of the list grids from the database. The name grids are read as id and name
 * pairs and ordered with russianLess. The Predmet grid reads one teacher's row with a column for
 * each class in session.mas_Klass. A load row's height comes from the carriage returns in its
 * tallest cell, and MaxStrokTablNagruz reads a single load row and passes it to loadRowHeight.
 */
#include "db/ListGrids.h"

#include "db/Database.h"
#include "model/RussianOrder.h"
#include "model/Session.h"

#include <algorithm>

namespace kranvel {

namespace {

constexpr int LoadLineHeight = 19;

// stable_sort keeps the read order among names that russianLess ranks equal. The ok flag reports
// only the read, since sorting cannot fail. Each row is expected to hold at least the id and the
// name.
TMasRecord2 sortedByName(Database &db, const QString &table, const QString &column, bool *ok) {
    bool readOk = false;
    TMasRecord2 rows = db.readColumns(table, {QStringLiteral("id"), column}, QString(), &readOk);
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList &a, const QStringList &b) {
        return russianLess(a.at(1), b.at(1));
    });
    if (ok)
        *ok = readOk;
    return rows;
}

} // namespace

TMasRecord2 ObnovitTabl(Database &db, const Session &session, ListGrid grid, const QString &id,
                        bool *ok) {
    switch (grid) {
    case ListGrid::PedFIO:
        return sortedByName(db, QStringLiteral("Nagruzka"), QStringLiteral("fio"), ok);
    case ListGrid::Predmet:
        return db.readColumns(
            QStringLiteral("Nagruzka"),
            QStringList{QStringLiteral("id")} << Database::classColumns(session.mas_Klass), id, ok);
    case ListGrid::Kab:
        return sortedByName(db, QStringLiteral("Kab"), QStringLiteral("kab"), ok);
    case ListGrid::BlockPredm:
        return sortedByName(db, QStringLiteral("BlockPredm"), QStringLiteral("nam"), ok);
    case ListGrid::SpisPredm:
        return sortedByName(db, QStringLiteral("SpisPredm"), QStringLiteral("nam"), ok);
    }
    // Reached only with a grid value outside the enumerated ones, and reports failure with no
    // rows.
    if (ok)
        *ok = false;
    return {};
}

int loadRowHeight(const QStringList &cells) {
    int lines = 1;
    for (const QString &cell : cells)
        lines = std::max(lines, int(cell.count(QLatin1Char('\r'))));
    return LoadLineHeight * lines;
}

int MaxStrokTablNagruz(Database &db, const Session &session, const QString &id) {
    // With no classes or no selected teacher, nothing is read. value(0) gives an empty list when
    // no row came back, so that case also yields one line.
    if (session.mas_Klass.isEmpty() || id.isEmpty())
        return loadRowHeight({});
    return loadRowHeight(
        db.readColumns(QStringLiteral("Nagruzka"), Database::classColumns(session.mas_Klass), id)
            .value(0));
}

} // namespace kranvel
