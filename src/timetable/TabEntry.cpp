/*
 * Carries out the data steps of switching between the program's tabs. These are leaving the
 * current mode, rebuilding the grid, loading the dated timetable and filling the template grid.
 * Each step calls into the file, database and check routines in the order the grid's state needs.
 */
#include "timetable/TabEntry.h"

#include "db/SchoolLoader.h"
#include "db/TemplateStore.h"
#include "model/Session.h"
#include "timetable/AbsenceFile.h"
#include "timetable/GridShape.h"
#include "timetable/LoadChecks.h"
#include "timetable/SecondShift.h"
#include "timetable/TimetableFile.h"
#include "timetable/WeeklyTemplate.h"

#include <QDir>
#include <QFileInfo>

namespace kranvel {

bool modeSwitchAsks(Mode active) {
    return active == Mode::Timetable || active == Mode::Template;
}

void leaveMode(Session &session, Database &db, bool gridShown) {
    if (session.mode == Mode::Load) {
        // The load is re-read only when teachers and classes were read.
        if (readTeachersAndClasses(session, db))
            LoadNagruzkaBD(session, db);
    }
    // Without columns or a shown grid there are no texts to keep.
    if (session.mode == Mode::Template && session.grid.klassvis() > 0 && gridShown)
        keepTemplateEdits(session, true);
}

void rebuildGrid(Session &session, Database &db) {
    // The division is fitted after the grid has its new shape and before the template fills it.
    KlassCreate(session);
    fitSecondShift(session, db);
    LoadSetkaDB(session, db);
}

bool enterTimetable(Session &session, Database &db, UserPrompts &prompts) {
    session.chek_pderm = 0;
    const QString file = timetableFile(session.targetDate);
    const bool exists = QFileInfo::exists(QDir(session.adr).filePath(file));
    // Loads the file together with its room texts (zagruz_kab 1).
    if (exists)
        RaspLoad(session, db, prompts, file, 1);
    else
        RaspClear(session);
    loadAbsences(session, session.targetDate);
    reloadSubjectLocks(session);
    // Reports whether the file existed, not whether it loaded.
    return exists;
}

void dejstv(Session &session) {
    // Clearing first leaves empty every cell the weekday does not fill.
    RaspClear(session);
    SetkaZapol(session, session.vibr_den_set, 1);
    checksAfterTemplateEntry(session);
}

} // namespace kranvel
