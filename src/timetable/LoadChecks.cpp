#include "timetable/LoadChecks.h"

#include "model/GridChecks.h"
#include "model/Session.h"
#include "timetable/LessonTotals.h"
#include "timetable/SecondShift.h"

namespace kranvel {

namespace {

void checkMissing(Session &session) {
    if (session.checks)
        session.checks->checkMissingTeachers();
}

// The checks show the idle markers only while "окна" is ticked.
void refreshIdle(Session &session) {
    if (session.checks)
        session.checks->refreshIdleMarkers();
}

// Teachers and clash colours, and the room clashes when asked.
void markClashes(Session &session, bool roomClashes) {
    if (!session.checks)
        return;
    session.checks->resolveTeachersAndMark();
    if (roomClashes)
        session.checks->markRoomClashes();
}

// After a load into the dated timetable; a file load also redoes the second-shift division.
void datedChecks(Session &session, bool division) {
    markClashes(session, true);
    if (session.checks) {
        session.checks->setSubjectLockTicks();
        session.checks->applySubjectLocks();
    }
    MaxUrVsego(session);
    session.chek_pderm = 1;
    checkMissing(session);
    if (division)
        VtorayaSmenaBlok(session, 1);
    refreshIdle(session);
}

void templateChecks(Session &session, bool roomClashes) {
    markClashes(session, roomClashes);
    reloadSubjectLocks(session);
    MaxUrVsego(session);
    checkMissing(session);
    refreshIdle(session);
}

} // namespace

void reloadSubjectLocks(Session &session) {
    session.chek_pderm = 0;
    if (session.checks)
        session.checks->setSubjectLockTicks();
    session.chek_pderm = 1;
    if (session.checks)
        session.checks->applySubjectLocks();
}

void checksAfterFileLoad(Session &session) {
    datedChecks(session, true);
}

void checksAfterWeekdaySwitch(Session &session) {
    templateChecks(session, false);
}

void checksAfterTemplateEntry(Session &session) {
    templateChecks(session, true);
}

void checksAfterTemplateLoad(Session &session) {
    datedChecks(session, false);
}

} // namespace kranvel
