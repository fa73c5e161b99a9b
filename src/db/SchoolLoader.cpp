#include "db/SchoolLoader.h"

#include "db/Database.h"
#include "model/RussianOrder.h"
#include "model/Session.h"

#include <QSet>

namespace kranvel {

namespace {

constexpr int FirstClassField = 3; // id, fio, color, then one cell per class

// Adds every "\r"-terminated subject line of one load cell to the subject index.
void indexLoadCell(TUchPredm &index, const QString &teacher, const QString &cell,
                   QStringList &newSubjects) {
    const QString teacherEntry = teacher + QLatin1Char(',');
    qsizetype start = 0;
    for (qsizetype end = cell.indexOf(QLatin1Char('\r')); end >= 0;
         start = end + 1, end = cell.indexOf(QLatin1Char('\r'), start)) {
        const QString subject = cell.mid(start, end - start);
        if (subject.isEmpty())
            continue;
        const qsizetype k = index.predmet.indexOf(subject);
        if (k < 0) {
            index.predmet << subject;
            index.uchitel << teacherEntry;
            ++index.Count;
            newSubjects << subject;
        } else if (!index.uchitel.at(k).split(QLatin1Char(',')).contains(teacher)) {
            // Whole names: "Петров," must not hide a teacher named "Ров".
            index.uchitel[k] += teacherEntry;
        }
    }
}

} // namespace

bool readTeachersAndClasses(Session &session, Database &db) {
    bool teachersOk = false;
    bool classesOk = false;
    TMasRecord2 teachers =
        db.SpisZapis(QStringLiteral("fio"), QStringLiteral("Nagruzka"), {}, &teachersOk);
    TMasRecord2 classes =
        db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"), {}, &classesOk);
    if (!teachersOk || !classesOk)
        return false;
    session.mas_Ped = std::move(teachers);
    session.mas_Klass = std::move(classes);
    return true;
}

bool LoadNagruzkaBD(Session &session, Database &db) {
    bool ok = false;
    TMasRecord2 load = db.SpisZapis(QStringLiteral("*Nagruzka"), QStringLiteral("Nagruzka"),
                                    session.mas_Klass, &ok);
    if (!ok)
        return false;
    for (QStringList &row : load) {
        for (int k = FirstClassField; k < row.size(); ++k)
            row[k].remove(QLatin1Char('\n'));
    }

    TUchPredm index;
    QStringList subjects;
    for (const QStringList &row : std::as_const(load)) {
        for (int k = FirstClassField; k < row.size(); ++k)
            indexLoadCell(index, row.at(1), row.at(k), subjects);
    }

    TMasRecord2 storedSubjects;
    const bool stored = db.transaction([&] {
        if (!db.DelStrokTable(QStringLiteral("SpisPredm"), QString()))
            return false;
        for (const QString &subject : std::as_const(subjects)) {
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("SpisPredm"), subject, QStringLiteral("nam")))
                return false;
        }
        bool readOk = false;
        storedSubjects =
            db.SpisZapis(QStringLiteral("nam"), QStringLiteral("SpisPredm"), {}, &readOk);
        if (!readOk)
            return false;
        const TMasRecord2 blocked =
            db.SpisZapis(QStringLiteral("nam"), QStringLiteral("BlockPredm"), {}, &readOk);
        if (!readOk)
            return false;
        const QSet<QString> known(subjects.cbegin(), subjects.cend());
        for (const QStringList &row : blocked) {
            if (!known.contains(row.at(1)) &&
                !db.DelStrokTable(QStringLiteral("BlockPredm"), row.at(0)))
                return false;
        }
        return true;
    });

    session.mas_Nagruzka = std::move(load);
    session.RaspUrPredm = std::move(index);
    session.mas_SpisPredm = storedSubjects;
    sortRussian(subjects);
    session.subjectLocks.clear();
    for (const QString &subject : std::as_const(subjects))
        session.subjectLocks << SubjectLockItem{subject, false};
    return stored;
}

} // namespace kranvel
