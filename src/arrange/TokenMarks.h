#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace kranvel {

// One mark per name token, all cleared at once by moving on to a new stamp.
class TokenMarks {
public:
    explicit TokenMarks(int tokens)
        : m_marks(size_t(tokens), 0) {}

    void clear() {
        if (++m_stamp == 0) {
            std::fill(m_marks.begin(), m_marks.end(), 0);
            m_stamp = 1;
        }
    }

    bool marked(int token) const { return m_marks[token] == m_stamp; }
    void mark(int token) { m_marks[token] = m_stamp; }

private:
    std::vector<quint32> m_marks;
    quint32 m_stamp = 1;
};

} // namespace kranvel
