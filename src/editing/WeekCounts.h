#pragma once

#include <QString>

#include <array>

namespace kranvel {

struct Session;

// How often one subject stands in one class over the template week.
struct WeekCount {
    std::array<int, 8> perDay{}; // weekdays 1..7; 0 hides the weekday's badge
    int total = 0;               // when > 0 the callout OblKolUr shows calloutText() over the cell

    QString calloutText() const;
};

// PodshetKolUr: the week count of subject s in class column jj, read from the template tables.
// An empty subject hides every badge; a subject found on no weekday leaves the callout as it is.
WeekCount PodshetKolUr(const Session &session, const QString &s, int jj);

} // namespace kranvel
