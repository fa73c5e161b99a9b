/*
 * Keeps counts per lesson text and class, with a hash from each text to its row index so that each
 * count finds its row without a search.
 */
#include "reports/HoursTable.h"

#include <algorithm>

namespace kranvel {

HoursTable::HoursTable(QStringList classes)
    : m_classes(std::move(classes)) {
}

void HoursTable::count(const QString &t, int j) {
    if (t.isEmpty() || j < 1 || j > classCount())
        return;
    auto found = m_rowOf.constFind(t);
    if (found == m_rowOf.constEnd()) {
        // A new text gets the next row index and one zeroed count per class; count("Math", 2) on
        // three classes gives the row {Math, [0, 1, 0]}.
        found = m_rowOf.insert(t, int(m_rows.size()));
        m_rows.append({t, QList<int>(classCount(), 0)});
    }
    ++m_rows[*found].counts[j - 1];
}

void HoursTable::addSkipped(const QDate &date, const QString &reason) {
    m_skipped.append({date, reason});
}

void HoursTable::sortRows() {
    // Lesson texts are distinct, so any sort gives the one order.
    std::sort(m_rows.begin(), m_rows.end(),
              [](const HoursRow &a, const HoursRow &b) { return a.lesson < b.lesson; });
    // Sorting moves the rows, so the index is rebuilt; a stale index would send later counts to
    // the wrong row.
    m_rowOf.clear();
    for (int r = 0; r < m_rows.size(); ++r)
        m_rowOf.insert(m_rows.at(r).lesson, r);
}

QStringList HoursTable::headerTexts() const {
    return QStringList{lessonHeader()} + m_classes;
}

QStringList HoursTable::rowTexts(int row) const {
    const HoursRow &r = m_rows.at(row);
    QStringList texts{r.lesson};
    for (const int n : r.counts)
        texts << (n > 0 ? QString::number(n) : QString());
    return texts;
}

QList<QStringList> HoursTable::texts() const {
    QList<QStringList> all{headerTexts()};
    for (int r = 0; r < m_rows.size(); ++r)
        all << rowTexts(r);
    return all;
}

} // namespace kranvel
