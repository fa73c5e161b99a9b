#pragma once

#include <QHash>
#include <QStringView>

namespace kranvel {

class DayGrid;

// The lesson rows in which each teacher name of the grid teaches (first or second name of
// a teacher text, exact), built once per pass over the grid. It refers to the teacher
// texts of the grid, which must stay unchanged while it is used.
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

} // namespace kranvel
