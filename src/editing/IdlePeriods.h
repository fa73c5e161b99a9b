#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace kranvel {

class DayGrid;
struct Session;

// The lesson rows in which each teacher name of the grid teaches (first or second name of
// a teacher text, exact), built once per pass over the grid.
class TeacherRows {
public:
    explicit TeacherRows(const DayGrid &grid);

    // Okna_poiskur: the gap before the next lesson of teacher uch at or after row n: the
    // number of rows from n to that lesson, or -1 when there is none or it is in row n.
    int Okna_poiskur(int n, QStringView uch) const;

private:
    int m_rows = 0;
    QHash<QStringView, quint32> m_masks; // bit r set: the teacher teaches in row r
};

// Okna: rezim 0 hides every idle marker; 1 recomputes and shows the markers; 2 computes only
// the total. Returns the idle total of the day (0 in mode 0).
int Okna(Session &session, int rezim);

// KolUrUUchVDen: the number of lessons of teacher uchitel in the day shown (0 for no name).
int KolUrUUchVDen(const Session &session, const QString &uchitel);

} // namespace kranvel
