/*
 * Checks the day grid that KlassCreate builds in a Session from session.mas_Klass (one {id, name}
 * row per class column) and session.max_ur (lesson rows), and how later calls work on that grid.
 * Resizing must keep the cells and weekly template entries that still fit. Rows that are dropped
 * and then grown again come back empty. RaspClear resets a filled grid, VtorayaSmenaBlok, BlokYach
 * and RazBlokYach set and remove cell locks, and MaxUrVsego and MaxStrokRasp turn the shift
 * settings into last lesson numbers and export row counts. The gridGeometry checks need no
 * Session, and every other test builds its own, so no state carries from one test to the next.
 */
#include "model/Session.h"
#include "timetable/GridGeometry.h"
#include "timetable/GridShape.h"
#include "timetable/LessonTotals.h"
#include "timetable/SecondShift.h"

#include <QTest>

using namespace kranvel;

// Each *_data slot supplies the rows for the slot of the same name without the suffix, and QTest
// runs that slot once per row.
class TestGridShape : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void growingKeepsCellsAndTemplate();
    void shrinkingDropsRowsAndColumns();
    void lastCellOfTheLargestGrid();
    void headers_data();
    void headers();
    void clearResetsEveryCell();
    void secondShiftLocksOnlyEmptyCells_data();
    void secondShiftLocksOnlyEmptyCells();
    void rangeLockAndUnlock();
    void lastUsedLessons_data();
    void lastUsedLessons();
    void exportRowCounts_data();
    void exportRowCounts();
    void geometry();
    void sliderSizesRoundHalvesToEven_data();
    void sliderSizesRoundHalvesToEven();
};

namespace {

// Replaces mas_Klass with one {id, name} row per name, with ids counting from 1 in list order;
// {"5а", "5б"} gives {"1", "5а"} and {"2", "5б"}.
void setClasses(Session &session, const QStringList &names) {
    session.mas_Klass.clear();
    for (int k = 0; k < names.size(); ++k)
        session.mas_Klass << QStringList{QString::number(k + 1), names.at(k)};
}

// A built grid of rows x the given classes.
void build(Session &session, int rows, const QStringList &names) {
    setClasses(session, names);
    // KlassCreate reads the row count from max_ur, so max_ur must be set before the call.
    session.max_ur = rows;
    KlassCreate(session);
}

// Walks rows 1..rowCount() and columns 1..klassvis(), both 1-based, and collects locked cells as
// QPoint(column, row) in row-major order. Tests compare whole lists, so expected lists must be
// built in this same order.
QList<QPoint> lockedCells(const DayGrid &grid) {
    QList<QPoint> cells;
    for (int i = 1; i <= grid.rowCount(); ++i) {
        for (int j = 1; j <= grid.klassvis(); ++j) {
            if (grid.cell(i, j).locked())
                cells << QPoint(j, i);
        }
    }
    return cells;
}

// Fills lessons given as "row,column" texts.
void putLessons(Session &session, const QStringList &cells) {
    for (const QString &rowColumn : cells) {
        const QStringList parts = rowColumn.split(QLatin1Char(','));
        // The first number is the row and the second the column, so "2,4" fills row 2, column 4.
        // Any non-empty lesson marks the cell as used for the locking and counting calls checked
        // below.
        session.grid.cell(parts.at(0).toInt(), parts.at(1).toInt()).lesson = QStringLiteral("Х");
    }
}

} // namespace

