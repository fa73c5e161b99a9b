/*
 * Checks that the lesson template ("Сетка") written as a spreadsheet or a text document lays out a
 * fixed week school as expected. WeekSchool fills template slots in the ExportSchool it extends.
 * Its sheet() and document() write the file with writeTemplateDocument and read it back. Each
 * table test first calls layout() to choose the row or column layout and one or two tables, then
 * compares merges, borders, cell texts and sizes with its data rows. counts checks templateCounts
 * alone, without writing a file.
 */
#include "export/DocumentExport.h"
#include "export/ExportSchool.h"
#include "export/TemplateLayout.h"
#include "support/OfficeFiles.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// An expected worksheet text at a 1-based row and column. An empty text checks that the cell holds
// nothing, as {8, 5, ""} does for Friday's unfilled first lesson of 6а in the row layout.
struct SheetText {
    int row;
    int column;
    QString text;
};

// An expected document text: table is an index into doc.tables counted from 0, while row and
// column count from 1, as table.at and text take them.
struct DocText {
    int table;
    int row;
    int column;
    QString text;
};

// A weekday's merged cell in the first column.
struct DayBlock {
    int table; // 0 for the worksheet
    int row;
    // How many rows the day's cell spans, so the expected merge covers row to row + rows - 1; for
    // example, {0, 2, 4, ...} merges rows 2..5.
    int rows;
    QString name;
};

using Size = QPair<int, int>; // rows, columns

// Builds a ReadRange from its corners in the order the tests write them: first row, first column,
// last row, last column, all 1-based.
ReadRange range(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    return {firstRow, firstColumn, lastRow, lastColumn};
}

// The text ExportSchool::templateLesson gives for a day, row and class; it is expected wherever
// fillTemplate filled that slot. Day 1 is Monday and day 5 is Friday, as the fills below show.
QString L(int day, int row, int column) {
    return ExportSchool::templateLesson(day, row, column);
}

// Four classes, six lessons; 5а and 5б learn in the first shift, 6а and 6б in the second,
// whose lessons start in row 3 (vt_sm_x = 2, vt_sm_y = 2):
//   Monday:    5а, 5б rows 1..3; 6а, 6б rows 3..4
//   Wednesday: 5а, 5б rows 1..2
//   Friday:    6а row 5
// Tuesday, Thursday and the weekend have no lessons.
struct WeekSchool : ExportSchool {
    // ExportSchool(4, 6) gives the four classes and six lessons; the loops fill exactly the slots
    // listed in the comment above.
    WeekSchool()
        : ExportSchool(4, 6) {
        for (int r = 1; r <= 3; ++r) {
            fillTemplate(1, r, 1);
            fillTemplate(1, r, 2);
        }
        for (int r = 3; r <= 4; ++r) {
            fillTemplate(1, r, 3);
            fillTemplate(1, r, 4);
        }
        for (int r = 1; r <= 2; ++r) {
            fillTemplate(3, r, 1);
            fillTemplate(3, r, 2);
        }
        fillTemplate(5, 5, 3);
    }

    // A failed write is only warned about and the file is still read, so the failure reaches the
    // tests through the returned sheet's ok and error.
    ReadSheet sheet() {
        const QString path = templateDocumentPath(session.adr, DocumentKind::Spreadsheet);
        QString error;
        if (!writeTemplateDocument(session, DocumentKind::Spreadsheet, path, &error))
            qWarning("%s", qPrintable(error));
        return readXlsx(path);
    }

    // The same as sheet(), for the text document read back with readDocx.
    ReadDocx document() {
        const QString path = templateDocumentPath(session.adr, DocumentKind::Text);
        QString error;
        if (!writeTemplateDocument(session, DocumentKind::Text, path, &error))
            qWarning("%s", qPrintable(error));
        return readDocx(path);
    }
};

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the list types used as data columns.
Q_DECLARE_METATYPE(QList<ReadRange>)
Q_DECLARE_METATYPE(QList<SheetText>)
Q_DECLARE_METATYPE(QList<DocText>)
Q_DECLARE_METATYPE(QList<DayBlock>)
Q_DECLARE_METATYPE(QList<Size>)

class TestTemplateExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void counts_data();
    void counts();
    void sheetTables_data();
    void sheetTables();
    void sheetFormats();
    void documentTables_data();
    void documentTables();
    void documentFormats();
    void rooms_data();
    void rooms();
    void oneTableIsThePlainTable();
    void secondTableBelowALongFirstTable();
};

