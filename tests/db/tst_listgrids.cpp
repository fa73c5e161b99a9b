/*
 * Tests the list grids read from the database. ObnovitTabl returns id and name rows, sorted by
 * name, for the teacher, room, blocked-subject and subject lists; for the Predmet grid it returns
 * a teacher's load row. MaxStrokTablNagruz gives the height of that load row from its tallest
 * class cell. Each test writes rows straight into a fresh SchoolFixture before reading them back.
 */
#include "db/ListGrids.h"
#include "db/SchoolFixture.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestListGrids : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesSortInRussianOrderWithoutCase_data();
    void namesSortInRussianOrderWithoutCase();
    void teacherLoadRow();
    void loadRowHeight_data();
    void loadRowHeight();
};

// Each row pairs a grid with the table and name column it lists, so one sort check covers all four
// lists.
void TestListGrids::namesSortInRussianOrderWithoutCase_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("teachers") << int(ListGrid::PedFIO) << "Nagruzka"
                              << "fio";
    QTest::newRow("rooms") << int(ListGrid::Kab) << "Kab"
                           << "kab";
    QTest::newRow("blocked subjects") << int(ListGrid::BlockPredm) << "BlockPredm"
                                      << "nam";
    QTest::newRow("subjects") << int(ListGrid::SpisPredm) << "SpisPredm"
                              << "nam";
}

// Names are inserted in a known order, so each id should equal its position in inserted plus one.
// The expected order ignores case, puts 9 before 10 rather than comparing digit by digit, and
// sorts Ё as Е: Ёлкин falls before ершов because л comes before р.
void TestListGrids::namesSortInRussianOrderWithoutCase() {
    QFETCH(int, grid);
    QFETCH(QString, table);
    QFETCH(QString, column);
    SchoolFixture school;
    const QStringList inserted{"яковлев", "Борисов",  "абрамов",  "Ёлкин", "Иванов", "Smith",
                               "ершов",   "Ястребов", "алексеев", "10",    "9"};
    for (const QString &name : inserted)
        QVERIFY(school.db().Dob_v_Tabl_Stroku(table, name, column));

    bool ok = false;
    const TMasRecord2 rows = ObnovitTabl(school.db(), school.session, ListGrid(grid), {}, &ok);
    QVERIFY(ok);
    QStringList names;
    for (const QStringList &row : rows) {
        QCOMPARE(row.size(), 2);
        // Checking the id against the insertion position shows that each row keeps its own id
        // after sorting.
        QCOMPARE(row.at(0), QString::number(inserted.indexOf(row.at(1)) + 1));
        names << row.at(1);
    }
    // Russian order puts Cyrillic before Latin letters.
    QCOMPARE(names, QStringList({"9", "10", "абрамов", "алексеев", "Борисов", "Ёлкин", "ершов",
                                 "Иванов", "яковлев", "Ястребов", "Smith"}));
}

// Only Петров's 6а cell holds a subject. His Predmet row is his id, an empty cell for 5а and the
// Химия cell with its trailing carriage return kept.
void TestListGrids::teacherLoadRow() {
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Петров")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6а")));
    const QString petrov = school.teacherId(QStringLiteral("Петров"));
    QVERIFY(school.db().ZapisDan(QStringLiteral("Nagruzka"),
                                 Database::classColumn(school.classId(QStringLiteral("6а"))),
                                 QStringLiteral("Химия\r"), petrov));
    const TMasRecord2 rows = ObnovitTabl(school.db(), school.session, ListGrid::Predmet, petrov);
    QCOMPARE(rows, (TMasRecord2{{petrov, "", "Химия\r"}}));
}

// Height is 19 per line of the tallest cell. Each carriage-return-ended piece is a line, and an
// empty cell or an unterminated name still counts as one line. For example, Б, В and Г give 3 × 19
// = 57.
void TestListGrids::loadRowHeight_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("height");
    QTest::newRow("no subjects") << QStringList{"", ""} << 19;
    QTest::newRow("one line") << QStringList{"Физика\r", ""} << 19;
    QTest::newRow("two lines") << QStringList{"Алгебра\rГеометрия\r", "Физика\r"} << 38;
    QTest::newRow("tallest cell counts") << QStringList{"А\r", "Б\rВ\rГ\r"} << 57;
    QTest::newRow("line without terminator") << QStringList{"Физика", ""} << 19;
}

void TestListGrids::loadRowHeight() {
    QFETCH(QStringList, cells);
    QFETCH(int, height);
    SchoolFixture school;
    QVERIFY(school.teachers.addTeacher(QStringLiteral("Иванов")));
    QVERIFY(school.classes.addClass(QStringLiteral("5а")));
    QVERIFY(school.classes.addClass(QStringLiteral("6а")));
    const QString id = school.teacherId(QStringLiteral("Иванов"));
    // Cell k is written to the column of the k-th class in session.mas_Klass, whose first field is
    // the class id.
    for (int k = 0; k < cells.size(); ++k) {
        QVERIFY(school.db().ZapisDan(QStringLiteral("Nagruzka"),
                                     Database::classColumn(school.session.mas_Klass.at(k).at(0)),
                                     cells.at(k), id));
    }
    QCOMPARE(MaxStrokTablNagruz(school.db(), school.session, id), height);
}

QTEST_GUILESS_MAIN(TestListGrids)
#include "tst_listgrids.moc"
