/*
 * Sets a plan against a fact for each class or teacher: the plan comes from the weekly template
 * and how often each weekday falls in the range, the fact from an HoursTable's counts. weekdaysIn
 * gives how many times each weekday occurs, and plannedLessons multiplies each template cell by
 * that number per class column and lesson text. The two public functions sum those plans and the
 * table's counts, and the teacher version sums only over the subjects of each teacher's load.
 */
#include "reports/PlanFact.h"

#include "model/RussianOrder.h"
#include "model/Session.h"
#include "reports/HoursTable.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace kranvel {

namespace {

// How often each weekday 1..7 occurs from `from` to `to` inclusive.
std::array<int, 8> weekdaysIn(const QDate &from, const QDate &to) {
    std::array<int, 8> times{};
    if (!from.isValid() || !to.isValid() || to < from)
        return times;
    const qint64 days = from.daysTo(to) + 1;
    // Only the first seven days are visited, each adding the number of range dates on its weekday,
    // ceil((days - k) / 7): ten days from a Monday give 2 for Monday to Wednesday and 1 for each
    // other weekday.
    for (int k = 0; k < 7 && k < days; ++k)
        times[from.addDays(k).dayOfWeek()] += int((days - k + 6) / 7);
    return times;
}

// The planned lessons of the range per class column and lesson text.
QList<QHash<QString, int>> plannedLessons(const Session &session, int classes,
                                          const std::array<int, 8> &times) {
    QList<QHash<QString, int>> planned(classes);
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // A weekday that never falls in the range adds nothing, so its template day is skipped.
        if (times[weekday] == 0)
            continue;
        const TMasRecord2 &lessons = session.Setka.at(weekday).SetkaMasUr;
        for (int j = 1; j <= classes; ++j) {
            for (int i = 1; i <= session.grid.rowCount(); ++i) {
                const QString u = lessons.value(i).value(j);
                if (!u.isEmpty())
                    planned[j - 1][u] += times[weekday];
            }
        }
    }
    return planned;
}

// The subjects of a load cell: each is followed by "\r".
QSet<QString> loadSubjects(const QString &cell) {
    QSet<QString> subjects;
    const QStringList lines = cell.split(QLatin1Char('\r'));
    // The piece after the last "\r" is not a subject: "A\rB\r" gives A and B, and a cell without
    // "\r" gives none.
    for (int k = 0; k + 1 < lines.size(); ++k)
        subjects.insert(lines.at(k));
    return subjects;
}

} // namespace

QList<PlanFact> planFactByClass(const Session &session, const HoursTable &table, const QDate &from,
                                const QDate &to) {
    const int classes = table.classCount();
    const QList<QHash<QString, int>> planned =
        plannedLessons(session, classes, weekdaysIn(from, to));
    QList<PlanFact> result;
    for (int j = 1; j <= classes; ++j) {
        PlanFact item{table.classes().at(j - 1), 0, 0};
        for (const int n : planned.at(j - 1))
            item.plan += n;
        for (const HoursRow &row : table.rows())
            item.fact += row.counts.at(j - 1);
        result << item;
    }
    return result;
}

QList<PlanFact> planFactByTeacher(const Session &session, const HoursTable &table,
                                  const QDate &from, const QDate &to) {
    const int classes = table.classCount();
    const QList<QHash<QString, int>> planned =
        plannedLessons(session, classes, weekdaysIn(from, to));
    QList<PlanFact> result;
    for (const QStringList &teacher : session.mas_Nagruzka) {
        PlanFact item{teacher.value(1), 0, 0};
        for (int j = 1; j <= classes; ++j) {
            const QSet<QString> subjects =
                loadSubjects(teacher.value(NagruzkaFirstClassField + j - 1));
            // A class where the teacher's load has no subject adds neither plan nor fact.
            if (subjects.isEmpty())
                continue;
            for (const QString &subject : subjects)
                item.plan += planned.at(j - 1).value(subject);
            for (const HoursRow &row : table.rows()) {
                if (subjects.contains(row.lesson))
                    item.fact += row.counts.at(j - 1);
            }
        }
        // Teachers with neither planned nor counted lessons are left out.
        if (item.plan > 0 || item.fact > 0)
            result << item;
    }
    std::stable_sort(result.begin(), result.end(), [](const PlanFact &a, const PlanFact &b) {
        return russianLess(a.name, b.name);
    });
    return result;
}

} // namespace kranvel
