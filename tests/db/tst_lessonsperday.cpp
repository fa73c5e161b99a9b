/*
 * Tests changing the number of lessons per day. changeLessonsPerDay grows or shrinks every
 * template table and the session grid to the new count, saves the count in table Setting and keeps
 * the previous count in max_ur_staroe. fitTemplateToLessons makes the tables fit the current count
 * at start-up. buildSchool leaves a school with six lessons, two classes and one Физика lesson in
 * the Tuesday table. Whole templates are compared through templateRows before and after each
 * change, and ws.prompts scripts the answers and records the questions and messages.
 */
#include "db/LessonsPerDay.h"
#include "db/SchoolFixture.h"
#include "db/SettingsStore.h"
#include "db/TemplateStore.h"

#include <QTest>

#include <algorithm>

using namespace kranvel;
using namespace kranvel::test;

class TestLessonsPerDay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void upAndDownAgain();
    void sameNumberChangesNothing();
    void nothingWhileApplying();
    void failureRollsBack();
    void loweringAsksBeforeLessonsGo_data();
    void loweringAsksBeforeLessonsGo();
    void startUpFitsTheTemplate();
};

namespace {

// The rows of every template table: id, nam and the class cells.
QMap<QString, TMasRecord2> templateRows(SchoolFixture &school) {
    // Keyed by table name, so a whole template can be compared in one QCOMPARE.
    QMap<QString, TMasRecord2> rows;
    for (const QString &table : TemplateSchema::templateTables())
        rows.insert(table, school.db().readColumns(table, school.columns(table)));
    return rows;
}

// Leaves six lessons per day, the count upAndDownAgain expects before changing it. Two classes
// give each template row two class cells, and Физика is written into class column 2 of the day-2
// lesson table at row id 6.
void buildSchool(SchoolFixture &school) {
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6а")));
    // Settings and template are read into the session, and the later checks of session.max_ur and
    // session.Setka rely on them.
    QVERIFY(SettingsStore(school.session, school.db()).LoadSetDB());
    QVERIFY(LoadSetkaDB(school.session, school.db()));
    QVERIFY(school.db().ZapisDan(TemplateSchema::setkaUrTable(2), QStringLiteral("2_kl"),
                                 QStringLiteral("Физика"), QStringLiteral("6")));
}

} // namespace

// Raising six to eight appends two rows per table with nam "." and empty class cells, keeps the
// first six rows, grows the session grid and stores 8. Going back to six restores every table
// exactly, keeps the Физика lesson and shows no message.
void TestLessonsPerDay::upAndDownAgain() {
    SchoolFixture school;
    buildSchool(school);
    const QMap<QString, TMasRecord2> six = templateRows(school);

    QVERIFY(changeLessonsPerDay(school.session, school.db(), school.ws.prompts, 8));
    QCOMPARE(school.session.max_ur, 8);
    QCOMPARE(school.session.max_ur_staroe, 6);
    const QMap<QString, TMasRecord2> eight = templateRows(school);
    for (const QString &table : TemplateSchema::templateTables()) {
        const TMasRecord2 &rows = eight.value(table);
        QCOMPARE(rows.size(), 8);
        // The first field of each added row is skipped because new row ids are not known in
        // advance.
        QCOMPARE(rows.mid(0, 6), six.value(table));
        for (const QStringList &added : rows.mid(6))
            QCOMPARE(added.mid(1), QStringList({".", "", ""}));
    }
    // The session grid holds one entry more than the lesson count, with entry n standing for
    // lesson n, so eight lessons give nine entries.
    QCOMPARE(school.session.Setka[5].SetkaMasKab.size(), 9);
    QCOMPARE(school.session.Setka[5].SetkaMasKab.at(8).mid(1), QStringList({"", ""}));
    // Re-reading the settings from the database gives 8, so the count was saved, not only set in
    // the session.
    QCOMPARE(SettingsStore(school.session, school.db()).LoadSetDB(), true);
    QCOMPARE(school.session.max_ur, 8);

    QVERIFY(changeLessonsPerDay(school.session, school.db(), school.ws.prompts, 6));
    QCOMPARE(templateRows(school), six);
    QCOMPARE(school.session.max_ur_staroe, 8);
    QCOMPARE(school.session.Setka[2].SetkaMasUr.size(), 7);
    QCOMPARE(school.session.Setka[2].SetkaMasUr.at(6).at(2), QStringLiteral("Физика"));
    QVERIFY(school.ws.prompts.messages.isEmpty());
}

