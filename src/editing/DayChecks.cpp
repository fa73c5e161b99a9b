#include "editing/DayChecks.h"

#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"

namespace kranvel {

DayChecks::DayChecks(Session &session, UserPrompts &prompts,
                     std::function<void()> setSubjectLockTicks)
    : m_session(session)
    , m_prompts(prompts)
    , m_setSubjectLockTicks(std::move(setSubjectLockTicks)) {
}

void DayChecks::resolveTeachersAndMark() {
    PoiskUchit(m_session, QString(), 1);
}

void DayChecks::markRoomClashes() {
    KabPoisk(m_session);
}

void DayChecks::setSubjectLockTicks() {
    if (m_setSubjectLockTicks)
        m_setSubjectLockTicks();
}

// A load reapplies the stored ticks without questions: nothing was edited that the user
// could be asked about, and an answer would untick a stored default.
void DayChecks::applySubjectLocks() {
    CheckList(m_session, m_prompts, 0, 1, m_session.grid.rowCount(), -1);
}

void DayChecks::checkMissingTeachers() {
    m_missingTeachers = NetUchit(m_session);
}

void DayChecks::refreshIdleMarkers() {
    if (m_session.showIdle)
        Okna(m_session, 1);
}

} // namespace kranvel
