#pragma once

#include "arrange/ArrangeDay.h"
#include "arrange/DaySnapshot.h"
#include "arrange/TeacherIndex.h"

namespace kranvel {

// The contents of the starting day: every cell's texts as one item, and the interned
// teacher texts. Turns the start into a working copy and a working copy back into texts.
class DayItems {
public:
    explicit DayItems(const DaySnapshot &start);

    const TeacherIndex &teachers() const { return m_teachers; }

    // The starting day as a working copy.
    const ArrangeDay &initialDay() const { return m_initial; }

    // The texts and styles a working copy stands for.
    DaySnapshot texts(const ArrangeDay &day) const;

private:
    DaySnapshot m_start;
    TeacherIndex m_teachers;
    ArrangeDay m_initial;
};

} // namespace kranvel
