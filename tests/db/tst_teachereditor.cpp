/*
 * Tests the teacher editor reached through SchoolFixture::teachers: adding, renaming and deleting
 * teachers, clearing loads, and saving a subject list into a load cell. A refusal is checked in
 * three ways: the call returns false, the last prompt message is the expected text, and the
 * Nagruzka table and session.mas_Ped keep their contents. Questions are answered from a queue
 * filled with prompts.answer, so both the declined and the accepted branches can be driven. Colour
 * numbers for added teachers and cleared loads continue one sequence from 1 to 18 and then start
 * over.
 */
#include "db/ListGrids.h"
#include "db/SchoolFixture.h"
#include "model/AllowedText.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestTeacherEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addRefusals_data();
    void addRefusals();
    void renameRefusals_data();
    void renameRefusals();
    void newTeacherGetsEmptyCellsAndNextColour();
    void colourCounterWrapsAfterEighteen();
    void deleteTeacher();
    void clearingLoadsGivesNewColours();
    void subjectEditorSaveRule();
};

namespace {

// The teacher that each test adds first, so the duplicate and trailing-space cases have a known
// neighbour.
const QString Existing = QStringLiteral("Иванов И.И.");

} // namespace

void TestTeacherEditor::addRefusals_data() {
    // An empty message in a row means the add must succeed with no message.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << QStringLiteral("Заполните ФИО учителя");
    QTest::newRow("spaces only") << QStringLiteral("   ")
                                 << QStringLiteral("Заполните ФИО учителя");
    QTest::newRow("comma") << QStringLiteral("Петров, П.") << soob_zapret_simv;
    QTest::newRow("apostrophe") << QStringLiteral("Д'Арк") << soob_zapret_simv;
    // The letter ё is refused with the same soob_zapret_simv message as a comma or an apostrophe.
    QTest::newRow("letter yo") << QStringLiteral("Пётр") << soob_zapret_simv;
    QTest::newRow("same name") << Existing << QStringLiteral("Такой учитель уже существует");
    // Names are not trimmed when compared, so Existing plus a space counts as a new teacher. A
    // name of spaces alone still counts as empty.
    QTest::newRow("trailing space is another name") << Existing + QLatin1Char(' ') << QString();
}

void TestTeacherEditor::addRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(Existing));
    // Clearing prompts after the first add makes lastMessage reflect only the call under test.
    school.ws.prompts.clear();

    const bool added = school.teachers.addTeacher(name);
    QCOMPARE(added, message.isEmpty());
    QCOMPARE(school.ws.prompts.lastMessage(), message);
    // mas_Ped and the fio column of Nagruzka must grow together, from 1 row to 2 only on success.
    QCOMPARE(school.session.mas_Ped.size(), added ? 2 : 1);
    QCOMPARE(school.db().SpisZapis(QStringLiteral("fio"), QStringLiteral("Nagruzka")).size(),
             added ? 2 : 1);
    // zapret must be 0 afterwards, whether or not the add succeeded.
    QCOMPARE(school.session.zapret, 0);
}

void TestTeacherEditor::renameRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("another teacher's name")
        << QStringLiteral("Петров П.П.") << QStringLiteral("Такой учитель уже существует");
    // Renaming a teacher to the name it already has is refused as a duplicate too.
    QTest::newRow("own name") << Existing << QStringLiteral("Такой учитель уже существует");
    QTest::newRow("forbidden character") << QStringLiteral("Иванов: И.") << soob_zapret_simv;
    // Rename accepts an empty name, which add refuses.
    QTest::newRow("empty is taken") << QString() << QString();
    QTest::newRow("new name") << QStringLiteral("Иванова А.А.") << QString();
}

void TestTeacherEditor::renameRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(Existing));
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Петров П.П.")));
    const QString id = school.teacherId(Existing);
    school.ws.prompts.clear();

    QCOMPARE(school.teachers.renameTeacher(id, name), message.isEmpty());
    QCOMPARE(school.ws.prompts.lastMessage(), message);
    const QString stored = school.cell(QStringLiteral("Nagruzka"), QStringLiteral("fio"), id);
    // On refusal the fio cell must still hold Existing. In every case teacherId of the stored name
    // must give the same id, so a rename never moves the row.
    QCOMPARE(stored, message.isEmpty() ? name : Existing);
    QCOMPARE(school.teacherId(stored), id);
}

void TestTeacherEditor::newTeacherGetsEmptyCellsAndNextColour() {
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6б")));
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Петров")));

    QVERIFY(readTeachersAndClasses(school.session, school.db()));
    QVERIFY(LoadNagruzkaBD(school.session, school.db()));
    // Петров, added after both classes exist, must have the same two empty class cells as Иванов.
    // Their colours are 1 and 2 in the order they were added.
    QCOMPARE(school.session.mas_Nagruzka,
             (TMasRecord2{{school.teacherId("Иванов"), "Иванов", "1", "", ""},
                          {school.teacherId("Петров"), "Петров", "2", "", ""}}));
    QVERIFY(school.ws.prompts.messages.isEmpty());
}

void TestTeacherEditor::colourCounterWrapsAfterEighteen() {
    SchoolFixture school;
    QStringList colours;
    for (int t = 1; t <= 19; ++t) {
        const QString name = QStringLiteral("Учитель %1").arg(t);
        QVERIFY(school.teachers.addTeacher(name));
        colours << school.cell(QStringLiteral("Nagruzka"), QStringLiteral("color"),
                               school.teacherId(name));
    }
    // The 18th teacher gets colour 18 and the 19th starts again at 1.
    QCOMPARE(colours.first(), QStringLiteral("1"));
    QCOMPARE(colours.at(17), QStringLiteral("18"));
    QCOMPARE(colours.last(), QStringLiteral("1"));
}

