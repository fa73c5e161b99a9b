/*
 * Loads classes, teachers and the teaching load into the session, and rebuilds the stored subject
 * list from the load. Each reader assigns to the session only after its read succeeded.
 * readNagruzka passes mas_Klass as the class columns to read, so that list must be loaded first.
 * LoadNagruzkaBD calls readNagruzka, then rewrites SpisPredm and prunes BlockPredm inside one
 * transaction.
 */
#include "db/SchoolLoader.h"

#include "db/Database.h"
#include "model/Session.h"
#include "model/SubjectIndex.h"

#include <QSet>

namespace kranvel {

bool readClasses(Session &session, Database &db) {
    bool ok = false;
    TMasRecord2 classes = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"), {}, &ok);
    if (ok)
        session.mas_Klass = std::move(classes);
    return ok;
}

bool readTeachersAndClasses(Session &session, Database &db) {
    bool ok = false;
    TMasRecord2 teachers = db.SpisZapis(QStringLiteral("fio"), QStringLiteral("Nagruzka"), {}, &ok);
    // The teachers are assigned only after the classes were read as well, so if either read fails
    // mas_Ped keeps its old value.
    if (!ok || !readClasses(session, db))
        return false;
    session.mas_Ped = std::move(teachers);
    return true;
}

bool readNagruzka(Session &session, Database &db) {
    bool ok = false;
    TMasRecord2 load = db.SpisZapis(QStringLiteral("*Nagruzka"), QStringLiteral("Nagruzka"),
                                    session.mas_Klass, &ok);
    if (!ok)
        return false;
    for (QStringList &row : load) {
        // Cells from NagruzkaFirstClassField onward are class cells. Line feeds are removed so
        // carriage returns are their only line ends.
        for (int k = NagruzkaFirstClassField; k < row.size(); ++k)
            row[k].remove(QLatin1Char('\n'));
    }
    // The index is built before the load is moved into the session, because it reads from load.
    TUchPredm index = buildSubjectIndex(load);
    session.mas_Nagruzka = std::move(load);
    session.subjectLocks = subjectLockItems(index);
    session.RaspUrPredm = std::move(index);
    return true;
}

bool LoadNagruzkaBD(Session &session, Database &db) {
    if (!readNagruzka(session, db))
        return false;
    const QStringList &subjects = session.RaspUrPredm.predmet;

    TMasRecord2 storedSubjects;
    const bool stored = db.transaction([&] {
        // An empty id deletes every SpisPredm row. The subjects are then inserted again in the
        // index's order, keeping each new id.
        if (!db.DelStrokTable(QStringLiteral("SpisPredm"), QString()))
            return false;
        TMasRecord2 inserted;
        for (const QString &subject : subjects) {
            QString id;
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("SpisPredm"), subject, QStringLiteral("nam"),
                                      &id))
                return false;
            inserted << QStringList{id, subject};
        }
        // Assigned only after every insert succeeded.
        storedSubjects = std::move(inserted);
        bool readOk = false;
        const TMasRecord2 blocked =
            db.SpisZapis(QStringLiteral("nam"), QStringLiteral("BlockPredm"), {}, &readOk);
        if (!readOk)
            return false;
        // Blocked subjects whose name no longer appears in the load are deleted by their id,
        // row.at(0).
        const QSet<QString> known(subjects.cbegin(), subjects.cend());
        for (const QStringList &row : blocked) {
            if (!known.contains(row.at(1)) &&
                !db.DelStrokTable(QStringLiteral("BlockPredm"), row.at(0)))
                return false;
        }
        return true;
    });

    session.mas_SpisPredm = storedSubjects;
    return stored;
}

} // namespace kranvel