// Grows a grid of 3 classes and 8 rows to 5 classes and 10 rows, and expects filled cells, locks,
// headers and template entries to survive.
void TestGridShape::growingKeepsCellsAndTemplate() {
    Session session;
    build(session, 8, {"5а", "5б", "6а"});
    // KlassCreate records the row count it built in max_ur_staroe, and after the regrow the value
    // follows to 10.
    QCOMPARE(session.max_ur_staroe, 8);
    session.grid.cell(8, 3).lesson = QStringLiteral("Физика");
    session.grid.cell(8, 3).room = QStringLiteral("31");
    session.grid.lock(2, 1);
    // One template entry lies inside the grid and one lies in column 0 of row 1, on different
    // days, so carrying over must cover every day's tables and column 0 too.
    session.Setka[2].SetkaMasUr[8][3] = QStringLiteral("Химия");
    session.Setka[7].SetkaMasKab[1][0] = QStringLiteral("41");

    // New classes are appended with the next ids, so the existing columns 1..3 keep their
    // positions and contents.
    session.mas_Klass << QStringList{"4", "7а"} << QStringList{"5", "7б"};
    session.max_ur = 10;
    KlassCreate(session);

    const DayGrid &grid = session.grid;
    QCOMPARE(grid.klassvis(), 5);
    QCOMPARE(grid.rowCount(), 10);
    QCOMPARE(session.max_ur_staroe, 10);
    QCOMPARE(grid.cell(8, 3).lesson, QStringLiteral("Физика"));
    QCOMPARE(grid.cell(8, 3).room, QStringLiteral("31"));
    QVERIFY(grid.cell(2, 1).locked());
    // The two new rows come in empty and unlocked in all five columns.
    for (int i = 9; i <= 10; ++i) {
        for (int j = 1; j <= 5; ++j)
            QVERIFY(grid.cell(i, j).lesson.isEmpty() && !grid.cell(i, j).locked());
    }
    QCOMPARE(grid.header(4), QStringLiteral("7а"));
    QCOMPARE(grid.header(5), QStringLiteral("7б"));
    // Every day 1..7 has a lesson table and a room table sized max_ur + 1 rows by klassvis + 1
    // columns, index 0 included. That gives 10 + 1 = 11 rows of 5 + 1 = 6 entries.
    for (int day = 1; day <= 7; ++day) {
        for (const TMasRecord2 *table :
             {&session.Setka[day].SetkaMasUr, &session.Setka[day].SetkaMasKab}) {
            QCOMPARE(table->size(), 11);
            for (const QStringList &row : *table)
                QCOMPARE(row.size(), 6);
        }
    }
    QCOMPARE(session.Setka[2].SetkaMasUr[8][3], QStringLiteral("Химия"));
    QCOMPARE(session.Setka[7].SetkaMasKab[1][0], QStringLiteral("41"));
}

// Shrinks 10 rows and 4 classes to 8 rows and 3 classes. The cell in row 8 stays, while row 9's
// lesson and row 10's frozen flag fall outside the new grid.
void TestGridShape::shrinkingDropsRowsAndColumns() {
    Session session;
    build(session, 10, {"5а", "5б", "6а", "6б"});
    session.grid.cell(8, 2).lesson = QStringLiteral("История");
    session.grid.cell(9, 2).lesson = QStringLiteral("Музыка");
    session.grid.row(10).frozen = true;

    // Dropping the last mas_Klass row removes the last column.
    session.mas_Klass.removeLast();
    session.max_ur = 8;
    KlassCreate(session);
    QCOMPARE(session.grid.rowCount(), 8);
    QCOMPARE(session.grid.klassvis(), 3);
    QCOMPARE(session.grid.cell(8, 2).lesson, QStringLiteral("История"));
    // The template tables shrink with the grid, to 8 + 1 rows of 3 + 1 entries.
    QCOMPARE(session.Setka[4].SetkaMasUr.size(), 9);
    QCOMPARE(session.Setka[4].SetkaMasUr.at(8).size(), 4);

    // Rows that come back are new: nothing of the dropped rows survives.
    session.max_ur = 10;
    KlassCreate(session);
    QVERIFY(session.grid.cell(9, 2).lesson.isEmpty());
    QVERIFY(!session.grid.row(10).frozen);
}

