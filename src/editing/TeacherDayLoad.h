#pragma once

#include "model/DayGrid.h"

#include <QHash>
#include <QStringView>

#include <array>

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

    QHash<QStringView, Rows> m_rows;
};

} // namespace kranvel
