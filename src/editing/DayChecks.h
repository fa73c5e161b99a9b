#pragma once

#include "editing/MissingTeachers.h"
#include "model/GridChecks.h"

#include <functional>

namespace kranvel {

struct Session;
class UserPrompts;

// The checks the loaders run after a load, on the session's grid.
class DayChecks : public GridChecks {
public:
    // setSubjectLockTicks sets the ticks of the subject lock list from the database
    // (sCheckListBox1Checked of the school data).
    DayChecks(Session &session, UserPrompts &prompts, std::function<void()> setSubjectLockTicks);

    void resolveTeachersAndMark() override;
    void markRoomClashes() override;
    void setSubjectLockTicks() override;
    void applySubjectLocks() override;
    void checkMissingTeachers() override;
    void refreshIdleMarkers() override;

    // The result of the last missing-teacher check, for Memo1 and the blinking warning.
    const MissingTeacherList &missingTeachers() const { return m_missingTeachers; }

private:
    Session &m_session;
    UserPrompts &m_prompts;
    std::function<void()> m_setSubjectLockTicks;
    MissingTeacherList m_missingTeachers;
};

} // namespace kranvel
