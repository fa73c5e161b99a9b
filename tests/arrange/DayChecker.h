#pragma once

#include "arrange/DaySnapshot.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace kranvel::test {

// The rows one class may use, written out by the test itself.
struct ClassRows {
    int first = 1;       // first row of the range
    int last = 0;        // last row of the range
    int latestStart = 1; // the block may begin no later (unless every row before it is locked)
};

// An arranged day checked against the day it came from, by the rules of an acceptable day
// written out here once more, independently of the arrangement's own code. Every fault
// found is listed.
class DayChecker {
public:
    DayChecker(const DaySnapshot &start, const QList<ClassRows> &classes)
        : m_start(start)
        , m_classes(classes) {}

    // The teachers' idle total: at every cell, for each of its names, the rows until that
    // name's next lesson in any class, when there are rows between.
    static int idleTotal(const DaySnapshot &day) {
        int total = 0;
        for (int i = 1; i <= day.rows(); ++i) {
            for (int j = 1; j <= day.columns(); ++j) {
                for (const QString &name : namesOf(day.cell(i, j).teacher)) {
                    for (int a = i + 1; a <= day.rows(); ++a) {
                        if (teaches(day, a, name)) {
                            total += a - i - 1;
                            break;
                        }
                    }
                }
            }
        }
        return total;
    }

    // The faults of `result`; none when it is an acceptable arrangement of the start.
    QStringList faults(const DaySnapshot &result) const {
        QStringList faults;
        if (result.rows() != m_start.rows() || result.columns() != m_start.columns())
            return {QStringLiteral("the day changed its shape")};
        for (int j = 1; j <= m_start.columns(); ++j) {
            const QString klass = QStringLiteral("class %1: ").arg(j);
            if (contents(m_start, j) != contents(result, j))
                faults << klass + QStringLiteral("lessons or rooms changed");
            QList<int> rows;
            for (int i = 1; i <= m_start.rows(); ++i) {
                const SnapshotCell &before = m_start.cell(i, j);
                const SnapshotCell &after = result.cell(i, j);
                if (before.style == StyleLocked && !(before == after))
                    faults << klass + QStringLiteral("locked row %1 changed").arg(i);
                if (after.style != before.style)
                    faults << klass + QStringLiteral("style of row %1 changed").arg(i);
                if (!after.lesson.isEmpty())
                    rows << i;
            }
            if (rows.isEmpty())
                continue;
            const ClassRows &allowed = m_classes.at(j - 1);
            if (rows.last() - rows.first() + 1 != rows.size())
                faults << klass + QStringLiteral("lessons not in one block");
            if (rows.first() < allowed.first || rows.last() > allowed.last)
                faults << klass + QStringLiteral("lessons outside rows %1..%2")
                                      .arg(allowed.first)
                                      .arg(allowed.last);
            bool lockedLead = true;
            for (int i = allowed.first; i < rows.first(); ++i)
                lockedLead = lockedLead && result.cell(i, j).style == StyleLocked;
            if (rows.first() > allowed.latestStart && !lockedLead)
                faults << klass + QStringLiteral("starts too late");
        }
        for (int i = 1; i <= result.rows(); ++i) {
            QStringList seen;
            for (int j = 1; j <= result.columns(); ++j) {
                for (const QString &name : namesOf(result.cell(i, j).teacher)) {
                    if (seen.contains(name))
                        faults << QStringLiteral("%1 twice in row %2").arg(name).arg(i);
                }
                seen << namesOf(result.cell(i, j).teacher);
            }
        }
        return faults;
    }

private:
    static QStringList namesOf(const QString &teacher) {
        return teacher.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    }

    static bool teaches(const DaySnapshot &day, int row, const QString &name) {
        for (int j = 1; j <= day.columns(); ++j) {
            if (namesOf(day.cell(row, j).teacher).contains(name))
                return true;
        }
        return false;
    }

    // Lesson, room and teacher of every lesson of a column, in a fixed order.
    static QStringList contents(const DaySnapshot &day, int column) {
        QStringList items;
        for (int i = 1; i <= day.rows(); ++i) {
            const SnapshotCell &c = day.cell(i, column);
            if (!c.lesson.isEmpty() || !c.room.isEmpty() || !c.teacher.isEmpty())
                items << c.lesson + QLatin1Char('|') + c.room + QLatin1Char('|') + c.teacher;
        }
        std::sort(items.begin(), items.end());
        return items;
    }

    DaySnapshot m_start;
    QList<ClassRows> m_classes;
};

} // namespace kranvel::test
