#include "arrange/ArrangeDay.h"

#include <utility>

namespace kranvel {

ArrangeDay::ArrangeDay(int rows, int columns)
    : m_rows(rows)
    , m_columns(columns)
    , m_cells(size_t(rows) * size_t(columns)) {
}

void ArrangeDay::exchange(int column, int row1, int row2) {
    ArrangeCell &a = at(row1, column);
    ArrangeCell &b = at(row2, column);
    std::swap(a.item, b.item);
    std::swap(a.teacher, b.teacher);
    std::swap(a.hasLesson, b.hasLesson);
}

void ArrangeDay::move(int column, int from, int to) {
    ArrangeCell &source = at(from, column);
    at(to, column) = source;
    source = ArrangeCell();
}

} // namespace kranvel