// rows holds each weekday's count, Monday to Sunday: the last template row with a lesson that day,
// counted from the shift's start. For "all classes", Monday reaches row 4, Wednesday 2 and Friday
// 5. For "second shift", vt_y = 2 moves Monday's rows 3..4 to 1..2 and Friday's row 5 to 3. maxObs
// is the largest of these counts. classRows is the expected st[2][8] (12, 4, 4), which here equals
// classes times lesson days: 4 × 3 and 2 × 2.
void TestTemplateExport::counts_data() {
    QTest::addColumn<int>("firstClass");
    QTest::addColumn<int>("lastClass");
    QTest::addColumn<int>("vt_y");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("classRows");
    QTest::addColumn<int>("maxObs");
    QTest::newRow("all classes") << 1 << 4 << 0 << QList{4, 0, 2, 0, 5, 0, 0} << 12 << 5;
    QTest::newRow("first shift") << 1 << 2 << 0 << QList{3, 0, 2, 0, 0, 0, 0} << 4 << 3;
    QTest::newRow("second shift") << 3 << 4 << 2 << QList{2, 0, 0, 0, 3, 0, 0} << 4 << 3;
}

// Row 1 of st holds each day's count at indexes 1..7 and their sum at 8. Row 2 marks each day with
// lessons by 1. The sum is derived here, not listed: 4 + 2 + 5 = 11 for all classes.
void TestTemplateExport::counts() {
    QFETCH(int, firstClass);
    QFETCH(int, lastClass);
    QFETCH(int, vt_y);
    QFETCH(QList<int>, rows);
    QFETCH(int, classRows);
    QFETCH(int, maxObs);
    WeekSchool school;
    const TMas_St counts = templateCounts(school.session, firstClass, lastClass, vt_y);
    int total = 0;
    for (int k = 1; k <= 7; ++k) {
        QCOMPARE(counts.st[1][k], rows.at(k - 1));
        QCOMPARE(counts.st[2][k], rows.at(k - 1) > 0 ? 1 : 0);
        total += rows.at(k - 1);
    }
    QCOMPARE(counts.st[1][8], total);
    QCOMPARE(counts.st[2][8], classRows);
    QCOMPARE(counts.max_obs(), maxObs);
}

