/*
 * Resolves the teachers of a subject for one class column. The subject index supplies
 * comma-terminated candidate names. Each candidate is kept only when its load row holds the
 * subject as a whole line in that class's cell. Both lookup hashes are built on the first query
 * and reused afterwards.
 */
#include "editing/TeacherResolver.h"

#include "model/Session.h"

namespace kranvel {

bool loadCellHasLine(QStringView cell, QStringView subject) {
    const qsizetype length = subject.size();
    // The search resumes at at + 1, so every later occurrence is also tried.
    for (qsizetype at = cell.indexOf(subject); at >= 0; at = cell.indexOf(subject, at + 1)) {
        const bool startsLine = at == 0 || cell.at(at - 1) == QLatin1Char('\r');
        // The match must be followed by '\r'. For example, "Химия" in "Физика\rХимия\r" qualifies,
        // but a prefix such as "Физ" does not, and neither does an unterminated last line.
        const bool endsLine =
            at + length < cell.size() && cell.at(at + length) == QLatin1Char('\r');
        if (startsLine && endsLine)
            return true;
    }
    return false;
}

QString TeacherResolver::teachersOf(const QString &subject, int column) {
    buildIndex();
    const int k = m_subjects.value(subject, -1);
    if (k < 0)
        return QString();
    QString teachers;
    const QString &names = m_session.RaspUrPredm.uchitel.at(k);
    qsizetype start = 0;
    // Only names followed by a comma are read. "A,B" yields A alone, since text after the last
    // comma is ignored.
    for (qsizetype end = names.indexOf(QLatin1Char(',')); end >= 0;
         start = end + 1, end = names.indexOf(QLatin1Char(','), start)) {
        const QStringView name = QStringView(names).mid(start, end - start);
        if (name.isEmpty() || !teaches(name, subject, column))
            continue;
        if (!teachers.isEmpty())
            teachers += QLatin1String(", ");
        teachers += name;
    }
    return teachers;
}

void TeacherResolver::buildIndex() {
    if (m_built)
        return;
    m_built = true;
    const TUchPredm &index = m_session.RaspUrPredm;
    const qsizetype subjects =
        qMin(qMin(qsizetype(index.Count), index.predmet.size()), index.uchitel.size());
    // Filling runs backwards, so for duplicate subjects the lowest index is inserted last and
    // wins.
    for (qsizetype k = subjects - 1; k >= 0; --k)
        m_subjects.insert(index.predmet.at(k), int(k));
    const TMasRecord2 &load = m_session.mas_Nagruzka;
    const qsizetype teachers = qMin(m_session.mas_Ped.size(), load.size());
    // Same backward fill, so the first load row of a name wins. The keys view field 1 of the load
    // rows.
    for (qsizetype r = teachers - 1; r >= 0; --r) {
        if (load.at(r).size() > 1)
            m_teacherRows.insert(QStringView(load.at(r).at(1)), int(r));
    }
}

bool TeacherResolver::teaches(QStringView name, const QString &subject, int column) const {
    const int r = m_teacherRows.value(name, -1);
    if (r < 0)
        return false;
    const QStringList &row = m_session.mas_Nagruzka.at(r);
    // Class column 1 maps to field NagruzkaFirstClassField, column 2 to the field after it, and so
    // on.
    const int field = column + NagruzkaFirstClassField - 1;
    return field < row.size() && loadCellHasLine(row.at(field), subject);
}

} // namespace kranvel
