#pragma once

#include "export/SheetLayout.h"
#include "export/WordLayout.h"

#include <array>

namespace kranvel {

struct Session;

// The day counts of one template table, indexed as the exports read them: st[1][k] is the
// number of lesson rows of weekday k (1..7) in the table, st[2][k] is 1 when weekday k has a
// lesson there and 0 otherwise; st[1][8] sums the rows, st[2][8] counts the classes of the
// table once for every weekday with lessons.
struct TMas_St {
    std::array<std::array<int, 9>, 3> st{};

    // The largest number of lesson rows of one weekday (max_obs).
    int max_obs() const;
};

// Counts the weekdays of the template for the classes firstClass..lastClass, reading the
// template rows after vt_y (0, or vt_sm_y for the second-shift table).
TMas_St templateCounts(const Session &session, int firstClass, int lastClass, int vt_y);

// The worksheet "Сетка" of the whole weekly template.
SheetLayout templateSheet(const Session &session);

// The word-processor document of the whole weekly template.
WordLayout templateDocument(const Session &session);

} // namespace kranvel
