#pragma once

#include "arrange/ArrangeLimits.h"
#include "arrange/DaySnapshot.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <bit>
#include <vector>

namespace kranvel {

// The day as the optimising arrangement sees it: the lessons of every class with their
// teachers as small integers, and the rows where each class's block of lessons may stand.
// A lesson is a cell with a lesson text; it carries its room and teacher text with it.
// Rows are 1 .. rows(), row sets are bit masks (bit r = row r).
class OptimiseModel {
public:
    static constexpr int NoTeacher = -1;

    struct Lesson {
        int klass = 0;    // class index, column - 1
        int startRow = 0; // its row in the starting day
        bool locked = false;
        // Names compared by the clash rule (exact splitting).
        std::array<int, 2> clash{NoTeacher, NoTeacher};
        // Names counted by the idle total (substring splitting); may repeat.
        std::array<int, 2> idle{NoTeacher, NoTeacher};
    };

    struct Klass {
        std::vector<int> lessons;  // every lesson of the class
        std::vector<int> movable;  // its unlocked lessons
        quint32 lockedLessons = 0; // rows of its locked lessons
        quint32 lockedEmpty = 0;   // rows of its locked empty cells
        quint32 range = 0;         // rows ur_nach .. ur_kon
        quint32 starts = 0;        // rows where its block may begin
        quint32 openStarts = 0;    // the same, locked lessons left aside
    };

    OptimiseModel(const DaySnapshot &start, const ArrangeLimits &limits);

    const DaySnapshot &start() const { return m_start; }
    int rows() const { return m_rows; }
    int classCount() const { return int(m_classes.size()); }
    int lessonCount() const { return int(m_lessons.size()); }
    int teacherCount() const { return int(m_teacherNames.size()); }

    const Lesson &lesson(int id) const { return m_lessons[id]; }
    const Klass &klass(int k) const { return m_classes[k]; }
    const QString &teacherName(int t) const { return m_teacherNames[t]; }
    // The lessons that name teacher t for the clash rule.
    const std::vector<int> &lessonsOf(int t) const { return m_lessonsOf[t]; }

    // The rows occupied by a class form a block it may take: one run of rows that begins
    // at an allowed start and holds all its lessons.
    bool blockFits(int k, quint32 occupied) const;

    // The rows of the lessons in the starting day.
    std::vector<int> startRows() const;

    // The day with every lesson in the given row. Locked cells stay; the cells without a
    // lesson fill the rows left free, each in its own row where that row is free.
    DaySnapshot snapshot(const std::vector<int> &rowOf) const;

    // No teacher teaches twice in one row, and every class stands in a block it may take.
    bool acceptable(const std::vector<int> &rowOf) const;
    // The teachers' idle total of the lessons in the given rows.
    int idleTotal(const std::vector<int> &rowOf) const;

private:
    int teacher(const QString &name);

    DaySnapshot m_start;
    int m_rows;
    std::vector<Lesson> m_lessons;
    std::vector<Klass> m_classes;
    QStringList m_teacherNames;
    QHash<QString, int> m_teacherIds;
    std::vector<std::vector<int>> m_lessonsOf;
};

// Bit r for row r.
constexpr quint32 rowBit(int row) {
    return quint32(1) << row;
}

// The idle periods of a teacher teaching in the rows of `rows`.
inline int idleOf(quint32 rows) {
    if (rows == 0)
        return 0;
    return int(std::bit_width(rows)) - std::countr_zero(rows) - std::popcount(rows);
}

} // namespace kranvel