// Builds 40 classes by 16 rows, and 16 rows is exactly DayGrid::MaxLessonRows.
void TestGridShape::lastCellOfTheLargestGrid() {
    Session session;
    QStringList names;
    for (int k = 1; k <= 40; ++k)
        names << QStringLiteral("%1а").arg(k);
    build(session, 16, names);
    QCOMPARE(session.grid.rowCount(), DayGrid::MaxLessonRows);
    // These are the tag and address of the bottom-right cell. rowOfTag and columnOfTag must turn
    // the tag back into row 16 and column 40, or the lesson written below would not be found
    // again.
    QCOMPARE(DayGrid::tag(16, 40), 116140);
    QCOMPARE(DayGrid::address(16, 40), QStringLiteral("16;40"));
    session.grid.cell(16, 40).lesson = QStringLiteral("Труд");
    QCOMPARE(session.grid.cell(DayGrid::rowOfTag(116140), DayGrid::columnOfTag(116140)).lesson,
             QStringLiteral("Труд"));
}

// The header text follows settings.capitalClassLetters, not the stored case. A stored capital
// letter is shown small and a small one is shown capital, for Cyrillic and Latin letters alike,
// and the digits are kept.
void TestGridShape::headers_data() {
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small letters, capital stored") << false << "5А"
                                                   << "5а";
    QTest::newRow("capital letters, small stored") << true << "10б"
                                                   << "10Б";
    QTest::newRow("capital letters, Latin") << true << "7e"
                                            << "7E";
}

void TestGridShape::headers() {
    QFETCH(bool, capital);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Session session;
    session.settings.capitalClassLetters = capital;
    // The second row has an id but no name, which gives the case checked on the last line.
    session.mas_Klass = {{"1", stored}, {"2"}};
    session.max_ur = 6;
    KlassCreate(session);
    QCOMPARE(session.grid.header(1), shown);
    QVERIFY(session.grid.header(2).isEmpty()); // a class row without a name gets no header
}

// Fills one cell with every kind of content and sets a lock, a frozen row, the note and the
// teacher label. It then checks what RaspClear resets and to which values.
void TestGridShape::clearResetsEveryCell() {
    Session session;
    build(session, 6, {"5а", "5б"});
    GridCell &cell = session.grid.cell(3, 2);
    cell.lesson = QStringLiteral("Физика");
    cell.room = QStringLiteral("31");
    cell.teacher = QStringLiteral("Иванов И.И.");
    cell.background = colorr[3];
    cell.lessonColor = colors::White;
    cell.roomColor = colors::Red;
    cell.idleShown = true;
    cell.idleCount = QStringLiteral("2");
    session.grid.lock(3, 2);
    session.grid.row(3).frozen = true;
    session.grid.note = QStringLiteral("Сокращенный день");
    session.teacherLabel = QStringLiteral("Иванов И.И.");

    RaspClear(session);
    const GridCell &cleared = session.grid.cell(3, 2);
    QVERIFY(cleared.lesson.isEmpty() && cleared.room.isEmpty() && cleared.teacher.isEmpty());
    // Cleared cells get a White background, Black lesson text and the StyleBold style, rather than
    // empty values.
    QCOMPARE(cleared.background, colors::White);
    QCOMPARE(cleared.lessonColor, colors::Black);
    QCOMPARE(cleared.style, StyleBold);
    QVERIFY(!cleared.idleShown);
    QCOMPARE(cleared.roomColor, colors::Red); // left to the next room clash check
    QVERIFY(!session.grid.row(3).frozen);
    QVERIFY(session.grid.note.isEmpty());
    QVERIFY(session.teacherLabel.isEmpty());
}

// With 5 classes and 6 rows, x is the number of first-shift columns and y the number of top rows
// locked in the remaining columns. For x = 2 and y = 3 that covers columns 3..5 of rows 1..3.
// Those nine cells, less the one at row 2, column 4 that holds a lesson, leave eight, listed as
// (column, row) in lockedCells' order.
void TestGridShape::secondShiftLocksOnlyEmptyCells_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<QPoint>>("locked"); // (column, row)
    QList<QPoint> division;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 3; j <= 5; ++j) {
            if (!(i == 2 && j == 4))
                division << QPoint(j, i);
        }
    }
    QTest::newRow("two first-shift classes, three free rows") << 2 << 3 << division;
    // Zero columns or zero rows leave no cell locked, and the earlier lock goes as well.
    QTest::newRow("no first-shift columns") << 0 << 3 << QList<QPoint>();
    QTest::newRow("no free rows") << 2 << 0 << QList<QPoint>();
}

