#pragma once

#include "arrange/ArrangeDay.h"
#include "arrange/ArrangeLimits.h"
#include "arrange/TeacherIndex.h"
#include "arrange/TokenMarks.h"

#include <vector>

namespace kranvel {

// The lesson a repair step moves: row ii of class column jj.
struct Clash {
    bool found = false;
    int ii = 0;
    int jj = 0;
};

// The search for the first teacher clash of a repair step (substring test). Rows 1 ..
// BotRigh are visited in the order's row direction, each row in its column direction; a
// cell with a teacher text looks to its right for the first cell whose text contains one
// of its names. An unlocked cell moves itself or its partner (the unlocked one when the
// partner is locked); a locked cell moves an unlocked partner, and two locked lessons are
// left alone.
class ClashScan {
public:
    ClashScan(const ArrangeLimits &limits, const TeacherIndex &teachers);

    // order 1: rows and columns forward; 2: both backward; 3: rows forward, columns
    // backward; 4: rows backward, columns forward. choice 1 moves the right-hand lesson of
    // a pair of unlocked lessons, choice 2 the left-hand one.
    Clash find(const ArrangeDay &day, int order, int choice);

private:
    // For every column of the row: the first column to its right that clashes, or 0.
    void partnersOf(const ArrangeDay &day, int row);

    const ArrangeLimits &m_limits;
    const TeacherIndex &m_teachers;
    std::vector<int> m_partner; // per column
    std::vector<int> m_nearest; // per token: nearest column to the right containing it
    TokenMarks m_seen;          // the tokens whose m_nearest belongs to the row
};

} // namespace kranvel
