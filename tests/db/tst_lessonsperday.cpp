#include "db/LessonsPerDay.h"
#include "db/SchoolFixture.h"
#include "db/SettingsStore.h"
#include "db/TemplateStore.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestLessonsPerDay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void upAndDownAgain();
    void sameNumberChangesNothing();
    void nothingWhileApplying();
    void failureRollsBack();
};

namespace {

// The rows of every template table: id, nam and the class cells.
QMap<QString, TMasRecord2> templateRows(SchoolFixture &school) {
    QMap<QString, TMasRecord2> rows;
    for (const QString &table : TemplateSchema::templateTables())
        rows.insert(table, school.db().readColumns(table, school.columns(table)));
    return rows;
}

void buildSchool(SchoolFixture &school) {
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6а")));
    QVERIFY(SettingsStore(school.session, school.db()).LoadSetDB());
    QVERIFY(LoadSetkaDB(school.session, school.db()));
    QVERIFY(school.db().ZapisDan(TemplateSchema::setkaUrTable(2), QStringLiteral("2_kl"),
                                 QStringLiteral("Физика"), QStringLiteral("6")));
}

} // namespace

void TestLessonsPerDay::upAndDownAgain() {
    SchoolFixture school;
    buildSchool(school);
    const QMap<QString, TMasRecord2> six = templateRows(school);

    QVERIFY(changeLessonsPerDay(school.session, school.db(), 8));
    QCOMPARE(school.session.max_ur, 8);
    QCOMPARE(school.session.max_ur_staroe, 6);
    const QMap<QString, TMasRecord2> eight = templateRows(school);
    for (const QString &table : TemplateSchema::templateTables()) {
        const TMasRecord2 &rows = eight.value(table);
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.mid(0, 6), six.value(table));
        for (const QStringList &added : rows.mid(6))
            QCOMPARE(added.mid(1), QStringList({".", "", ""}));
    }
    QCOMPARE(school.session.Setka[5].SetkaMasKab.size(), 9);
    QCOMPARE(school.session.Setka[5].SetkaMasKab.at(8).mid(1), QStringList({"", ""}));
    QCOMPARE(SettingsStore(school.session, school.db()).LoadSetDB(), true);
    QCOMPARE(school.session.max_ur, 8);

    QVERIFY(changeLessonsPerDay(school.session, school.db(), 6));
    QCOMPARE(templateRows(school), six);
    QCOMPARE(school.session.max_ur_staroe, 8);
    QCOMPARE(school.session.Setka[2].SetkaMasUr.size(), 7);
    QCOMPARE(school.session.Setka[2].SetkaMasUr.at(6).at(2), QStringLiteral("Физика"));
    QVERIFY(school.ws.prompts.messages.isEmpty());
}

void TestLessonsPerDay::sameNumberChangesNothing() {
    SchoolFixture school;
    buildSchool(school);
    const QMap<QString, TMasRecord2> before = templateRows(school);
    QVERIFY(changeLessonsPerDay(school.session, school.db(), 6));
    QCOMPARE(templateRows(school), before);
    QCOMPARE(school.session.max_ur, 6);
}

void TestLessonsPerDay::nothingWhileApplying() {
    SchoolFixture school;
    buildSchool(school);
    const QMap<QString, TMasRecord2> before = templateRows(school);
    school.session.zapret = 1;
    QVERIFY(changeLessonsPerDay(school.session, school.db(), 10));
    QCOMPARE(templateRows(school), before);
    QCOMPARE(school.session.max_ur, 6);
}

void TestLessonsPerDay::failureRollsBack() {
    SchoolFixture school;
    buildSchool(school);
    QVERIFY(school.db().DelStolbec(TemplateSchema::setkaKabTable(7), QStringLiteral("2_kl")));
    const QMap<QString, TMasRecord2> before = templateRows(school);

    QVERIFY(!changeLessonsPerDay(school.session, school.db(), 9));
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    QCOMPARE(templateRows(school), before);
    QCOMPARE(school.session.max_ur, 6);
    QCOMPARE(school.db().SchitDan(QStringLiteral("set_2"), QStringLiteral("Setting"),
                                  QStringLiteral("3"), 0),
             QStringLiteral("6"));
}

QTEST_GUILESS_MAIN(TestLessonsPerDay)
#include "tst_lessonsperday.moc"