void TestGridShape::secondShiftLocksOnlyEmptyCells() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QList<QPoint>, locked);
    Session session;
    build(session, 6, {"5а", "5б", "6а", "6б", "7а"});
    // This lesson lies inside the block that is locked for x = 2 and y = 3, and it must stay
    // unlocked.
    putLessons(session, {"2,4"});
    session.grid.lock(6, 1); // a lock of before: the division unlocks everything first
    session.vt_sm_x = x;
    session.vt_sm_y = y;
    VtorayaSmenaBlok(session, 1);
    QCOMPARE(lockedCells(session.grid), locked);
}

void TestGridShape::rangeLockAndUnlock() {
    Session session;
    build(session, 6, {"1", "2", "3", "4", "5", "6"});
    putLessons(session, {"1,3", "4,6", "5,3"});
    BlokYach(session, 1, 3, 4, 6); // "Вправо и вверх" on cell (4, 3)
    // The block is rows 1..4 by columns 3..6, so 16 cells. The lessons at (1,3) and (4,6) fall
    // inside it and stay unlocked, leaving 14 locked, while (5,3) lies below the block.
    QCOMPARE(lockedCells(session.grid).size(), 4 * 4 - 2);
    QVERIFY(!session.grid.cell(1, 3).locked() && !session.grid.cell(4, 6).locked());
    QVERIFY(!session.grid.cell(5, 3).locked());

    // A lock set by hand on a cell that holds a lesson is still removed when RazBlokYach covers
    // the whole 6 by 6 grid.
    session.grid.lock(1, 3);
    RazBlokYach(session, 1, 1, 6, 6);
    QVERIFY(lockedCells(session.grid).isEmpty());
}

// MaxUrVsego sets cbox12 to the last row with a first-shift lesson. Only with secondShift on does
// it set cbox22, counted for the second-shift columns below the y top rows. In "two shifts",
// columns 1..2 hold rows 4 and 2, so cbox12 is 4, and columns 3..5 reach row 7, so cbox22 is 7 - 3
// = 4. With x = 0 every column counts as first shift and cbox22 becomes 0. With secondShift off,
// cbox22 keeps its 8, even on an empty grid.
void TestGridShape::lastUsedLessons_data() {
    QTest::addColumn<bool>("secondShift");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("lessons");
    QTest::addColumn<int>("cbox12");
    QTest::addColumn<int>("cbox22");
    // Five classes, eight lessons; the choosers start at 8.
    QTest::newRow("empty grid") << false << 0 << 0 << QStringList() << 0 << 8;
    QTest::newRow("one shift") << false << 2 << 3 << QStringList{"2,1", "7,5"} << 7 << 8;
    QTest::newRow("two shifts") << true << 2 << 3 << QStringList{"4,1", "2,2", "7,3", "5,5"} << 4
                                << 4;
    QTest::newRow("second shift ticked, no division")
        << true << 0 << 3 << QStringList{"4,1", "6,5"} << 6 << 0;
    QTest::newRow("second shift empty") << true << 2 << 3 << QStringList{"3,1"} << 3 << 0;
}

void TestGridShape::lastUsedLessons() {
    QFETCH(bool, secondShift);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, lessons);
    QFETCH(int, cbox12);
    QFETCH(int, cbox22);
    Session session;
    build(session, 8, {"5а", "5б", "6а", "6б", "7а"});
    session.cbox12 = 8;
    session.cbox22 = 8;
    session.settings.secondShift = secondShift;
    session.vt_sm_x = x;
    session.vt_sm_y = y;
    putLessons(session, lessons);
    MaxUrVsego(session);
    QCOMPARE(session.cbox12, cbox12);
    QCOMPARE(session.cbox22, cbox22);
}

