#pragma once

#include "arrange/ArrangeDay.h"
#include "arrange/TeacherIndex.h"

#include <vector>

namespace kranvel {

// The teachers' idle total of a working copy, as the idle count of the grid in its scoring
// mode: at every lesson, for each of its teacher names, the rows until that name's next
// lesson in any class, when there are rows between. All rows form one day.
class IdleCounter {
public:
    explicit IdleCounter(const TeacherIndex &teachers);

    int total(const ArrangeDay &day);

private:
    const TeacherIndex &m_teachers;
    std::vector<quint32> m_rowsOf; // per name token: the rows it teaches in (bit k = row k)
    std::vector<int> m_touched;
};

} // namespace kranvel
