/*
 * Exercises the class editor through SchoolFixture: adding, deleting, moving and wiping classes,
 * with answers to confirmation prompts queued in advance. Each test checks the session's lists and
 * also the stored schema, since a class column must appear in or vanish from every table that
 * TemplateSchema::classTables names. Cell contents must travel with their class. The last test
 * breaks one template table before an action and checks that the action fails and leaves the
 * schema, class names, load cell and tab1vis unchanged.
 */
#include "db/SchoolFixture.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestClassEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addingNeedsATeacherAndANewName();
    void deleteClass();
    void deletingTheOnlyClassClosesTheTimetable();
    void moveClass_data();
    void moveClass();
    void deleteEverythingKeepsRoomsAndSettings();
    void failedActionsChangeNothing_data();
    void failedActionsChangeNothing();
};

namespace {

// Name of the load table, whose fixed columns are id, fio and color, followed by one column per
// class.
const QString Nagruzka = QStringLiteral("Nagruzka");

// A school of three classes, each with its own load cell and template cells.
void buildThreeClasses(SchoolFixture &school) {
    // A failing QVERIFY here returns only from this helper, so the calling test keeps running on a
    // partly built school.
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Петров")));
    const QString ivanov = school.teacherId(QStringLiteral("Иванов"));
    for (const QString &name : {QStringLiteral("5а"), QStringLiteral("6а"), QStringLiteral("7а")}) {
        QVERIFY(school.classes.addClass(name));
        const QString column = Database::classColumn(school.classId(name));
        // Each class gets text carrying its own name in three places: a load cell in Иванов's row
        // (ending in "\r"), row 2 of SetkaUr table 3 and row 6 of SetkaKab table 7. Later checks
        // can then tell which class's data ended up in which column.
        QVERIFY(school.db().ZapisDan(Nagruzka, column, QStringLiteral("Физика ") + name + "\r",
                                     ivanov));
        QVERIFY(school.db().ZapisDan(TemplateSchema::setkaUrTable(3), column,
                                     QStringLiteral("Урок ") + name, QStringLiteral("2")));
        QVERIFY(school.db().ZapisDan(TemplateSchema::setkaKabTable(7), column,
                                     QStringLiteral("Каб ") + name, QStringLiteral("6")));
    }
    // Prompts are cleared so that each test sees only the messages and questions raised by its own
    // actions.
    school.ws.prompts.clear();
}

// The load and template cells of the class column with the given id.
QStringList cellsOf(SchoolFixture &school, const QString &classId) {
    // These positions must match the ones buildThreeClasses writes; the result holds the load,
    // lesson and room cells in that order.
    const QString column = Database::classColumn(classId);
    const QString ivanov = school.teacherId(QStringLiteral("Иванов"));
    return {school.cell(Nagruzka, column, ivanov),
            school.cell(TemplateSchema::setkaUrTable(3), column, QStringLiteral("2")),
            school.cell(TemplateSchema::setkaKabTable(7), column, QStringLiteral("6"))};
}

QStringList expectedCells(const QString &name) {
    return {QStringLiteral("Физика ") + name + "\r", QStringLiteral("Урок ") + name,
            QStringLiteral("Каб ") + name};
}

} // namespace

