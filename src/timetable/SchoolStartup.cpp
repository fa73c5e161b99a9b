#include "timetable/SchoolStartup.h"

#include "db/SchoolLoader.h"
#include "db/SettingsStore.h"
#include "model/Session.h"
#include "timetable/GridShape.h"

namespace kranvel {

bool loadTeachersAndGrid(Session &session, Database &db, StoredSubjects stored) {
    bool ok = readTeachersAndClasses(session, db);
    if (ok)
        ok = stored == StoredSubjects::Rebuild ? LoadNagruzkaBD(session, db)
                                               : readNagruzka(session, db);
    KlassCreate(session);
    return ok;
}

void startupChoosers(Session &session) {
    session.cbox11 = 0;
    session.cbox12 = session.max_ur;
    session.cbox21 = 0;
    session.cbox22 = session.max_ur;
    session.displayMode = DisplayMode::Clashes;
}

bool readSchool(Session &session, Database &db) {
    // The settings fall back to their defaults when a read fails: a database that cannot be
    // read (locked, damaged) is found by a read that reports it, before them.
    if (!readClasses(session, db))
        return false;
    SettingsStore store(session, db);
    session.zapret = 1;
    const bool settingsOk = store.LoadSetDB();
    session.zapret = 0;
    if (!settingsOk || !loadTeachersAndGrid(session, db, StoredSubjects::Leave))
        return false;
    startupChoosers(session);
    return true;
}

} // namespace kranvel
