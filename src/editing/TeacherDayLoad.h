#pragma once

#include "model/DayGrid.h"

#include <QStringView>

#include <array>
#include <cstring>
#include <unordered_map>

namespace kranvel {

// How many lessons each teacher name of the grid gives in every row (first or second name of
// a teacher text, exact), for the idle arithmetic of a lesson put in or taken out. It refers
// to the teacher texts of the grid, which must stay unchanged while it is used.
class TeacherDayLoad {
public:
    explicit TeacherDayLoad(const DayGrid &grid);

    // The lessons of name in the day.
    int lessons(QStringView name) const;
    // The idle periods of name as Okna counts them: every lesson counts the empty rows
    // before the teacher's next lesson.
    int idle(QStringView name) const { return idleWith(name, 0, 0); }
    // The same after delta lessons (+1 or -1) more in row.
    int idleWith(QStringView name, int row, int delta) const;

private:
    using Rows = std::array<int, DayGrid::MaxLessonRows + 2>;

    // A plain hash of the name's characters: the map is built for every look at the day.
    struct NameHash {
        size_t operator()(QStringView name) const noexcept {
            size_t hash = 14695981039346656037ull;
            for (const QChar c : name)
                hash = (hash ^ c.unicode()) * 1099511628211ull;
            return hash;
        }
    };
    struct NameEqual {
        bool operator()(QStringView a, QStringView b) const noexcept {
            return a.size() == b.size() &&
                   std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
        }
    };

    std::unordered_map<QStringView, Rows, NameHash, NameEqual> m_rows;
};

} // namespace kranvel
