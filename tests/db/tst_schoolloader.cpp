/*
 * Tests loading a school into a Session. readTeachersAndClasses runs first, and LoadNagruzkaBD or
 * LoadSetkaDB then reads the rest. LoadNagruzkaBD fills mas_Nagruzka and builds RaspUrPredm, which
 * pairs each subject with a comma-ended list of its teachers. It also rewrites SpisPredm, drops
 * BlockPredm rows no longer taught and rebuilds subjectLocks. LoadSetkaDB reads the template
 * tables into Setka, one entry per day.
 */
#include "db/SchoolLoader.h"
#include "db/TemplateStore.h"
#include "model/Session.h"
#include "support/SchoolBuilder.h"
#include "support/TestWorkspace.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestSchoolLoader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subjectIndex();
    void teachersAreMatchedByWholeName();
    void staleBlockedSubjectsAreDropped();
    void noClassesGivesThreeFieldsPerTeacher();
    void templateIsReadForTheCurrentClasses();

private:
    // Adds classes and teachers; load[t][c] is the cell of teacher t in class c.
    // Teacher t gets colour t + 1.
    static void fillSchool(TestWorkspace &ws, const QStringList &classes,
                           const QStringList &teachers, const QList<QStringList> &load) {
        for (const QString &klass : classes)
            QVERIFY(addClass(ws.db(), klass));
        for (int t = 0; t < teachers.size(); ++t)
            QVERIFY(addTeacher(ws.db(), teachers.at(t), t + 1, load.at(t)));
    }
};

// Cells mix \r and \r\n endings, empty lines and an unterminated tail. Subjects are split on line
// ends, empty pieces and the tail хвост are skipped, and case matters, so физика stands alone.
// Subjects are kept in first-seen order, teacher by teacher, and Иванов is listed once for Физика
// despite three classes.
void TestSchoolLoader::subjectIndex() {
    TestWorkspace ws;
    fillSchool(ws, {"5а", "6а", "7а"}, {"Иванов", "Петров", "Сидоров"},
               {{"Физика\r", "Физика\r", "Физика\r"},
                {"Алгебра\r\nФизика\r\n", "\r\rГеометрия\r", "Химия\rхвост"},
                {"", "физика\r", ""}});
    Session session;
    QVERIFY(readTeachersAndClasses(session, ws.db()));
    QCOMPARE(session.mas_Ped.size(), 3);
    QCOMPARE(session.mas_Klass.size(), 3);
    QVERIFY(LoadNagruzkaBD(session, ws.db()));

    const TUchPredm &index = session.RaspUrPredm;
    QCOMPARE(index.predmet, QStringList({"Физика", "Алгебра", "Геометрия", "Химия", "физика"}));
    QCOMPARE(index.uchitel,
             QStringList({"Иванов,Петров,", "Петров,", "Петров,", "Петров,", "Сидоров,"}));
    QCOMPARE(index.Count, 5);
    QCOMPARE(session.mas_Nagruzka.at(1).at(3), QStringLiteral("Алгебра\rФизика\r"));
    // With three classes a row has six fields: three fixed ones, then one per class from index 3.
    // Index 3 of Петров's row shows \r\n stored as \r.
    QCOMPARE(session.mas_Nagruzka.at(0).size(), 6);

    const TMasRecord2 stored =
        ws.db().SpisZapis(QStringLiteral("nam"), QStringLiteral("SpisPredm"));
    QCOMPARE(stored.size(), 5);
    QCOMPARE(session.mas_SpisPredm, stored);
    QStringList lockItems;
    // The five lock items start unticked and are sorted without regard to case, which puts Химия
    // last.
    for (const SubjectLockItem &item : session.subjectLocks) {
        lockItems << item.subject;
        QVERIFY(!item.ticked);
    }
    QCOMPARE(lockItems.size(), 5);
    QCOMPARE(lockItems.mid(0, 2), QStringList({"Алгебра", "Геометрия"}));
    QCOMPARE(lockItems.last(), QStringLiteral("Химия"));

    // Reloading rebuilds rather than appends.
    QVERIFY(LoadNagruzkaBD(session, ws.db()));
    QCOMPARE(session.RaspUrPredm.Count, 5);
    QCOMPARE(ws.db().SpisZapis(QStringLiteral("nam"), QStringLiteral("SpisPredm")).size(), 5);
}