// In the row layout the classes run across from column 3 and each day's lessons run down. In one
// table, Monday takes rows 2..5, Wednesday 6..7 and Friday 8..12. So L(1, 3, 3) lands at row 2 + 3
// - 1 = 4, column 3 + 3 - 1 = 5, and the sheet is 12 by 6.
void TestTemplateExport::sheetTables_data() {
    QTest::addColumn<bool>("rowLayout");
    QTest::addColumn<bool>("twoTables");
    QTest::addColumn<QList<DayBlock>>("days");
    QTest::addColumn<QList<ReadRange>>("borders");
    QTest::addColumn<QList<int>>("emptyRows");
    QTest::addColumn<QList<SheetText>>("texts");
    QTest::addColumn<Size>("extent");

    QTest::newRow("row layout")
        << true << false
        << QList<DayBlock>{{0, 2, 4, "Понедельник"}, {0, 6, 2, "Среда"}, {0, 8, 5, "Пятница"}}
        << QList{range(1, 1, 12, 6)} << QList<int>()
        << QList<SheetText>{{1, 2, "№"},        {1, 3, "5а"},       {1, 6, "6б"},
                            {2, 2, "1"},        {5, 2, "4"},        {6, 2, "1"},
                            {7, 2, "2"},        {12, 2, "5"},       {2, 3, L(1, 1, 1)},
                            {4, 5, L(1, 3, 3)}, {6, 3, L(3, 1, 1)}, {12, 5, L(5, 5, 3)},
                            {8, 5, ""}}
        << Size(12, 6);
    // Two tables split the shifts: 5а and 5б fill rows 1..6, rows 7..10 stay empty, and 6а and 6б
    // start at row 11. The second table numbers lessons from the shift start, so Monday's template
    // row 3 shows as "1" in row 12 and Friday's row 5 as "3" in row 16.
    QTest::newRow("row layout, two tables")
        << true << true
        << QList<DayBlock>{{0, 2, 3, "Понедельник"},
                           {0, 5, 2, "Среда"},
                           {0, 12, 2, "Понедельник"},
                           {0, 14, 3, "Пятница"}}
        << QList{range(1, 1, 6, 4), range(11, 1, 16, 4)} << QList{7, 8, 9, 10}
        << QList<SheetText>{{1, 2, "№"},         {1, 3, "5а"},        {1, 4, "5б"},
                            {4, 4, L(1, 3, 2)},  {11, 2, "№"},        {11, 3, "6а"},
                            {11, 4, "6б"},       {12, 2, "1"},        {13, 2, "2"},
                            {12, 3, L(1, 3, 3)}, {13, 4, L(1, 4, 4)}, {16, 2, "3"},
                            {16, 3, L(5, 5, 3)}}
        << Size(16, 4);
    // The column layout gives each day four rows, one per class, with lesson numbers 1..5 across
    // columns 3..7. So Friday's L(5, 5, 3) sits at row 10 + 3 - 1 = 12, column 3 + 5 - 1 = 7.
    QTest::newRow("column layout")
        << false << false
        << QList<DayBlock>{{0, 2, 4, "Понедельник"}, {0, 6, 4, "Среда"}, {0, 10, 4, "Пятница"}}
        << QList{range(1, 1, 13, 7)} << QList<int>()
        << QList<SheetText>{{1, 2, "№"},        {1, 3, "1"},        {1, 7, "5"},
                            {2, 2, "5а"},       {5, 2, "6б"},       {6, 2, "5а"},
                            {2, 3, L(1, 1, 1)}, {4, 5, L(1, 3, 3)}, {6, 3, L(3, 1, 1)},
                            {12, 7, L(5, 5, 3)}}
        << Size(13, 7);
    // Each shift's table has two class rows a day and three lesson columns (3..5). In the second
    // table, Friday's lesson 5 becomes lesson 3 and lands in column 5 of row 14.
    QTest::newRow("column layout, two tables")
        << false << true
        << QList<DayBlock>{{0, 2, 2, "Понедельник"},
                           {0, 4, 2, "Среда"},
                           {0, 12, 2, "Понедельник"},
                           {0, 14, 2, "Пятница"}}
        << QList{range(1, 1, 5, 5), range(11, 1, 15, 5)} << QList{6, 7, 8, 9, 10}
        << QList<SheetText>{{1, 5, "3"},         {3, 2, "5б"},        {3, 5, L(1, 3, 2)},
                            {11, 2, "№"},        {11, 5, "3"},        {12, 2, "6а"},
                            {12, 3, L(1, 3, 3)}, {13, 4, L(1, 4, 4)}, {14, 5, L(5, 5, 3)}}
        << Size(15, 5);
}

void TestTemplateExport::sheetTables() {
    QFETCH(bool, rowLayout);
    QFETCH(bool, twoTables);
    QFETCH(QList<DayBlock>, days);
    QFETCH(QList<ReadRange>, borders);
    QFETCH(QList<int>, emptyRows);
    QFETCH(QList<SheetText>, texts);
    QFETCH(Size, extent);
    WeekSchool school;
    // Every expected position rests on the shift split 2, 2 described in the WeekSchool comment.
    school.layout(rowLayout, twoTables, false, 2, 2);
    const ReadSheet sheet = school.sheet();
    QVERIFY2(sheet.ok, qPrintable(sheet.error));
    QCOMPARE(sheet.name, QStringLiteral("Сетка"));

    QList<ReadRange> merges;
    for (const DayBlock &day : days) {
        // The merges are compared as an ordered list, so days must be given top to bottom, and no
        // cell other than a day cell may be merged.
        merges << range(day.row, 1, day.row + day.rows - 1, 1);
        QCOMPARE(sheet.cell(day.row, 1).text, day.name);
    }
    QCOMPARE(sheet.merges, merges);
    for (const ReadRange &bordered : borders)
        QVERIFY(sheet.bordered(bordered));
    // extent is compared with the last used row and column, so nothing may be written past the
    // tables.
    QCOMPARE(Size(sheet.lastRow(), sheet.lastColumn()), extent);
    // The rows between two tables must hold no cell at all, not even an empty formatted one.
    for (const int row : emptyRows) {
        for (int c = 1; c <= extent.second; ++c)
            QVERIFY(!sheet.cell(row, c).present);
    }
    // A weekday without lessons is left out.
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        QVERIFY(it->text != QStringLiteral("Вторник"));
        QVERIFY(it->text != QStringLiteral("Четверг"));
    }
    for (const SheetText &expected : texts) {
        const QString where = QStringLiteral("(%1, %2)").arg(expected.row).arg(expected.column);
        // On a mismatch the message names the cell and its actual text.
        QVERIFY2(sheet.cell(expected.row, expected.column).text == expected.text,
                 qPrintable(where + ": " + sheet.cell(expected.row, expected.column).text));
    }
}

