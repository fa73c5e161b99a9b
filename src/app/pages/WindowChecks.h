#pragma once

#include "editing/DayChecks.h"

#include <functional>

namespace kranvel {

// The checks of a load as the window runs them: the missing-teacher check also starts or
// stops the blinking warning.
class WindowChecks : public DayChecks {
public:
    WindowChecks(Session &session, UserPrompts &prompts, std::function<void()> setSubjectLockTicks,
                 std::function<void(const MissingTeacherList &)> showMissingTeachers);

    void checkMissingTeachers() override;

private:
    std::function<void(const MissingTeacherList &)> m_showMissingTeachers;
};

} // namespace kranvel