void TestTeacherEditor::deleteTeacher() {
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    const QString id = school.teacherId(QStringLiteral("Иванов"));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));

    // The last teacher stays while a class exists; nothing is asked.
    QVERIFY(!school.teachers.deleteTeacher(id));
    QCOMPARE(
        school.ws.prompts.lastMessage(),
        QStringLiteral("Пока существует хотя бы один класс, список учителей не может быть пустым"));
    QVERIFY(school.ws.prompts.questions.isEmpty());

    QVERIFY(school.teachers.addTeacher(QStringLiteral("Петров")));
    school.ws.prompts.clear();
    // The first question is answered no and the second yes. The first delete therefore keeps both
    // teachers, and the second removes Иванов; both ask the same question.
    school.ws.prompts.answer({false, true});
    QVERIFY(!school.teachers.deleteTeacher(id));
    QCOMPARE(school.session.mas_Ped.size(), 2);
    QVERIFY(school.teachers.deleteTeacher(id));
    QCOMPARE(school.ws.prompts.questions,
             QStringList(2, QStringLiteral("Удалить данные об учителе\r\nИванов?")));
    QCOMPARE(school.session.mas_Ped, (TMasRecord2{{school.teacherId("Петров"), "Петров"}}));
}

void TestTeacherEditor::clearingLoadsGivesNewColours() {
    SchoolFixture school;
    for (const char *name : {"Иванов", "Петров"})
        QVERIFY(school.teachers.addTeacher(QString::fromUtf8(name)));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    const QString ivanov = school.teacherId(QStringLiteral("Иванов"));
    const QString petrov = school.teacherId(QStringLiteral("Петров"));
    const QString column = Database::classColumn(school.classId(QStringLiteral("5а")));
    for (const QString &id : {ivanov, petrov})
        QVERIFY(school.db().ZapisDan(QStringLiteral("Nagruzka"), column, QStringLiteral("Физика\r"),
                                     id));
    auto colour = [&](const QString &id) {
        return school.cell(QStringLiteral("Nagruzka"), QStringLiteral("color"), id);
    };
    auto load = [&](const QString &id) {
        return school.cell(QStringLiteral("Nagruzka"), column, id);
    };

    // Declining the question leaves the load cell unchanged.
    school.ws.prompts.answer({false});
    QVERIFY(!school.teachers.clearLoad(ivanov));
    QCOMPARE(load(ivanov), QStringLiteral("Физика\r"));

    school.ws.prompts.answer({true});
    QVERIFY(school.teachers.clearLoad(ivanov));
    QCOMPARE(load(ivanov), QString());
    // Adding gave Иванов 1 and Петров 2, so the cleared teacher takes the next number, 3, while
    // Петров keeps his load.
    QCOMPARE(colour(ivanov), QStringLiteral("3"));
    QCOMPARE(load(petrov), QStringLiteral("Физика\r"));

    school.ws.prompts.answer({true});
    // One question covers every teacher, and each one gets a new colour in list order: Иванов 4,
    // then Петров 5.
    QVERIFY(school.teachers.clearAllLoads());
    // The declined and the accepted single clears asked the same question, so it appears twice
    // before the clear-all question.
    QCOMPARE(school.ws.prompts.questions,
             QStringList({QStringLiteral("Очистить у Иванов информацию о нагрузке?"),
                          QStringLiteral("Очистить у Иванов информацию о нагрузке?"),
                          QStringLiteral("Очистить информацию о нагрузке для ВСЕХ учителей?")}));
    QCOMPARE(load(petrov), QString());
    QCOMPARE(colour(ivanov), QStringLiteral("4"));
    QCOMPARE(colour(petrov), QStringLiteral("5"));
}

void TestTeacherEditor::subjectEditorSaveRule() {
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6а")));
    const QString id = school.teacherId(QStringLiteral("Иванов"));
    const QString column = Database::classColumn(school.classId(QStringLiteral("5а")));

    QString cell;
    // Each line is trimmed, blank and space-only lines are dropped, and each kept line ends in a
    // carriage return, giving Алгебра\rГеометрия\r.
    QVERIFY(school.teachers.saveSubjects(id, column, QStringLiteral("Алгебра  \n\n   \nГеометрия"),
                                         &cell));
    QCOMPARE(cell, QStringLiteral("Алгебра\rГеометрия\r"));
    QCOMPARE(school.cell(QStringLiteral("Nagruzka"), column, id), cell);
    QCOMPARE(MaxStrokTablNagruz(school.db(), school.session, id), 38);

    // Refused texts leave the stored cell as it was.
    QVERIFY(!school.teachers.saveSubjects(id, column, QStringLiteral("Физика, химия"), &cell));
    QCOMPARE(school.ws.prompts.lastMessage(), soob_zapret_simv);
    // A 300-character line is refused with an Error-kind message.
    QVERIFY(!school.teachers.saveSubjects(id, column, QString(300, QChar(u'ы')), &cell));
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    QCOMPARE(school.cell(QStringLiteral("Nagruzka"), column, id),
             QStringLiteral("Алгебра\rГеометрия\r"));
}

QTEST_GUILESS_MAIN(TestTeacherEditor)
#include "tst_teachereditor.moc"
