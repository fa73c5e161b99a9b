#pragma once

#include "arrange/OptimiseModel.h"

#include <vector>

namespace kranvel {

// The rows of every lesson, with the costs the optimising arrangement keeps up to date as
// lessons move: per teacher the lessons in each row (clashes) and the rows taught (idle
// periods), per class the rows occupied. Moves are recorded, so the last ones can be taken
// back.
class OptimiseLayout {
public:
    static constexpr int Empty = -1;

    explicit OptimiseLayout(const OptimiseModel &model);

    // Puts every lesson into the given row and recounts.
    void assign(const std::vector<int> &rowOf);

    const OptimiseModel &model() const { return m_model; }
    const std::vector<int> &rows() const { return m_rowOf; }
    int row(int lesson) const { return m_rowOf[size_t(lesson)]; }
    // The lesson of class k in row r, or Empty.
    int at(int k, int r) const { return m_at[cellIndex(k, r)]; }
    quint32 occupied(int k) const { return m_occupied[size_t(k)]; }
    // The rows teacher t teaches in (idle names).
    quint32 taught(int t) const { return m_taught[size_t(t)]; }
    // The lessons of teacher t (idle names) in row r.
    int taughtIn(int t, int r) const { return m_count[cellIndex(t, r)]; }
    // The lessons of teacher t (clash names) in row r.
    int lessonsIn(int t, int r) const { return m_busy[cellIndex(t, r)]; }

    // Pairs of lessons of one teacher in one row, counted per extra lesson.
    int clashes() const { return m_clashes; }
    int idle() const { return m_idle; }

    // Moves a lesson to a row. The class's cell there is taken over; a cell is emptied only
    // when it still holds the lesson, so the two moves of an exchange may come in any order.
    void relocate(int lesson, int row);

    // The moves since mark() can be taken back by undo().
    void mark() { m_journal.clear(); }
    void undo();
    // The classes whose lessons moved since mark() (with repeats).
    const std::vector<int> &movedClasses() const { return m_movedClasses; }

private:
    struct Move {
        int lesson;
        int from;
    };

    size_t cellIndex(int k, int r) const { return size_t(k) * size_t(m_stride) + size_t(r); }
    void place(int lesson, int from, int to);

    const OptimiseModel &m_model;
    int m_stride;
    std::vector<int> m_rowOf;
    std::vector<int> m_at; // per class and row
    std::vector<quint32> m_occupied;
    std::vector<int> m_busy;       // per teacher and row: lessons (clash names)
    std::vector<quint8> m_count;   // per teacher and row: lessons (idle names)
    std::vector<quint32> m_taught; // per teacher: rows (idle names)
    int m_clashes = 0;
    int m_idle = 0;
    std::vector<Move> m_journal;
    std::vector<int> m_movedClasses;
};

} // namespace kranvel
