/*
 * Numbers every cell of the starting day as an item and interns its teacher text, which gives the
 * working copy the search moves around. texts() maps a working copy back to the starting texts,
 * with item numbers as the only link.
 */
#include "arrange/DayItems.h"

namespace kranvel {

namespace {

QStringList teacherTexts(const DaySnapshot &day) {
    QStringList texts;
    for (int j = 1; j <= day.columns(); ++j) {
        for (int i = 1; i <= day.rows(); ++i)
            texts << day.cell(i, j).teacher;
    }
    return texts;
}

} // namespace

DayItems::DayItems(const DaySnapshot &start)
    : m_start(start)
    , m_teachers(teacherTexts(start))
    , m_initial(start.rows(), start.columns()) {
    int item = 0;
    for (int j = 1; j <= start.columns(); ++j) {
        for (int i = 1; i <= start.rows(); ++i) {
            const SnapshotCell &from = start.cell(i, j);
            ArrangeCell &to = m_initial.cell(i, j);
            // Items are numbered column by column from 1, so item = (j − 1) × rows + i.
            to.item = ++item;
            to.teacher = m_teachers.id(from.teacher);
            to.style = from.style;
            // hasLesson depends only on the lesson text, not on the room or teacher.
            to.hasLesson = !from.lesson.isEmpty();
        }
    }
}

DaySnapshot DayItems::texts(const ArrangeDay &day) const {
    DaySnapshot result(day.rows(), day.columns());
    for (int j = 1; j <= day.columns(); ++j) {
        for (int i = 1; i <= day.rows(); ++i) {
            const ArrangeCell &from = day.cell(i, j);
            SnapshotCell &to = result.cell(i, j);
            // A cell with no item keeps empty texts. The style always comes from the working cell,
            // not from the item's source cell.
            if (from.item > 0) {
                const int k = from.item - 1;
                const SnapshotCell &source =
                    m_start.cell(k % m_start.rows() + 1, k / m_start.rows() + 1);
                to.lesson = source.lesson;
                to.room = source.room;
                to.teacher = source.teacher;
            }
            to.style = from.style;
        }
    }
    return result;
}

} // namespace kranvel
