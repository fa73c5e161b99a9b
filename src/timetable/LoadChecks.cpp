#include "timetable/LoadChecks.h"

#include "model/GridChecks.h"
#include "model/Session.h"
#include "timetable/LessonTotals.h"
#include "timetable/SecondShift.h"

namespace kranvel {

namespace {

void refreshIdle(Session &session) {
    if (session.showIdle && session.checks)
        session.checks->refreshIdleMarkers();
}

void checkMissing(Session &session) {
    if (session.checks)
        session.checks->checkMissingTeachers();
}

// Teachers, room clashes when asked, the subject lock ticks and the locks themselves.
void markAndLock(Session &session, bool roomClashes) {
    if (!session.checks)
        return;
    session.checks->resolveTeachersAndMark();
    if (roomClashes)
        session.checks->markRoomClashes();
    session.checks->setSubjectLockTicks();
    session.checks->applySubjectLocks();
}

void templateChecks(Session &session, bool roomClashes) {
    if (session.checks) {
        session.checks->resolveTeachersAndMark();
        if (roomClashes)
            session.checks->markRoomClashes();
        session.chek_pderm = 0;
        session.checks->setSubjectLockTicks();
    }
    session.chek_pderm = 1;
    if (session.checks)
        session.checks->applySubjectLocks();
    MaxUrVsego(session);
    checkMissing(session);
    refreshIdle(session);
}

} // namespace

void checksAfterFileLoad(Session &session) {
    markAndLock(session, true);
    MaxUrVsego(session);
    session.chek_pderm = 1;
    checkMissing(session);
    VtorayaSmenaBlok(session, 1);
    refreshIdle(session);
}

void checksAfterWeekdaySwitch(Session &session) {
    templateChecks(session, false);
}

void checksAfterTemplateEntry(Session &session) {
    templateChecks(session, true);
}

void checksAfterTemplateLoad(Session &session) {
    markAndLock(session, true);
    MaxUrVsego(session);
    session.chek_pderm = 1;
    checkMissing(session);
    refreshIdle(session);
}

} // namespace kranvel
