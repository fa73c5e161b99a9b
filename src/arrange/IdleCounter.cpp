#include "arrange/IdleCounter.h"

#include <bit>

namespace kranvel {

IdleCounter::IdleCounter(const TeacherIndex &teachers)
    : m_teachers(teachers)
    , m_rowsOf(size_t(teachers.tokenCount()), 0) {
}

int IdleCounter::total(const ArrangeDay &day) {
    for (int j = 1; j <= day.columns(); ++j) {
        for (int i = 1; i <= day.rows(); ++i) {
            const int t = day.at(i, j).teacher;
            if (t == 0)
                continue;
            for (const int name : {m_teachers.name1(t), m_teachers.name2(t)}) {
                if (name == TeacherIndex::NoName)
                    continue;
                if (m_rowsOf[name] == 0)
                    m_touched.push_back(name);
                m_rowsOf[name] |= 1u << i;
            }
        }
    }

    int sum = 0;
    for (int j = 1; j <= day.columns(); ++j) {
        for (int i = 1; i <= day.rows(); ++i) {
            const int t = day.at(i, j).teacher;
            if (t == 0)
                continue;
            for (const int name : {m_teachers.name1(t), m_teachers.name2(t)}) {
                if (name == TeacherIndex::NoName)
                    continue;
                const quint32 later = m_rowsOf[name] & ~((2u << i) - 1);
                if (later == 0)
                    continue;
                const int next = std::countr_zero(later);
                if (next > i + 1)
                    sum += next - (i + 1);
            }
        }
    }

    for (const int name : m_touched)
        m_rowsOf[name] = 0;
    m_touched.clear();
    return sum;
}

} // namespace kranvel
