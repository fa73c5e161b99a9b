// The cells of the table Setting as start-up and the command line read them, one input line
// a cell, then what the numbers drive: the grid, the second-shift division and the rows a
// publication sends.
#include "FuzzSupport.h"

#include "db/SettingCells.h"
#include "server/ServerRequests.h"
#include "timetable/LessonTotals.h"
#include "timetable/SchoolStartup.h"
#include "timetable/SecondShift.h"

using namespace kranvel;

namespace {

constexpr SettingCell cells[] = {
    settingCells::ServerHost,
    settingCells::ServerPort,
    settingCells::ServerLogin,
    settingCells::UseServer,
    settingCells::Portrait,
    settingCells::ClassNamesInRow,
    settingCells::RoomsFromTemplate,
    settingCells::AnimateMoves,
    settingCells::LessonsPerDay,
    settingCells::SecondShiftRow,
    settingCells::SecondShiftColumn,
    settingCells::SecondShift,
    settingCells::ShiftsInOneTable,
    settingCells::Passes,
    settingCells::RoomsToTemplateExport,
    settingCells::KeepWindowHeight,
    settingCells::Organizac,
    settingCells::ColumnWidth,
    settingCells::CapitalClassLetters,
    settingCells::MinimumIdle,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static fuzz::SmallSchool school(6);
    const QStringList values = QString::fromUtf8(fuzz::bytesOf(data, size)).split(u'\n');
    Database &db = school.workspace.db();
    school.rolledBack([&] {
        for (qsizetype k = 0; k < values.size() && k < qsizetype(std::size(cells)); ++k)
            db.ZapisDan(QStringLiteral("Setting"), QLatin1String(cells[k].column), values.at(k),
                        QString::number(cells[k].row));
        Session session;
        session.adr = school.session.adr;
        if (!readSchool(session, db))
            return;
        // The command line goes on with the values as read, the window fits them first.
        MaxUrVsego(session);
        MaxStrokRasp(session);
        VtorayaSmenaBlok(session, 1);
        publishPayload(session.grid, publishRowCount(session));
        fitSecondShift(session, db);
        VtorayaSmenaBlok(session, 1);
    });
    return 0;
}