// MaxStrokRasp builds three fields, each ended by ';', from cbox12 (5 here), cbox22 (b) and the
// shift settings. Without a working division (second shift off, x = 0, or y = 0 in one table) the
// result is "5;0;0;". With shifts in one table, the larger count comes first and the third field
// is 1, so b = 7 gives "7;0;1;". Two tables give the two counts apart, as in "5;3;0;".
void TestGridShape::exportRowCounts_data() {
    QTest::addColumn<bool>("secondShift");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("oneTable");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("counts");
    // The first shift's last lesson A is 5 in every row.
    QTest::newRow("one shift") << false << 2 << 3 << false << 3 << "5;0;0;";
    QTest::newRow("second shift, no columns") << true << 0 << 3 << false << 3 << "5;0;0;";
    QTest::newRow("second shift, no rows") << true << 2 << 0 << true << 3 << "5;0;0;";
    QTest::newRow("one table, first shift longer") << true << 2 << 3 << true << 3 << "5;0;1;";
    QTest::newRow("one table, second shift longer") << true << 2 << 3 << true << 7 << "7;0;1;";
    QTest::newRow("two tables") << true << 2 << 3 << false << 3 << "5;3;0;";
}

void TestGridShape::exportRowCounts() {
    QFETCH(bool, secondShift);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, oneTable);
    QFETCH(int, b);
    QFETCH(QString, counts);
    Session session;
    session.settings.secondShift = secondShift;
    session.settings.shiftsInOneTable = oneTable;
    session.vt_sm_x = x;
    session.vt_sm_y = y;
    // No grid is built here; the counts come from cbox12 and cbox22 as set on these lines.
    session.cbox12 = 5;
    session.cbox22 = b;
    QCOMPARE(MaxStrokRasp(session), counts);
}

// Pixel positions for a column width w of 55 or 80. Columns start at 5 and step by w + 5, so
// cellLeft(80, 3) = 5 + 2 × 85 = 175. Lesson rows start at 5 and step by 45. memoWidth adds w for
// each column plus a 5-pixel gap between neighbours: 30 × 55 + 29 × 5.
void TestGridShape::geometry() {
    using namespace gridGeometry;
    QCOMPARE(cellLeft(55, 1), 5);
    QCOMPARE(cellLeft(55, 2), 65);
    QCOMPARE(cellLeft(80, 3), 175);
    QCOMPARE(headerLeft(55, 1), 75);
    QCOMPARE(lessonTop(1), 5);
    QCOMPARE(lessonTop(2), 50);
    QCOMPARE(roomTop(1), 24);
    QCOMPARE(freezeToggleTop(1), 13);
    QCOMPARE(numberLabelTop(1), 16);
    QCOMPARE(frameLeft(55, 2), 64);
    QCOMPARE(frameTop(3), 94);
    QCOMPARE(idleMarkerRect(55, 1, 1), QRectF(3, 17.5, 19, 15));
    QCOMPARE(memoTop(8), 339 + 20 + 10);
    QCOMPARE(memoWidth(55, 30), 30 * 55 + 5 * 30 - 5);
    QCOMPARE(widthNeededByGrid(55, 30), 70 + (60 * 30 - 55 + 70) + 55);
}

// For w = 55 the column slider is 60 × (count − 1) and the row slider 45 × (count − 1). Each then
// adds count / 2 rounded half to even, so count 5 adds 2, count 7 adds 4 and count 9 adds 4.
void TestGridShape::sliderSizesRoundHalvesToEven_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columnSlider"); // w = 55
    QTest::addColumn<int>("rowSlider");
    QTest::newRow("2") << 2 << 60 + 1 << 45 + 1;
    QTest::newRow("5: 2.5 rounds to 2") << 5 << 240 + 2 << 180 + 2;
    QTest::newRow("7: 3.5 rounds to 4") << 7 << 360 + 4 << 270 + 4;
    QTest::newRow("9: 4.5 rounds to 4") << 9 << 480 + 4 << 360 + 4;
}

void TestGridShape::sliderSizesRoundHalvesToEven() {
    QFETCH(int, count);
    QFETCH(int, columnSlider);
    QFETCH(int, rowSlider);
    QCOMPARE(gridGeometry::shiftColumnSliderWidth(55, count), columnSlider);
    QCOMPARE(gridGeometry::shiftRowSliderHeight(count), rowSlider);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGridShape)
#include "tst_gridshape.moc"