// Uses WeekSchool's default layout, with no layout() call. Cell (2, 1) is Monday's merged day
// cell, and (3, 2) is a lesson number, which must be stored as a number.
void TestTemplateExport::sheetFormats() {
    WeekSchool school;
    const ReadSheet sheet = school.sheet();
    const SheetCell day = sheet.cell(2, 1);
    QVERIFY(day.bold && day.thinBorder);
    QCOMPARE(day.rotation, 90);
    const SheetCell numero = sheet.cell(1, 2);
    QVERIFY(numero.bold);
    QCOMPARE(numero.horizontal, QStringLiteral("center"));
    QVERIFY(sheet.cell(1, 3).bold);
    QVERIFY(sheet.cell(3, 2).number && sheet.cell(3, 2).bold);
    const SheetCell lesson = sheet.cell(2, 3);
    QVERIFY(!lesson.bold && lesson.thinBorder);
    QCOMPARE(lesson.horizontal, QStringLiteral("center"));
    QCOMPARE(lesson.rotation, 0);
    QCOMPARE(sheet.orientation, QStringLiteral("landscape"));
    QCOMPARE(sheet.fitToWidth, 1);
}

// The document tables mirror the sheet data, with "День" heading column 1. In two-table layouts
// each table counts rows from 1 again, so the second table's Monday starts at row 2.
void TestTemplateExport::documentTables_data() {
    QTest::addColumn<bool>("rowLayout");
    QTest::addColumn<bool>("twoTables");
    QTest::addColumn<QList<Size>>("sizes");
    QTest::addColumn<QList<DayBlock>>("days");
    QTest::addColumn<QList<DocText>>("texts");

    QTest::newRow("row layout")
        << true << false << QList{Size(12, 6)}
        << QList<DayBlock>{{0, 2, 4, "Понедельник"}, {0, 6, 2, "Среда"}, {0, 8, 5, "Пятница"}}
        << QList<DocText>{{0, 1, 1, "День"},     {0, 1, 2, "№"},        {0, 1, 3, "5а"},
                          {0, 1, 6, "6б"},       {0, 2, 2, "1"},        {0, 5, 2, "4"},
                          {0, 6, 2, "1"},        {0, 12, 2, "5"},       {0, 2, 3, L(1, 1, 1)},
                          {0, 4, 5, L(1, 3, 3)}, {0, 12, 5, L(5, 5, 3)}};
    QTest::newRow("row layout, two tables")
        << true << true << QList{Size(6, 4), Size(6, 4)}
        << QList<DayBlock>{{0, 2, 3, "Понедельник"},
                           {0, 5, 2, "Среда"},
                           {1, 2, 2, "Понедельник"},
                           {1, 4, 3, "Пятница"}}
        << QList<DocText>{{0, 1, 4, "5б"}, {0, 4, 4, L(1, 3, 2)}, {1, 1, 1, "День"},
                          {1, 1, 3, "6а"}, {1, 2, 2, "1"},        {1, 2, 3, L(1, 3, 3)},
                          {1, 6, 2, "3"},  {1, 6, 3, L(5, 5, 3)}};
    QTest::newRow("column layout")
        << false << false << QList{Size(13, 7)}
        << QList<DayBlock>{{0, 2, 4, "Понедельник"}, {0, 6, 4, "Среда"}, {0, 10, 4, "Пятница"}}
        << QList<DocText>{{0, 1, 1, "День"},     {0, 1, 2, "№"},        {0, 1, 3, "1"},
                          {0, 1, 7, "5"},        {0, 2, 2, "5а"},       {0, 5, 2, "6б"},
                          {0, 4, 5, L(1, 3, 3)}, {0, 12, 7, L(5, 5, 3)}};
    QTest::newRow("column layout, two tables") << false << true << QList{Size(5, 5), Size(5, 5)}
                                               << QList<DayBlock>{{0, 2, 2, "Понедельник"},
                                                                  {0, 4, 2, "Среда"},
                                                                  {1, 2, 2, "Понедельник"},
                                                                  {1, 4, 2, "Пятница"}}
                                               << QList<DocText>{{0, 3, 5, L(1, 3, 2)},
                                                                 {1, 1, 5, "3"},
                                                                 {1, 2, 2, "6а"},
                                                                 {1, 2, 3, L(1, 3, 3)},
                                                                 {1, 4, 5, L(5, 5, 3)}};
}