// Asking for the current count leaves every template table and max_ur as they were.
void TestLessonsPerDay::sameNumberChangesNothing() {
    SchoolFixture school;
    buildSchool(school);
    const QMap<QString, TMasRecord2> before = templateRows(school);
    QVERIFY(changeLessonsPerDay(school.session, school.db(), school.ws.prompts, 6));
    QCOMPARE(templateRows(school), before);
    QCOMPARE(school.session.max_ur, 6);
}

// With session.zapret set to 1 the call still returns true but changes nothing, even for ten
// lessons.
void TestLessonsPerDay::nothingWhileApplying() {
    SchoolFixture school;
    buildSchool(school);
    const QMap<QString, TMasRecord2> before = templateRows(school);
    school.session.zapret = 1;
    QVERIFY(changeLessonsPerDay(school.session, school.db(), school.ws.prompts, 10));
    QCOMPARE(templateRows(school), before);
    QCOMPARE(school.session.max_ur, 6);
}

// Dropping class column 2 from the day-7 rooms table makes the change to nine fail part way. The
// call must return false and report an Error, every table and max_ur must stay unchanged, and
// column set_2 of Setting row 3 must still hold 6.
void TestLessonsPerDay::failureRollsBack() {
    SchoolFixture school;
    buildSchool(school);
    QVERIFY(school.db().DelStolbec(TemplateSchema::setkaKabTable(7), QStringLiteral("2_kl")));
    const QMap<QString, TMasRecord2> before = templateRows(school);

    QVERIFY(!changeLessonsPerDay(school.session, school.db(), school.ws.prompts, 9));
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    QCOMPARE(templateRows(school), before);
    QCOMPARE(school.session.max_ur, 6);
    QCOMPARE(school.db().SchitDan(QStringLiteral("set_2"), QStringLiteral("Setting"),
                                  QStringLiteral("3"), 0),
             QStringLiteral("6"));
}

// Lowering from eight to six removes two rows holding two lessons, and lowering to seven removes
// one row holding one lesson. The question names the last kept lesson and the number lost, and
// answer is both the scripted reply and the expected return value.
void TestLessonsPerDay::loweringAsksBeforeLessonsGo_data() {
    QTest::addColumn<int>("lessons");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<bool>("answer");
    const QString both = QStringLiteral(
        "Строки сетки после 6-го урока будут удалены.\r\nУроков в них: 2.\r\nПродолжить?");
    QTest::newRow("two lessons go, Да") << 6 << both << true;
    QTest::newRow("two lessons go, Нет") << 6 << both << false;
    QTest::newRow("one lesson goes")
        << 7
        << QStringLiteral(
               "Строки сетки после 7-го урока будут удалены.\r\nУроков в них: 1.\r\nПродолжить?")
        << true;
}

// Eight lessons; the template holds a lesson in row 7 of Monday and in row 8 of Wednesday,
// a room and a blank lesson in row 8 of other tables.
void TestLessonsPerDay::loweringAsksBeforeLessonsGo() {
    QFETCH(int, lessons);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    SchoolFixture school;
    buildSchool(school);
    Database &db = school.db();
    QVERIFY(changeLessonsPerDay(school.session, db, school.ws.prompts, 8));
    // Maps a 1-based row position to its id by listing the nam column; the id is the first field
    // of each row.
    const auto rowId = [&](const QString &table, int row) {
        return db.SpisZapis(QStringLiteral("nam"), table).at(row - 1).at(0);
    };
    QVERIFY(db.ZapisDan(TemplateSchema::setkaUrTable(1), "1_kl", "Физика",
                        rowId(TemplateSchema::setkaUrTable(1), 7)));
    QVERIFY(db.ZapisDan(TemplateSchema::setkaUrTable(3), "2_kl", "Химия",
                        rowId(TemplateSchema::setkaUrTable(3), 8)));
    // A blank " " lesson and room 31 also sit in row 8, yet the counts in the questions are 2 and
    // 1. So only real lessons in the lesson tables are counted.
    QVERIFY(db.ZapisDan(TemplateSchema::setkaUrTable(4), "2_kl", " ",
                        rowId(TemplateSchema::setkaUrTable(4), 8)));
    QVERIFY(db.ZapisDan(TemplateSchema::setkaKabTable(5), "1_kl", "31",
                        rowId(TemplateSchema::setkaKabTable(5), 8)));
    const QMap<QString, TMasRecord2> before = templateRows(school);

    school.ws.prompts.clear();
    school.ws.prompts.answer({answer});
    // Declining the question makes the call return false.
    QCOMPARE(changeLessonsPerDay(school.session, db, school.ws.prompts, lessons), answer);
    QCOMPARE(school.ws.prompts.questions, QStringList{question});
    // After "Нет" the tables, the session count and the stored count all stay at eight.
    if (!answer) {
        QCOMPARE(templateRows(school), before);
        QCOMPARE(school.session.max_ur, 8);
        QCOMPARE(
            db.SchitDan(QStringLiteral("set_2"), QStringLiteral("Setting"), QStringLiteral("3"), 0),
            QStringLiteral("8"));
        return;
    }
    QCOMPARE(school.session.max_ur, lessons);
    for (const QString &table : TemplateSchema::templateTables())
        QCOMPARE(templateRows(school).value(table).size(), lessons);

    // Rows that hold no lesson go without a question.
    school.ws.prompts.clear();
    // Going up to nine and back down only removes empty added rows, so no question is asked.
    QVERIFY(changeLessonsPerDay(school.session, db, school.ws.prompts, 9));
    QVERIFY(changeLessonsPerDay(school.session, db, school.ws.prompts, lessons));
    QVERIFY(school.ws.prompts.questions.isEmpty());
}

