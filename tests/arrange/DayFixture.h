#pragma once

#include "arrange/DaySnapshot.h"

#include <QStringList>

namespace kranvel::test {

// Days written as one pattern per class column, one character per row:
// '.' empty, '#' locked and empty, a lowercase letter a lesson of that name, an uppercase
// letter the same lesson locked. A lesson x has room "kx" and teacher text "Tx".
inline DaySnapshot dayFromPatterns(const QStringList &columns) {
    const int rows = columns.isEmpty() ? 0 : int(columns.first().size());
    DaySnapshot day(rows, int(columns.size()));
    for (int j = 1; j <= day.columns(); ++j) {
        const QString &pattern = columns.at(j - 1);
        Q_ASSERT(pattern.size() == rows);
        for (int i = 1; i <= rows; ++i) {
            const QChar c = pattern.at(i - 1);
            SnapshotCell &cell = day.cell(i, j);
            if (c == QLatin1Char('#') || c.isUpper())
                cell.style = StyleLocked;
            if (c.isLetter()) {
                const QString name = c.toLower();
                cell.lesson = name;
                cell.room = QStringLiteral("k") + name;
                cell.teacher = QStringLiteral("T") + name;
            }
        }
    }
    return day;
}

// The pattern of one column; a lesson that lost its room or teacher shows as '?'.
inline QString columnPattern(const DaySnapshot &day, int column) {
    QString pattern;
    for (int i = 1; i <= day.rows(); ++i) {
        const SnapshotCell &cell = day.cell(i, column);
        const bool locked = cell.style == StyleLocked;
        if (cell.lesson.isEmpty()) {
            const bool clean = cell.room.isEmpty() && cell.teacher.isEmpty() &&
                               (locked || cell.style == StyleBold);
            pattern += clean ? QLatin1Char(locked ? '#' : '.') : QLatin1Char('?');
            continue;
        }
        const bool intact = cell.room == QStringLiteral("k") + cell.lesson &&
                            cell.teacher == QStringLiteral("T") + cell.lesson;
        if (!intact)
            pattern += QLatin1Char('?');
        else
            pattern += locked ? cell.lesson.toUpper() : cell.lesson;
    }
    return pattern;
}

// A day of one row per entry of `rows`, each a list of teacher texts per class ("" empty);
// every non-empty teacher text gets a lesson named after its column.
inline DaySnapshot dayOfTeachers(const QList<QStringList> &rows) {
    const int columns = rows.isEmpty() ? 0 : int(rows.first().size());
    DaySnapshot day(int(rows.size()), columns);
    for (int i = 1; i <= day.rows(); ++i) {
        for (int j = 1; j <= columns; ++j) {
            const QString &teacher = rows.at(i - 1).at(j - 1);
            if (teacher.isEmpty())
                continue;
            day.cell(i, j).lesson = QStringLiteral("L") + QString::number(j);
            day.cell(i, j).teacher = teacher;
        }
    }
    return day;
}

} // namespace kranvel::test
