#pragma once

#include "arrange/DayCells.h"
#include "model/DayGrid.h"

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

// The compact working copy of a day that the arrangement changes.
class ArrangeDay : public DayCells<ArrangeCell> {
public:
    using DayCells::DayCells;

    // Exchanges the lessons (with room and teacher) of two rows of a column; styles stay.
    void exchange(int column, int row1, int row2);

    // Moves the lesson of row `from` to row `to`, style included; `from` is left empty,
    // unlocked and without teacher.
    void move(int column, int from, int to);
};

} // namespace kranvel
