/*
 * Unit tests of DayGrid: a fresh grid reports klassvis -1 and is not built, resize keeps every
 * cell whose row and column survive and gives new cells default values, the static tag and address
 * helpers convert both ways, and lock copies a cell's lesson into its lock label. Rows and cells
 * are addressed from 1, as cell(8, 3) right after resize(8, 3) shows.
 */
#include "model/DayGrid.h"

#include <QTest>

using namespace kranvel;

class TestDayGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsUnbuilt();
    void growingKeepsSurvivingCells();
    void shrinkingDropsRowsAndColumns();
    void addresses();
    void lockKeepsTheLessonAsLabel();
};

void TestDayGrid::startsUnbuilt() {
    DayGrid grid;
    QCOMPARE(grid.klassvis(), -1);
    QVERIFY(!grid.isBuilt());
}

void TestDayGrid::growingKeepsSurvivingCells() {
    DayGrid grid;
    grid.resize(8, 3);
    // Row 8, column 3 is the last cell of an 8 by 3 grid; it must survive the growth to 10 by 5.
    grid.cell(8, 3).lesson = QStringLiteral("Физика");
    grid.cell(2, 1).room = QStringLiteral("31");
    grid.cell(2, 1).background = colorr[4];
    grid.row(5).frozen = true;
    grid.setHeader(2, QStringLiteral("5б"));

    grid.resize(10, 5);
    QCOMPARE(grid.rowCount(), 10);
    QCOMPARE(grid.klassvis(), 5);
    QCOMPARE(grid.cell(8, 3).lesson, QStringLiteral("Физика"));
    QCOMPARE(grid.cell(2, 1).room, QStringLiteral("31"));
    QCOMPARE(grid.cell(2, 1).background, colorr[4]);
    QVERIFY(grid.row(5).frozen);
    QCOMPARE(grid.header(2), QStringLiteral("5б"));
    // Cells created by the growth start with an empty lesson, bold style and a white background.
    QVERIFY(grid.cell(10, 5).lesson.isEmpty());
    QCOMPARE(grid.cell(10, 5).style, StyleBold);
    QCOMPARE(grid.cell(9, 4).background, colors::White);
}

void TestDayGrid::shrinkingDropsRowsAndColumns() {
    DayGrid grid;
    grid.resize(10, 4);
    grid.cell(1, 1).lesson = QStringLiteral("Химия");
    grid.cell(9, 1).lesson = QStringLiteral("История");
    grid.resize(8, 2);
    QCOMPARE(grid.rowCount(), 8);
    QCOMPARE(grid.klassvis(), 2);
    QCOMPARE(grid.cell(1, 1).lesson, QStringLiteral("Химия"));
    // Growing back to ten rows does not bring row 9 back: its lesson was dropped by the shrink,
    // not hidden.
    grid.resize(10, 2);
    QVERIFY(grid.cell(9, 1).lesson.isEmpty());
}

void TestDayGrid::addresses() {
    // tag packs a row and a column into one integer, and rowOfTag and columnOfTag take them back
    // out of it.
    QCOMPARE(DayGrid::tag(16, 40), 116140);
    QCOMPARE(DayGrid::rowOfTag(116140), 16);
    QCOMPARE(DayGrid::columnOfTag(116140), 40);
    QCOMPARE(DayGrid::address(16, 40), QStringLiteral("16;40"));
    int row = 0;
    int column = 0;
    QVERIFY(DayGrid::parseAddress(QStringLiteral("2;7"), &row, &column));
    QCOMPARE(row, 2);
    QCOMPARE(column, 7);
    // Text without the row;column form is refused with false.
    QVERIFY(!DayGrid::parseAddress(QStringLiteral("Иванов"), &row, &column));
}

void TestDayGrid::lockKeepsTheLessonAsLabel() {
    DayGrid grid;
    grid.resize(6, 2);
    grid.cell(3, 2).lesson = QStringLiteral("Музыка");
    grid.lock(3, 2);
    QVERIFY(grid.cell(3, 2).locked());
    QCOMPARE(grid.cell(3, 2).style, StyleLocked);
    QCOMPARE(grid.cell(3, 2).lockLabel, QStringLiteral("Музыка"));
    // Unlocking gives the cell the bold style again.
    grid.unlock(3, 2);
    QVERIFY(!grid.cell(3, 2).locked());
    QCOMPARE(grid.cell(3, 2).style, StyleBold);
}

QTEST_GUILESS_MAIN(TestDayGrid)
#include "tst_daygrid.moc"
