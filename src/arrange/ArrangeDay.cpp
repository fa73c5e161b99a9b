/*
 * The two moves of the arrangement: exchange swaps the lesson fields of two rows, and move copies
 * a whole cell and blanks the source.
 */
#include "arrange/ArrangeDay.h"

#include <utility>

namespace kranvel {

void ArrangeDay::exchange(int column, int row1, int row2) {
    ArrangeCell &a = cell(row1, column);
    ArrangeCell &b = cell(row2, column);
    // style is not swapped, so a lock stays with its row.
    std::swap(a.item, b.item);
    std::swap(a.teacher, b.teacher);
    std::swap(a.hasLesson, b.hasLesson);
}

void ArrangeDay::move(int column, int from, int to) {
    ArrangeCell &source = cell(from, column);
    cell(to, column) = source;
    source = ArrangeCell();
}

} // namespace kranvel
