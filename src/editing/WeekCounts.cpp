/*
 * Counts how often subject s stands in class column jj on each template weekday 1 to 7, sums the
 * counts into total, and formats that total as callout text.
 */
#include "editing/WeekCounts.h"

#include "model/Session.h"

namespace kranvel {

QString WeekCount::calloutText() const {
    return QStringLiteral("Всего ") + QString::number(total);
}

WeekCount PodshetKolUr(const Session &session, const QString &s, int jj) {
    WeekCount count;
    if (s.isEmpty())
        return count;
    const int rows = session.grid.rowCount();
    for (int k = 1; k <= 7; ++k) {
        const TMasRecord2 &day = session.Setka[k].SetkaMasUr;
        int kol = 0;
        // Row 0 is skipped, and rows past the grid or past the weekday's table are not read;
        // value(jj) gives an empty string for a short row, which never matches the non-empty s.
        for (int m = 1; m <= rows && m < day.size(); ++m) {
            if (day.at(m).value(jj) == s)
                ++kol;
        }
        count.perDay[k] = kol;
        count.total += kol;
    }
    return count;
}

} // namespace kranvel