// A name ending an earlier one ("Петрова-Иванова" and "Иванова") or inside it ("Иванов")
// still lists every teacher of a subject.
void TestSchoolLoader::teachersAreMatchedByWholeName() {
    TestWorkspace ws;
    // All three teach Физика in both classes, yet each name appears once, in teacher order.
    fillSchool(ws, {"5а", "6а"}, {"Петрова-Иванова", "Иванова", "Иванов"},
               QList<QStringList>(3, {"Физика\r", "Физика\r"}));
    Session session;
    QVERIFY(readTeachersAndClasses(session, ws.db()));
    QVERIFY(LoadNagruzkaBD(session, ws.db()));
    QCOMPARE(session.RaspUrPredm.predmet, QStringList{"Физика"});
    QCOMPARE(session.RaspUrPredm.uchitel, QStringList{"Петрова-Иванова,Иванова,Иванов,"});
}

// Пение is blocked but no teacher has it, so its row is deleted; Музыка keeps id 1.
void TestSchoolLoader::staleBlockedSubjectsAreDropped() {
    TestWorkspace ws;
    fillSchool(ws, {"5а"}, {"Иванов"}, {{"Музыка\r"}});
    QVERIFY(ws.db().Dob_v_Tabl_Stroku(QStringLiteral("BlockPredm"), QStringLiteral("Музыка"),
                                      QStringLiteral("nam")));
    QVERIFY(ws.db().Dob_v_Tabl_Stroku(QStringLiteral("BlockPredm"), QStringLiteral("Пение"),
                                      QStringLiteral("nam")));
    Session session;
    QVERIFY(readTeachersAndClasses(session, ws.db()));
    QVERIFY(LoadNagruzkaBD(session, ws.db()));
    const TMasRecord2 blocked =
        ws.db().SpisZapis(QStringLiteral("nam"), QStringLiteral("BlockPredm"));
    QCOMPARE(blocked, (TMasRecord2{{"1", "Музыка"}}));
}

// With no classes each teacher row holds only its three fixed fields, and the subject index is
// empty.
void TestSchoolLoader::noClassesGivesThreeFieldsPerTeacher() {
    TestWorkspace ws;
    fillSchool(ws, {}, {"Иванов", "Петров"}, {{}, {}});
    Session session;
    QVERIFY(readTeachersAndClasses(session, ws.db()));
    QVERIFY(LoadNagruzkaBD(session, ws.db()));
    QCOMPARE(session.mas_Nagruzka.size(), 2);
    for (const QStringList &row : session.mas_Nagruzka)
        QCOMPARE(row.size(), 3);
    QCOMPARE(session.RaspUrPredm.Count, 0);
}

// Writes a lesson and a room into the Wednesday tables at row id 2. Each day in Setka gets seven
// entries, six lessons plus entry 0. Each row is an id followed by one cell per class, so class
// 2's value is third.
void TestSchoolLoader::templateIsReadForTheCurrentClasses() {
    TestWorkspace ws;
    fillSchool(ws, {"5а", "6а"}, {"Иванов"}, {{"", ""}});
    QVERIFY(ws.db().ZapisDan(QStringLiteral("SetkaUr_3"), QStringLiteral("2_kl"),
                             QStringLiteral("Физика"), QStringLiteral("2")));
    QVERIFY(ws.db().ZapisDan(QStringLiteral("SetkaKab_3"), QStringLiteral("2_kl"),
                             QStringLiteral("31"), QStringLiteral("2")));
    Session session;
    QVERIFY(readTeachersAndClasses(session, ws.db()));
    QVERIFY(LoadSetkaDB(session, ws.db()));
    const TSetkaMas &wednesday = session.Setka[3];
    QCOMPARE(wednesday.SetkaMasUr.size(), 7);
    QCOMPARE(wednesday.SetkaMasUr.at(2), QStringList({"2", "", "Физика"}));
    QCOMPARE(wednesday.SetkaMasKab.at(2), QStringList({"2", "", "31"}));
    QCOMPARE(session.Setka[7].SetkaMasUr.at(6).at(0), QStringLiteral("6"));
}

QTEST_GUILESS_MAIN(TestSchoolLoader)
#include "tst_schoolloader.moc"