void TestClassEditor::addingNeedsATeacherAndANewName() {
    SchoolFixture school;
    // With no teacher, adding is refused with a message and no class row is created.
    QVERIFY(!school.classes.mayAddClass());
    QVERIFY(!school.classes.addClass(QStringLiteral("5а")));
    QCOMPARE(school.ws.prompts.lastMessage(),
             QStringLiteral("Добавьте сначала хотя бы одного учителя"));
    QVERIFY(school.session.mas_Klass.isEmpty());

    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    // tab1vis becomes 1 once a class exists; deleting the last class sets it back to 0.
    QCOMPARE(school.session.tab1vis, 1);
    const QString column = Database::classColumn(school.classId(QStringLiteral("5а")));
    for (const QString &table : TemplateSchema::classTables())
        QVERIFY2(school.columns(table).contains(column), qPrintable(table));
    // A template row holds the row id followed by one cell per class, so one class gives 2 fields.
    QCOMPARE(school.session.Setka[1].SetkaMasUr.at(1).size(), 2);

    school.ws.prompts.clear();
    // The duplicate check ignores Cyrillic case, so "5А" is refused just as "5а" is.
    for (const QString &again : {QStringLiteral("5а"), QStringLiteral("5А")}) {
        QVERIFY(!school.classes.addClass(again));
        QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("Такой класс уже существует"));
    }
    QCOMPARE(school.classNames(), QStringList{QStringLiteral("5а")});
    // The three fixed columns plus one class column make 4.
    QCOMPARE(school.columns(Nagruzka).size(), 4);
    QCOMPARE(school.session.zapret, 0);
}

void TestClassEditor::deleteClass() {
    SchoolFixture school;
    buildThreeClasses(school);
    const QString id5 = school.classId(QStringLiteral("5а"));
    const QString id6 = school.classId(QStringLiteral("6а"));
    const QString id7 = school.classId(QStringLiteral("7а"));
    // These are set nonzero so the test can see the deletion reset them to 0.
    school.session.vt_sm_x = 2;
    school.session.vt_sm_y = 1;

    // With no column chosen, deletion is refused with a hint.
    QVERIFY(!school.classes.deleteClass());
    QCOMPARE(school.ws.prompts.lastMessage(),
             QStringLiteral("Щелкните сначала в ячейку под названием класса"));

    school.choose(QStringLiteral("6а"));
    // Two answers are queued: the first "no" makes this call refuse, and the "yes" is used by the
    // next call.
    school.ws.prompts.answer({false, true});
    QVERIFY(!school.classes.deleteClass());
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("А зачем тогда щелкаете удалить?"));
    QCOMPARE(school.classNames().size(), 3);

    QVERIFY(school.classes.deleteClass());
    // The same question is recorded once for each of the two calls.
    QCOMPARE(school.ws.prompts.questions, QStringList(2, QStringLiteral("Удалить 6а класс?")));
    QCOMPARE(school.classNames(), QStringList({QStringLiteral("5а"), QStringLiteral("7а")}));
    for (const QString &table : TemplateSchema::classTables()) {
        const QStringList columns = school.columns(table);
        QVERIFY2(!columns.contains(Database::classColumn(id6)), qPrintable(table));
        QVERIFY(columns.contains(Database::classColumn(id5)));
        QVERIFY(columns.contains(Database::classColumn(id7)));
    }
    // The remaining classes keep their own cells after 6а's column is dropped from every table.
    QCOMPARE(cellsOf(school, id5), expectedCells(QStringLiteral("5а")));
    QCOMPARE(cellsOf(school, id7), expectedCells(QStringLiteral("7а")));
    QCOMPARE(school.session.vt_sm_x, 0);
    QCOMPARE(school.session.vt_sm_y, 0);
    QCOMPARE(school.session.tab1vis, 1);
    // Row 2 of SetkaUr table 3 now holds its id and the cells of 5а and 7а only.
    QCOMPARE(
        school.session.Setka[3].SetkaMasUr.at(2),
        QStringList({QStringLiteral("2"), QStringLiteral("Урок 5а"), QStringLiteral("Урок 7а")}));

    // The selection still names the deleted class: a second delete finds nothing.
    school.ws.prompts.answer({true});
    QVERIFY(!school.classes.deleteClass());
    QCOMPARE(school.classNames().size(), 2);
}

void TestClassEditor::deletingTheOnlyClassClosesTheTimetable() {
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("10б")));
    school.choose(QStringLiteral("10б"));
    school.ws.prompts.answer({true});
    QVERIFY(school.classes.deleteClass());
    QVERIFY(school.session.mas_Klass.isEmpty());
    // Removing the last class closes the timetable and leaves Nagruzka with only its three fixed
    // columns.
    QCOMPARE(school.session.tab1vis, 0);
    QCOMPARE(school.columns(Nagruzka),
             QStringList({QStringLiteral("id"), QStringLiteral("fio"), QStringLiteral("color")}));
}

