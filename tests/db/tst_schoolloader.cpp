#include "db/SchoolLoader.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "model/Session.h"
#include "support/TestWorkspace.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestSchoolLoader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subjectIndex();
    void staleBlockedSubjectsAreDropped();
    void noClassesGivesThreeFieldsPerTeacher();
    void templateIsReadForTheCurrentClasses();

private:
    // Adds classes and teachers; load[t][c] is the cell of teacher t in class c.
    static void fillSchool(TestWorkspace &ws, const QStringList &classes,
                           const QStringList &teachers, const QList<QStringList> &load) {
        Database &db = ws.db();
        for (const QString &klass : classes) {
            QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), klass, QStringLiteral("klass")));
            const QString column =
                Database::classColumn(QString::number(classes.indexOf(klass) + 1));
            QVERIFY(db.Dob_v_Tabl_Stolbec(QStringLiteral("Nagruzka"), column));
            for (int day = 1; day <= 7; ++day) {
                QVERIFY(db.Dob_v_Tabl_Stolbec(TemplateSchema::setkaUrTable(day), column));
                QVERIFY(db.Dob_v_Tabl_Stolbec(TemplateSchema::setkaKabTable(day), column));
            }
        }
        for (int t = 0; t < teachers.size(); ++t) {
            QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), teachers.at(t),
                                         QStringLiteral("fio")));
            QVERIFY(db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("color"),
                                QString::number(t + 1), QString::number(t + 1)));
            for (int c = 0; c < classes.size(); ++c) {
                QVERIFY(db.ZapisDan(QStringLiteral("Nagruzka"),
                                    Database::classColumn(QString::number(c + 1)),
                                    load.at(t).value(c), QString::number(t + 1)));
            }
        }
    }
};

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
    QCOMPARE(session.mas_Nagruzka.at(0).size(), 6);

    const TMasRecord2 stored =
        ws.db().SpisZapis(QStringLiteral("nam"), QStringLiteral("SpisPredm"));
    QCOMPARE(stored.size(), 5);
    QCOMPARE(session.mas_SpisPredm, stored);
    QStringList lockItems;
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
