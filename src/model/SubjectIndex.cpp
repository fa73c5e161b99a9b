/*
 * Builds the subject index from the teaching load and turns it into the subject lock list. Every
 * subject line of every class cell is added with the teacher of its row. The teacher list stays
 * parallel to the subject list, and each teacher entry ends with a comma.
 */
#include "model/SubjectIndex.h"

#include "model/RussianOrder.h"

namespace kranvel {

namespace {

// Adds every "\r"-terminated subject line of one load cell to the index.
void indexLoadCell(TUchPredm &index, const QString &teacher, const QString &cell) {
    const QString teacherEntry = teacher + QLatin1Char(',');
    qsizetype start = 0;
    // Only text followed by "\r" counts, so anything after a cell's last "\r" is dropped.
    for (qsizetype end = cell.indexOf(QLatin1Char('\r')); end >= 0;
         start = end + 1, end = cell.indexOf(QLatin1Char('\r'), start)) {
        const QString subject = cell.mid(start, end - start);
        if (subject.isEmpty())
            continue;
        const qsizetype k = index.predmet.indexOf(subject);
        if (k < 0) {
            // predmet, uchitel and Count grow together, so index k of one list belongs to index k
            // of the other.
            index.predmet << subject;
            index.uchitel << teacherEntry;
            ++index.Count;
        } else if (!index.uchitel.at(k).split(QLatin1Char(',')).contains(teacher)) {
            // Whole names: "Петров," must not hide a teacher named "ров".
            index.uchitel[k] += teacherEntry;
        }
    }
}

} // namespace

TUchPredm buildSubjectIndex(const TMasRecord2 &mas_Nagruzka) {
    TUchPredm index;
    for (const QStringList &row : mas_Nagruzka) {
        // Rows with no class fields skip the loop, so row.at(1) is read only when the row has at
        // least four fields.
        for (int k = NagruzkaFirstClassField; k < row.size(); ++k)
            indexLoadCell(index, row.at(1), row.at(k));
    }
    return index;
}

QList<SubjectLockItem> subjectLockItems(const TUchPredm &index) {
    QStringList subjects = index.predmet;
    // The index keeps first-met order; only this copy is sorted.
    sortRussian(subjects);
    QList<SubjectLockItem> items;
    for (const QString &subject : std::as_const(subjects))
        items << SubjectLockItem{subject, false};
    return items;
}

} // namespace kranvel