void TestClassEditor::moveClass_data() {
    QTest::addColumn<bool>("capitalLetters");
    // Each row runs the same move with capitalClassLetters off and then on.
    QTest::newRow("small letters shown") << false;
    QTest::newRow("capital letters shown") << true;
}

void TestClassEditor::moveClass() {
    QFETCH(bool, capitalLetters);
    SchoolFixture school;
    buildThreeClasses(school);
    school.session.settings.capitalClassLetters = capitalLetters;
    const QStringList ids{school.classId(QStringLiteral("5а")),
                          school.classId(QStringLiteral("6а")),
                          school.classId(QStringLiteral("7а"))};

    // The header text differs between the two rows, but zagol_SGPredmet holds "5а", the name as
    // stored in mas_Klass, in both.
    school.classes.selectColumn(1, capitalLetters ? QStringLiteral("5А") : QStringLiteral("5а"));
    QCOMPARE(school.session.zagol_SGPredmet, QStringLiteral("5а"));
    // Column 1 has no left neighbour, so a move left is refused.
    QVERIFY(!school.classes.moveClass(-1));
    QVERIFY(school.classes.moveClass(+1));

    QCOMPARE(school.classNames(),
             QStringList({QStringLiteral("6а"), QStringLiteral("5а"), QStringLiteral("7а")}));
    QStringList idsNow;
    for (const QStringList &row : school.session.mas_Klass)
        idsNow << row.at(0);
    // Ids keep their order; names and cells are swapped between the id columns. The first id now
    // holds 6а and its cells, and the second holds 5а.
    QCOMPARE(idsNow, ids);
    QCOMPARE(cellsOf(school, ids.at(0)), expectedCells(QStringLiteral("6а")));
    QCOMPARE(cellsOf(school, ids.at(1)), expectedCells(QStringLiteral("5а")));
    QCOMPARE(cellsOf(school, ids.at(2)), expectedCells(QStringLiteral("7а")));
    // The selection follows the moved class from column 1 to column 2.
    QCOMPARE(school.session.X_SGPredmet, 2);
    QCOMPARE(school.session.zagol_SGPredmet, QStringLiteral("5а"));
    // Field 0 is the row id, so field 2 is the second class, which is now 5а.
    QCOMPARE(school.session.Setka[3].SetkaMasUr.at(2).at(2), QStringLiteral("Урок 5а"));

    // Further right, then past the last column: nothing happens at the edge.
    QVERIFY(school.classes.moveClass(+1));
    // From column 3 there is no right neighbour, so this move is refused.
    QVERIFY(!school.classes.moveClass(+1));
    QCOMPARE(school.classNames(),
             QStringList({QStringLiteral("6а"), QStringLiteral("7а"), QStringLiteral("5а")}));
    QCOMPARE(cellsOf(school, ids.at(2)), expectedCells(QStringLiteral("5а")));
    // Refusing the move at the edge shows no message.
    QVERIFY(school.ws.prompts.messages.isEmpty());
}