// sizes are taken from the read tables in document order. body lists the top-level elements,
// expecting two paragraphs between two tables and one after the last table.
void TestTemplateExport::documentTables() {
    QFETCH(bool, rowLayout);
    QFETCH(bool, twoTables);
    QFETCH(QList<Size>, sizes);
    QFETCH(QList<DayBlock>, days);
    QFETCH(QList<DocText>, texts);
    WeekSchool school;
    school.layout(rowLayout, twoTables, false, 2, 2);
    const ReadDocx doc = school.document();
    QVERIFY2(doc.ok, qPrintable(doc.error));
    QList<Size> written;
    for (const DocxTable &table : doc.tables)
        written << Size(table.rowCount(), table.columnCount());
    QCOMPARE(written, sizes);
    const QStringList body =
        twoTables ? QStringList{"tbl", "p", "p", "tbl", "p"} : QStringList{"tbl", "p"};
    QCOMPARE(doc.body, body);

    // Each weekday with lessons: its name running upward in a cell merged down its rows.
    QList<QPair<int, int>> starts;
    for (const DayBlock &day : days) {
        const DocxTable &table = doc.tables.at(day.table);
        const DocxCell *first = table.at(day.row, 1);
        QVERIFY(first);
        QCOMPARE(first->text, day.name);
        QCOMPARE(first->vMerge, QStringLiteral("restart"));
        QCOMPARE(first->textDirection, QStringLiteral("btLr"));
        for (int r = day.row + 1; r < day.row + day.rows; ++r)
            QCOMPARE(table.at(r, 1)->vMerge, QStringLiteral("continue"));
        starts << qMakePair(day.table, day.row);
    }
    // Any restart merge in column 1 that is not an expected day start fails, so a day without
    // lessons, such as Tuesday, cannot appear as a block.
    for (int t = 0; t < doc.tables.size(); ++t) {
        for (int r = 2; r <= doc.tables.at(t).rowCount(); ++r) {
            if (doc.tables.at(t).at(r, 1)->vMerge == QStringLiteral("restart"))
                QVERIFY(starts.contains(qMakePair(t, r)));
        }
    }
    for (const DocText &expected : texts) {
        const QString where = QStringLiteral("%1: (%2, %3)")
                                  .arg(expected.table)
                                  .arg(expected.row)
                                  .arg(expected.column);
        const QString text = doc.tables.at(expected.table).text(expected.row, expected.column);
        QVERIFY2(text == expected.text, qPrintable(where + ": " + text));
    }
}

// Clears portrait before writing. The table's paragraph style is looked up by its id. 16 and 24
// half-points are 8 pt and 12 pt.
void TestTemplateExport::documentFormats() {
    WeekSchool school;
    school.session.settings.portrait = false;
    const ReadDocx doc = school.document();
    QVERIFY(doc.landscape);
    QCOMPARE(doc.leftMargin, 400);
    const DocxTable &table = doc.tables.first();
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        QCOMPARE(table.borders.value(QLatin1String(side)), QStringLiteral("single"));
    const DocxStyle style = doc.styles.value(table.paragraphStyle);
    QCOMPARE(style.font, QStringLiteral("Times New Roman"));
    QCOMPARE(style.halfPoints, 16);
    QCOMPARE(style.justification, QStringLiteral("center"));
    QCOMPARE(style.line, QStringLiteral("240"));
    QVERIFY(table.at(1, 1)->bold); // "День"
    QVERIFY(table.at(1, 3)->bold); // a class
    const DocxCell *day = table.at(2, 1);
    QVERIFY(day->bold);
    QCOMPARE(day->halfPoints, 24);
    QVERIFY(table.at(2, 2)->bold);  // a lesson number
    QVERIFY(!table.at(2, 3)->bold); // a lesson
}

