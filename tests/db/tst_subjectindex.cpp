/*
 * Checks that LoadNagruzkaBD, run after readTeachersAndClasses, builds RaspUrPredm with one entry
 * per subject. Each entry carries a list of its teachers in the order they were added, every name
 * followed by a comma.
 */
#include "db/SchoolFixture.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestSubjectIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teachersAreMatchedByWholeName();
};

// One teacher's name ending another's ("Петров" and "Ров") still lists both for a subject.
void TestSubjectIndex::teachersAreMatchedByWholeName() {
    SchoolFixture school;
    for (const char *name : {"Петров", "Ров", "Иванов"})
        QVERIFY(school.teachers.addTeacher(QString::fromUtf8(name)));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6а")));
    // Every teacher gets Физика in every class, the cell text ending in a carriage return. The
    // subject name must come out as Физика without it.
    for (const QStringList &row : school.session.mas_Ped) {
        for (const QStringList &klass : school.session.mas_Klass)
            QVERIFY(school.db().ZapisDan(QStringLiteral("Nagruzka"),
                                         Database::classColumn(klass.at(0)),
                                         QStringLiteral("Физика\r"), row.at(0)));
    }
    QVERIFY(readTeachersAndClasses(school.session, school.db()));
    QVERIFY(LoadNagruzkaBD(school.session, school.db()));
    QCOMPARE(school.session.RaspUrPredm.predmet, QStringList{"Физика"});
    // The two classes produce no duplicate names. Ров is listed once in its own right, and Петров
    // is neither dropped nor doubled.
    QCOMPARE(school.session.RaspUrPredm.uchitel, QStringList{"Петров,Ров,Иванов,"});
}

QTEST_GUILESS_MAIN(TestSubjectIndex)
#include "tst_subjectindex.moc"
