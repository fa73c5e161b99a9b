/*
 * Sums a day's teacher idle rows in two passes over each lesson's teacher names, which share
 * per-name row masks. The first pass sets a bit for each row a name teaches. The second pass adds
 * the gap to that name's next taught row. Names touched during the call are reset afterwards, so
 * the masks are all zero again at the next call.
 */
#include "arrange/IdleCounter.h"

#include <bit>

namespace kranvel {

namespace {

// Calls f(name, row) for every teacher name of every lesson of the day.
template <typename F>
void forEachName(const ArrangeDay &day, const TeacherIndex &teachers, F f) {
    for (int j = 1; j <= day.columns(); ++j) {
        for (int i = 1; i <= day.rows(); ++i) {
            const int t = day.cell(i, j).teacher;
            if (t == 0)
                continue;
            for (const int name : {teachers.name1(t), teachers.name2(t)}) {
                if (name != TeacherIndex::NoName)
                    f(name, i);
            }
        }
    }
}

} // namespace

IdleCounter::IdleCounter(const TeacherIndex &teachers)
    : m_teachers(teachers)
    , m_rowsOf(size_t(teachers.tokenCount()), 0) {
}

int IdleCounter::total(const ArrangeDay &day) {
    forEachName(day, m_teachers, [this](int name, int row) {
        if (m_rowsOf[name] == 0)
            m_touched.push_back(name);
        m_rowsOf[name] |= 1u << row;
    });

    int sum = 0;
    forEachName(day, m_teachers, [this, &sum](int name, int row) {
        // This keeps only the rows after `row`. For row 2, (2u << 2) - 1 = 7 clears bits 0 to 2;
        // if the name next teaches row 5, countr_zero gives 5, and 5 - 3 = 2 idle rows are added.
        const quint32 later = m_rowsOf[name] & ~((2u << row) - 1);
        if (later != 0)
            sum += std::countr_zero(later) - (row + 1);
    });

    for (const int name : m_touched)
        m_rowsOf[name] = 0;
    m_touched.clear();
    return sum;
}

} // namespace kranvel
