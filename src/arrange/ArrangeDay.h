#pragma once

#include "model/DayGrid.h"

#include <vector>

namespace kranvel {

// One cell of the working copy. A lesson, its room and its teacher text travel together,
// so a cell names the starting cell whose three texts it now holds (item) and keeps the
// facts the checks need next to it.
struct ArrangeCell {
    qint32 item = 0;    // 0: empty lesson, room and teacher texts
    qint32 teacher = 0; // id of the teacher text in the day's TeacherIndex
    quint8 style = StyleBold;
    bool hasLesson = false;

    bool locked() const { return style == StyleLocked; }
};

// The compact working copy of a day that the arrangement changes: rows x columns cells,
// stored column by column.
class ArrangeDay {
public:
    ArrangeDay() = default;
    ArrangeDay(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    ArrangeCell &at(int row, int column) { return m_cells[index(row, column)]; }
    const ArrangeCell &at(int row, int column) const { return m_cells[index(row, column)]; }

    // Exchanges the lessons (with room and teacher) of two rows of a column; styles stay.
    void exchange(int column, int row1, int row2);

    // Moves the lesson of row `from` to row `to`, style included; `from` is left empty,
    // unlocked and without teacher.
    void move(int column, int from, int to);

private:
    int index(int row, int column) const {
        Q_ASSERT(row >= 1 && row <= m_rows && column >= 1 && column <= m_columns);
        return (column - 1) * m_rows + row - 1;
    }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<ArrangeCell> m_cells;
};

} // namespace kranvel