void TestClassEditor::deleteEverythingKeepsRoomsAndSettings() {
    SchoolFixture school;
    buildThreeClasses(school);
    // A room row and a setting value lie outside the class data, so they can show that wiping
    // keeps them.
    QVERIFY(school.db().Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QStringLiteral("31"),
                                          QStringLiteral("kab")));
    QVERIFY(school.db().ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_2"),
                                 QStringLiteral("8"), QStringLiteral("3")));
    const TMasRecord2 settings = school.db().readColumns(
        QStringLiteral("Setting"), {QStringLiteral("id"), QStringLiteral("set_1"),
                                    QStringLiteral("set_2"), QStringLiteral("set_3")});

    // Answering "no" refuses the wipe with a message and leaves all three classes.
    school.ws.prompts.answer({false});
    QVERIFY(!school.classes.deleteEverything());
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("А что так? Страшно? Не бойтесь."));
    QCOMPARE(school.classNames().size(), 3);

    school.ws.prompts.answer({true});
    QVERIFY(school.classes.deleteEverything());
    QCOMPARE(school.ws.prompts.questions.last(),
             QStringLiteral("Удалить абсолютно ВСЁ и ничего не оставить?\rВы уверены?"));
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("Ну, готово"));
    QVERIFY(school.session.mas_Klass.isEmpty());
    QVERIFY(school.session.mas_Ped.isEmpty());
    QCOMPARE(school.session.tab1vis, 0);
    for (const QString &table : TemplateSchema::classTables())
        QCOMPARE(school.columns(table).size(), table == Nagruzka ? 3 : 2);
    // The room list and the Setting snapshot must come through the wipe unchanged.
    QCOMPARE(school.db().SpisZapis(QStringLiteral("kab"), QStringLiteral("Kab")),
             (TMasRecord2{{"1", "31"}}));
    QCOMPARE(school.db().readColumns(QStringLiteral("Setting"),
                                     {QStringLiteral("id"), QStringLiteral("set_1"),
                                      QStringLiteral("set_2"), QStringLiteral("set_3")}),
             settings);
}

void TestClassEditor::failedActionsChangeNothing_data() {
    QTest::addColumn<QString>("action");
    // There is one row for each editor action under test.
    QTest::newRow("add") << QStringLiteral("add");
    QTest::newRow("delete") << QStringLiteral("delete");
    QTest::newRow("move") << QStringLiteral("move");
    QTest::newRow("delete everything") << QStringLiteral("everything");
}

// One template table loses a class column behind the program's back (or, for adding, already
// holds the column the next class would get): the action fails on its last table and every
// statement before it is rolled back.
void TestClassEditor::failedActionsChangeNothing() {
    QFETCH(QString, action);
    SchoolFixture school;
    buildThreeClasses(school);
    const QString id5 = school.classId(QStringLiteral("5а"));
    const QString broken = TemplateSchema::setkaKabTable(7);
    // With classes 1 to 3 present, the next class would get the 4_kl column, so creating it in
    // advance makes adding collide. The other actions instead lose 5а's column in one table.
    if (action == QLatin1String("add"))
        QVERIFY(school.db().Dob_v_Tabl_Stolbec(broken, QStringLiteral("4_kl")));
    else
        QVERIFY(school.db().DelStolbec(broken, Database::classColumn(id5)));
    // The schema is snapshotted after the breakage, so the check compares against the state just
    // before the action.
    QMap<QString, QStringList> schema;
    for (const QString &table : TemplateSchema::classTables())
        schema.insert(table, school.columns(table));
    const QString loadBefore = cellsOf(school, id5).at(0);

    school.choose(QStringLiteral("5а"));
    // "Yes" is queued so that a confirmation question cannot stop the action before it reaches the
    // broken table.
    school.ws.prompts.answer({true});
    bool done = true;
    if (action == QLatin1String("add"))
        done = school.classes.addClass(QStringLiteral("8а"));
    else if (action == QLatin1String("delete"))
        done = school.classes.deleteClass();
    else if (action == QLatin1String("move"))
        done = school.classes.moveClass(+1);
    else
        done = school.classes.deleteEverything();

    // A failed action returns false and reports an Error message.
    QVERIFY(!done);
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    for (const QString &table : TemplateSchema::classTables())
        QCOMPARE(school.columns(table), schema.value(table));
    QCOMPARE(school.classNames(),
             QStringList({QStringLiteral("5а"), QStringLiteral("6а"), QStringLiteral("7а")}));
    QCOMPARE(school.session.mas_Ped.size(), 2);
    QCOMPARE(cellsOf(school, id5).at(0), loadBefore);
    // The timetable stays open because all three classes remain.
    QCOMPARE(school.session.tab1vis, 1);
}

// The tests run under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestClassEditor)
#include "tst_classeditor.moc"
