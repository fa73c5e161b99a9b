/*
 * Counts teachers' idle periods and lessons on the day's grid. forEachIdleGap builds TeacherRows
 * once per pass and, for each lesson cell, asks Okna_poiskur for the gap of each name in its
 * teacher text. Okna clears the markers in mode 0, sums and writes them in mode 1, and only sums
 * in any other mode; idleByTeacher sums the gaps per name. KolUrUUchVDen counts the cells that
 * name a teacher.
 */
#include "editing/IdlePeriods.h"

#include "editing/TeacherRows.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/TeacherText.h"

namespace kranvel {

namespace {

// Calls gaps(cell, names, k1, k2) for every lesson cell, row by row: k1 and k2 are the gaps
// after the lesson of the first and the second name of its teacher text, -1 for none.
template <typename Grid, typename Gaps>
void forEachIdleGap(Grid &grid, Gaps gaps) {
    const TeacherRows rows(grid);
    forEachLessonCell(grid, [&](int i, int, auto &cell) {
        const TeacherNameViews names = splitTeacherView(cell.teacher);
        // An empty name gives -1 without a search.
        const int k1 = names.uch1.isEmpty() ? -1 : rows.Okna_poiskur(i + 1, names.uch1);
        const int k2 = names.uch2.isEmpty() ? -1 : rows.Okna_poiskur(i + 1, names.uch2);
        gaps(cell, names, k1, k2);
    });
}

} // namespace

int Okna(Session &session, int rezim) {
    DayGrid &grid = session.grid;
    if (rezim == 0) {
        forEachLessonCell(grid, [](int, int, GridCell &cell) {
            cell.idleCount.clear();
            cell.idleShown = false;
        });
        return 0;
    }
    int total = 0;
    forEachIdleGap(grid, [&](GridCell &cell, TeacherNameViews, int k1, int k2) {
        // A gap of -1 adds 0: for k1 = 2 and k2 = -1 the cell adds 2, in every mode other than 0.
        total += qMax(k1, 0) + qMax(k2, 0);
        if (rezim != 1)
            return;
        QString count;
        // Both names show both gaps, e.g. "1,0"; one name shows its gap, since qMax picks it over
        // -1 (k1 = -1, k2 = 3 gives "3"); none leaves the marker empty and hidden.
        if (k1 != -1 && k2 != -1)
            count = QString::number(k1) + QLatin1Char(',') + QString::number(k2);
        else if (k1 != -1 || k2 != -1)
            count = QString::number(qMax(k1, k2));
        cell.idleShown = !count.isEmpty();
        cell.idleCount = count;
    });
    return total;
}

QHash<QString, int> idleByTeacher(const Session &session) {
    QHash<QString, int> idle;
    forEachIdleGap(session.grid, [&idle](const GridCell &, TeacherNameViews names, int k1, int k2) {
        if (!names.uch1.isEmpty())
            idle[names.uch1.toString()] += qMax(k1, 0);
        if (!names.uch2.isEmpty())
            idle[names.uch2.toString()] += qMax(k2, 0);
    });
    return idle;
}

int KolUrUUchVDen(const Session &session, const QString &uchitel) {
    int count = 0;
    if (uchitel.isEmpty())
        return count;
    forEachLessonCell(session.grid, [&](int, int, const GridCell &cell) {
        // The appended comma makes the last name end at a comma like the others; one leading space
        // is dropped from each name, so "A, B" yields A and B.
        const QString text = cell.teacher + QLatin1Char(',');
        QStringView rest(text);
        for (qsizetype comma = rest.indexOf(QLatin1Char(',')); comma >= 0;
             comma = rest.indexOf(QLatin1Char(','))) {
            QStringView name = rest.left(comma);
            rest = rest.mid(comma + 1);
            if (name.startsWith(QLatin1Char(' ')))
                name = name.mid(1);
            if (rest.startsWith(QLatin1Char(' ')))
                rest = rest.mid(1);
            if (name == uchitel) {
                ++count;
                // Leaves the lambda at the first match, so a cell counts once even if it names the
                // teacher twice.
                return;
            }
        }
    });
    return count;
}

} // namespace kranvel