// A template with missing rows (an older database) and surplus rows at start-up.
void TestLessonsPerDay::startUpFitsTheTemplate() {
    // Wednesday loses two rows and Friday rooms loses its last row, so both fall short of six.
    // Thursday gets an empty surplus row, and Tuesday rooms gets one holding room 31. Fitting must
    // pad the short tables, drop the empty surplus row and keep the filled one.
    SchoolFixture school;
    buildSchool(school);
    Database &db = school.db();
    const QString wednesday = TemplateSchema::setkaUrTable(3);
    const QString fridayRooms = TemplateSchema::setkaKabTable(5);
    const QString thursday = TemplateSchema::setkaUrTable(4);
    const QString tuesdayRooms = TemplateSchema::setkaKabTable(2);
    const TMasRecord2 wednesdayRows = db.SpisZapis(QStringLiteral("nam"), wednesday);
    QVERIFY(db.DelStrokTable(wednesday, wednesdayRows.at(5).at(0)));
    QVERIFY(db.DelStrokTable(wednesday, wednesdayRows.at(4).at(0)));
    QVERIFY(db.DelStrokTable(fridayRooms,
                             db.SpisZapis(QStringLiteral("nam"), fridayRooms).last().at(0)));
    QVERIFY(db.Dob_v_Tabl_Stroku(thursday, QStringLiteral("."), QStringLiteral("nam")));
    QString kept;
    // kept receives the new row's id so that a room can be written into it.
    QVERIFY(db.Dob_v_Tabl_Stroku(tuesdayRooms, QStringLiteral("."), QStringLiteral("nam"), &kept));
    QVERIFY(db.ZapisDan(tuesdayRooms, "1_kl", "31", kept));
    const QMap<QString, TMasRecord2> before = templateRows(school);

    QVERIFY(fitTemplateToLessons(school.session, db));
    const QMap<QString, TMasRecord2> after = templateRows(school);
    for (const QString &table : TemplateSchema::templateTables()) {
        const TMasRecord2 &rows = after.value(table);
        const TMasRecord2 &old = before.value(table);
        if (table == tuesdayRooms) {
            // A surplus row that holds something stays.
            QCOMPARE(rows, old);
            QCOMPARE(rows.size(), 7);
            continue;
        }
        QCOMPARE(rows.size(), 6);
        // A short table keeps its old rows as a prefix, and the rest are new padding rows.
        const qsizetype same = std::min(old.size(), qsizetype(6));
        QCOMPARE(rows.mid(0, same), old.mid(0, same));
        for (const QStringList &added : rows.mid(same))
            QCOMPARE(added.mid(1), QStringList({".", "", ""}));
    }
    QCOMPARE(after.value(wednesday).size(), 6);

    // Fitted once, nothing more to do.
    QVERIFY(fitTemplateToLessons(school.session, db));
    QCOMPARE(templateRows(school), after);
}

QTEST_GUILESS_MAIN(TestLessonsPerDay)
#include "tst_lessonsperday.moc"
