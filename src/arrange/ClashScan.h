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
// partner is locked); a locked cell moves its first unlocked partner, looking past locked
// ones, and two locked lessons are left alone.
class ClashScan {
public:
    ClashScan(const ArrangeLimits &limits, const TeacherIndex &teachers);

    // order 1: rows and columns forward; 2: both backward; 3: rows forward, columns
    // backward; 4: rows backward, columns forward. choice 1 moves the right-hand lesson of
    // a pair of unlocked lessons, choice 2 the left-hand one.
    Clash find(const ArrangeDay &day, int order, int choice);

private:
    // For every column of the row: the first column to its right that clashes, and the
    // first unlocked one, or 0.
    void partnersOf(const ArrangeDay &day, int row);
    // partner becomes the column of name in nearest when that lies nearer.
    static void nearer(int &partner, const TokenMarks &seen, const std::vector<int> &nearest,
                       int name);

    const ArrangeLimits &m_limits;
    const TeacherIndex &m_teachers;
    std::vector<int> m_partner;         // per column
    std::vector<int> m_unlockedPartner; // per column
    std::vector<int> m_nearest;         // per token: nearest column to the right containing it
    std::vector<int> m_nearestUnlocked; // the same among unlocked cells
    TokenMarks m_seen;                  // the tokens whose m_nearest belongs to the row
    TokenMarks m_seenUnlocked;          // the tokens whose m_nearestUnlocked belongs to it
};

} // namespace kranvel
