/*
 * Extends the load checks so that, after the base class's missing-teacher check, its result goes
 * to the callback given at construction, when that callback is set.
 */
#include "app/pages/WindowChecks.h"

namespace kranvel {

WindowChecks::WindowChecks(Session &session, UserPrompts &prompts,
                           std::function<void()> setSubjectLockTicks,
                           std::function<void(const MissingTeacherList &)> showMissingTeachers)
    : DayChecks(session, prompts, std::move(setSubjectLockTicks))
    , m_showMissingTeachers(std::move(showMissingTeachers)) {
}

void WindowChecks::checkMissingTeachers() {
    DayChecks::checkMissingTeachers();
    if (m_showMissingTeachers)
        m_showMissingTeachers(missingTeachers());
}

} // namespace kranvel
