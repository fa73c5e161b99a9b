/*
 * Keeps each lesson's row together with the running costs of the layout, so that a move changes
 * the clash and idle totals by what happens at two rows instead of a full recount. assign()
 * rebuilds every table from one row per lesson and empties the journal. relocate() records the
 * lesson's old row and its class, then place() updates the tables, and undo() replays the journal
 * backwards through place(). The tables per class or teacher are flat with rows+1 entries each, so
 * rows 1..rows index them directly.
 */
#include "arrange/OptimiseLayout.h"

#include <algorithm>

namespace kranvel {

OptimiseLayout::OptimiseLayout(const OptimiseModel &model)
    : m_model(model)
    , m_stride(model.rows() + 1)
    , m_rowOf(size_t(model.lessonCount()), 0)
    , m_at(size_t(model.classCount()) * size_t(m_stride), Empty)
    , m_occupied(size_t(model.classCount()), 0)
    , m_busy(size_t(model.teacherCount()) * size_t(m_stride), 0)
    , m_count(size_t(model.teacherCount()) * size_t(m_stride), 0)
    , m_taught(size_t(model.teacherCount()), 0) {
}

void OptimiseLayout::assign(const std::vector<int> &rowOf) {
    // Every table and total is reset first, so assign may be called again on a used layout.
    std::fill(m_at.begin(), m_at.end(), Empty);
    std::fill(m_occupied.begin(), m_occupied.end(), 0);
    std::fill(m_busy.begin(), m_busy.end(), 0);
    std::fill(m_count.begin(), m_count.end(), 0);
    std::fill(m_taught.begin(), m_taught.end(), 0);
    m_clashes = 0;
    m_idle = 0;
    for (int l = 0; l < m_model.lessonCount(); ++l) {
        const OptimiseModel::Lesson &lesson = m_model.lesson(l);
        const int r = rowOf[size_t(l)];
        m_rowOf[size_t(l)] = r;
        m_at[cellIndex(lesson.klass, r)] = l;
        m_occupied[size_t(lesson.klass)] |= rowBit(r);
        for (const int t : lesson.clash) {
            // A clash is counted for every lesson after the first in a teacher's row: three
            // lessons of one teacher in one row see the counter at 0, 1 and 2 before incrementing,
            // so they add 2.
            if (t != OptimiseModel::NoTeacher && m_busy[cellIndex(t, r)]++ > 0)
                ++m_clashes;
        }
        for (const int t : lesson.idle) {
            // Only the first lesson of a name in a row sets its taught bit; the counter lets a
            // later move clear that bit only when the last such lesson leaves.
            if (t != OptimiseModel::NoTeacher && m_count[cellIndex(t, r)]++ == 0)
                m_taught[size_t(t)] |= rowBit(r);
        }
    }
    // The idle total is summed once per teacher from the taught rows, e.g. rows 2 and 5 give 2.
    for (int t = 0; t < m_model.teacherCount(); ++t)
        m_idle += idleOf(m_taught[size_t(t)]);
    m_journal.clear();
    m_movedClasses.clear();
}

void OptimiseLayout::relocate(int lesson, int row) {
    const int from = m_rowOf[size_t(lesson)];
    // A move to the same row is neither recorded nor listed, so undo and movedClasses skip it.
    if (from == row)
        return;
    m_journal.push_back({lesson, from});
    m_movedClasses.push_back(m_model.lesson(lesson).klass);
    place(lesson, from, row);
}

void OptimiseLayout::undo() {
    // Reverse order returns each lesson to the row it had before its first recorded move; the
    // lesson's current row is the source of each reversed move.
    for (auto it = m_journal.rbegin(); it != m_journal.rend(); ++it)
        place(it->lesson, m_rowOf[size_t(it->lesson)], it->from);
    m_journal.clear();
    m_movedClasses.clear();
}

void OptimiseLayout::place(int lesson, int from, int to) {
    const OptimiseModel::Lesson &l = m_model.lesson(lesson);
    m_rowOf[size_t(lesson)] = to;
    int &source = m_at[cellIndex(l.klass, from)];
    quint32 &occupied = m_occupied[size_t(l.klass)];
    // In an exchange the other lesson may already hold this cell; then the cell and its occupied
    // bit are left to it.
    if (source == lesson) {
        source = Empty;
        occupied &= ~rowBit(from);
    }
    m_at[cellIndex(l.klass, to)] = lesson;
    occupied |= rowBit(to);

    for (const int t : l.clash) {
        if (t == OptimiseModel::NoTeacher)
            continue;
        // Leaving a row where the teacher still has a lesson removes one clash; arriving where the
        // teacher already had one adds one.
        if (--m_busy[cellIndex(t, from)] > 0)
            --m_clashes;
        if (m_busy[cellIndex(t, to)]++ > 0)
            ++m_clashes;
    }
    for (const int t : l.idle) {
        if (t == OptimiseModel::NoTeacher)
            continue;
        quint32 &taught = m_taught[size_t(t)];
        const int before = idleOf(taught);
        if (--m_count[cellIndex(t, from)] == 0)
            taught &= ~rowBit(from);
        if (m_count[cellIndex(t, to)]++ == 0)
            taught |= rowBit(to);
        // The total changes by this teacher's change of idleOf: with taught rows 2 and 5, moving
        // the row-5 lesson to row 3 leaves rows 2 and 3, and idle drops by 2.
        m_idle += idleOf(taught) - before;
    }
}

} // namespace kranvel