void TestTemplateExport::rooms_data() {
    QTest::addColumn<bool>("rooms");
    QTest::newRow("rooms left out") << false;
    QTest::newRow("выгружать в сетку") << true;
}

// With the rooms, each lesson is followed by a line break and its room, an empty room too.
void TestTemplateExport::rooms() {
    // Setka[1].SetkaMasKab[2][1] is cleared; in the expected texts it backs Monday's lesson 2 of
    // the first class, shown in (3, 3). The lesson in (2, 3) keeps room "11".
    QFETCH(bool, rooms);
    WeekSchool school;
    school.session.settings.roomsToTemplateExport = rooms;
    school.session.Setka[1].SetkaMasKab[2][1].clear();
    // With rooms on, the room follows "\r\n" even when the room is empty; with rooms off, neither
    // the break nor the room is written.
    const QString withRoom = L(1, 1, 1) + (rooms ? QStringLiteral("\r\n11") : QString());
    const QString emptyRoom = L(1, 2, 1) + (rooms ? QStringLiteral("\r\n") : QString());
    const ReadSheet sheet = school.sheet();
    QCOMPARE(sheet.cell(2, 3).text, withRoom);
    QCOMPARE(sheet.cell(3, 3).text, emptyRoom);
    const ReadDocx doc = school.document();
    QCOMPARE(doc.tables.first().text(2, 3), withRoom);
    QCOMPARE(doc.tables.first().text(3, 3), emptyRoom);
}

void TestTemplateExport::oneTableIsThePlainTable() {
    WeekSchool plain;
    // Both schools set the third layout flag. The two-table request is then expected to give the
    // same cells and merges as one table, and a single document table.
    plain.layout(true, false, true, 2, 2);
    WeekSchool oneTable;
    oneTable.layout(true, true, true, 2, 2);
    const ReadSheet plainSheet = plain.sheet();
    const ReadSheet oneSheet = oneTable.sheet();
    QCOMPARE(oneSheet.cells, plainSheet.cells);
    QCOMPARE(oneSheet.merges, plainSheet.merges);
    const ReadDocx plainDoc = plain.document();
    const ReadDocx oneDoc = oneTable.document();
    QCOMPARE(oneDoc.tables.size(), 1);
    QCOMPARE(oneDoc.tables.first().rows, plainDoc.tables.first().rows);
}

// In the column layout a first table longer than the row layout's offset pushes the second
// table down: it starts four empty rows below.
void TestTemplateExport::secondTableBelowALongFirstTable() {
    // Classes 1..3 get lesson 1 on Monday and Wednesday, and class 4 gets lesson 3 on Monday. With
    // 3 and 2 passed to layout, the first table holds three classes and ends at row 7. So the
    // second table starts at row 12, not 11 as in the two-table data above. Shifted by 2, 6б's
    // lesson 3 shows in column 3.
    ExportSchool school(4, 6);
    for (int c = 1; c <= 3; ++c) {
        school.fillTemplate(1, 1, c);
        school.fillTemplate(3, 1, c);
    }
    school.fillTemplate(1, 3, 4);
    school.layout(false, true, false, 3, 2);
    // Writes to the school's own path instead of templateDocumentPath.
    const QString path = school.path(QStringLiteral("Сетка.xlsx"));
    QString error;
    QVERIFY(writeTemplateDocument(school.session, DocumentKind::Spreadsheet, path, &error));
    const ReadSheet sheet = readXlsx(path);
    QCOMPARE(sheet.merges, (QList{range(2, 1, 4, 1), range(5, 1, 7, 1)}));
    QVERIFY(sheet.bordered(range(1, 1, 7, 3)));
    for (int r = 8; r <= 11; ++r)
        QVERIFY(!sheet.cell(r, 1).present);
    QVERIFY(sheet.bordered(range(12, 1, 13, 3)));
    QCOMPARE(sheet.cell(12, 2).text, QStringLiteral("№"));
    QCOMPARE(sheet.cell(13, 1).text, QStringLiteral("Понедельник"));
    QCOMPARE(sheet.cell(13, 2).text, QStringLiteral("6б"));
    QCOMPARE(sheet.cell(13, 3).text, L(1, 3, 4));
}

QTEST_GUILESS_MAIN(TestTemplateExport)
#include "tst_templateexport.moc"
