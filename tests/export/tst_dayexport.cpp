/*
 * Checks the day export. writeDayDocument lays one day's grid out as an Excel workbook or a Word
 * document, with classes across (row layout) or down (column layout), and with the second shift
 * beside the first in one table or in a second table. cbox12 and cbox22 give the lesson lines of
 * the first and second shift, and the tests read each file back with readXlsx or readDocx.
 * img_SB2Click and img_SB12Click are the button handlers that ask, signal busy and write.
 * replaceFile writes through a temporary file, so a failed writer leaves the old document and no
 * new folders.
 */
#include "export/DocumentExport.h"
#include "export/ExportSchool.h"
#include "export/FileReplace.h"
#include "export/SheetLayout.h"
#include "export/XlsxWriter.h"
#include "support/OfficeFiles.h"
#include "support/ScriptedPrompts.h"

#include <QDirIterator>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// An expected text at a sheet row and column, both counted from 1.
struct SheetText {
    int row;
    int column;
    QString text;
};

// An expected text in a Word table, with the table counted from 0 and the row and column from 1.
struct DocText {
    int table;
    int row;
    int column;
    QString text;
};

// The number of grid columns a Word cell spans, addressed as in DocText.
struct DocSpan {
    int table;
    int row;
    int column;
    int span;
};

using Size = QPair<int, int>; // rows, columns

// The title the export gives the tested Wednesday.
const QString Title = QStringLiteral("Среда 3 сентября 2025 года");
// The grid note as read back, with its line break turned into a carriage return and line feed.
const QString Memo = QStringLiteral("Звонок\r\nпосле 3 урока");
// A cell with neither lesson nor room still reads as the line break between the two.
const QString Empty = QStringLiteral("\r\n");
const QDate Wednesday(2025, 9, 3);

// The expected text of grid cell (row, column) once it is filled.
QString C(int row, int column) {
    return ExportSchool::cellText(row, column);
}

ReadRange range(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    return {firstRow, firstColumn, lastRow, lastColumn};
}

// Five classes, eight lessons; the first two classes learn in lessons 1..5, the other three in
// the second shift, in grid rows 4..7 (vt_sm_x = 2, vt_sm_y = 3).
struct ShiftSchool : ExportSchool {
    ShiftSchool()
        : ExportSchool(5, 8) {
        fill(1, 5, 1, 2);
        fill(4, 7, 3, 5);
        // The note is set with a bare '\n'; the Word document must give it back as Memo.
        session.grid.note = QStringLiteral("Звонок\nпосле 3 урока");
    }

    // Sets the layout, with vt_x first-shift classes and vt_y skipped grid rows, and the lesson
    // lines of the first and second shift.
    void setUp(bool rowLayout, bool secondShift, bool oneTable, int vt_x, int vt_y, int cbox12,
               int cbox22) {
        layout(rowLayout, secondShift, oneTable, vt_x, vt_y);
        session.cbox12 = cbox12;
        session.cbox22 = cbox22;
    }

    // Writes the workbook where the day's document goes and reads it back; a failed write only
    // warns here, and the read result's ok and error tell the test.
    ReadSheet sheet() {
        const QString path = dayDocumentPath(session.adr, Wednesday, DocumentKind::Spreadsheet);
        QString error;
        if (!writeDayDocument(session, Wednesday, DocumentKind::Spreadsheet, path, &error))
            qWarning("%s", qPrintable(error));
        return readXlsx(path);
    }

    ReadDocx document() {
        const QString path = dayDocumentPath(session.adr, Wednesday, DocumentKind::Text);
        QString error;
        if (!writeDayDocument(session, Wednesday, DocumentKind::Text, path, &error))
            qWarning("%s", qPrintable(error));
        return readDocx(path);
    }
};

// Every file under the folder with its content.
QMap<QString, QByteArray> folderContent(const QString &folder) {
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Unreadable files are recorded as "?" so that they still take part in comparisons.
        content.insert(QDir(folder).relativeFilePath(file.fileName()),
                       file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return content;
}

// Makes the parent folders, then writes; true only when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// These list types serve as data columns, so QTest needs them as meta types.
Q_DECLARE_METATYPE(QList<ReadRange>)
Q_DECLARE_METATYPE(QList<SheetText>)
Q_DECLARE_METATYPE(QList<DocText>)
Q_DECLARE_METATYPE(QList<DocSpan>)
Q_DECLARE_METATYPE(QList<Size>)

class TestDayExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sheetTables_data();
    void sheetTables();
    void sheetFormats();
    void documentTables_data();
    void documentTables();
    void documentFormats_data();
    void documentFormats();
    void wideDayFitsThePage();
    void noLessonLines();
    void secondShiftWithoutItsColumnsOrRows_data();
    void secondShiftWithoutItsColumnsOrRows();
    void secondTableBelowALongFirstTable();
    void buttons_data();
    void buttons();
    void declinedQuestionTouchesNothing();
    void failedWriteKeepsTheOldDocument_data();
    void failedWriteKeepsTheOldDocument();
    void writerFailingHalfwayKeepsTheOldDocument();
    void failedWriteLeavesNoNewFolder();
};

void TestDayExport::sheetTables_data() {
    QTest::addColumn<bool>("rowLayout");
    QTest::addColumn<bool>("secondShift");
    QTest::addColumn<bool>("oneTable");
    QTest::addColumn<int>("cbox12");
    QTest::addColumn<QList<ReadRange>>("merges");
    QTest::addColumn<QList<ReadRange>>("borders");
    QTest::addColumn<QList<int>>("tallRows");
    QTest::addColumn<QList<int>>("emptyRows");
    QTest::addColumn<QList<SheetText>>("texts");
    QTest::addColumn<Size>("extent");

    // Row layout with one shift and seven lesson lines: the title is in row 1, № and five classes
    // in row 2, and lessons 1..7 in rows 3..9, six columns in all. An empty cell, such as lesson 3
    // of 6а, reads as Empty.
    QTest::newRow("row layout") << true << false << false << 7 << QList{range(1, 1, 1, 6)}
                                << QList{range(1, 1, 9, 6)} << QList<int>() << QList<int>()
                                << QList<SheetText>{{1, 1, Title},   {2, 1, "№"},
                                                    {2, 2, "5а"},    {2, 6, "7а"},
                                                    {3, 1, "1"},     {9, 1, "7"},
                                                    {3, 2, C(1, 1)}, {5, 4, Empty},
                                                    {7, 4, C(5, 3)}, {9, 2, Empty},
                                                    {9, 6, C(7, 5)}}
                                << Size(9, 6);
    // In one table the second shift's classes follow the first's behind their own № column, and
    // lesson n shows grid row n + vt_y. So lesson 1 of 6а is C(4, 3), and lesson 5 is the empty
    // grid row 8. There are five lesson rows, as cbox12 gives, though cbox22 is 4.
    QTest::newRow("row layout, one table")
        << true << true << true << 5 << QList{range(1, 1, 1, 7)} << QList{range(1, 1, 7, 7)}
        << QList<int>() << QList<int>()
        << QList<SheetText>{{2, 1, "№"},     {2, 2, "5а"},    {2, 3, "5б"},    {2, 4, "№"},
                            {2, 5, "6а"},    {2, 7, "7а"},    {3, 4, "1"},     {7, 4, "5"},
                            {3, 2, C(1, 1)}, {3, 5, C(4, 3)}, {6, 7, C(7, 5)}, {7, 5, Empty},
                            {7, 2, C(5, 1)}}
        << Size(7, 7);
    // Two tables: the first has title, header and five lessons in rows 1..7, and rows 8..10 stay
    // empty. The second starts at row 11 with the four lessons cbox22 gives.
    QTest::newRow("row layout, two tables")
        << true << true << false << 5 << QList{range(1, 1, 1, 3), range(11, 1, 11, 4)}
        << QList{range(1, 1, 7, 3), range(11, 1, 16, 4)} << QList<int>() << QList{8, 9, 10}
        << QList<SheetText>{{1, 1, Title}, {2, 3, "5б"},     {7, 3, C(5, 2)}, {11, 1, Title},
                            {12, 1, "№"},  {12, 2, "6а"},    {12, 4, "7а"},   {13, 1, "1"},
                            {16, 1, "4"},  {13, 2, C(4, 3)}, {16, 4, C(7, 5)}}
        << Size(16, 4);
    // Column layout: the title spans columns 2..8 of row 1, row 2 numbers the lessons, and each
    // class takes a row from row 3 on.
    QTest::newRow("column layout")
        << false << false << false << 7 << QList{range(1, 2, 1, 8)} << QList{range(1, 1, 7, 8)}
        << QList<int>() << QList<int>()
        << QList<SheetText>{{1, 2, Title},   {2, 1, "№"},     {2, 2, "1"},
                            {2, 8, "7"},     {3, 1, "5а"},    {7, 1, "7а"},
                            {3, 2, C(1, 1)}, {7, 8, C(7, 5)}, {3, 8, Empty}}
        << Size(7, 8);
    // One table in the column layout: each shift has a two-line title naming the shift, 30 points
    // high, in rows 1 and 5. The second shift's classes follow in rows 6..8 with no second number
    // row.
    QTest::newRow("column layout, one table")
        << false << true << true << 5 << QList{range(1, 2, 1, 6), range(5, 2, 5, 6)}
        << QList{range(1, 1, 8, 6)} << QList{1, 5} << QList<int>()
        << QList<SheetText>{{1, 2, Title + "\r\nПервая смена"},
                            {5, 2, Title + "\r\nВторая смена"},
                            {2, 6, "5"},
                            {3, 1, "5а"},
                            {4, 1, "5б"},
                            {6, 1, "6а"},
                            {8, 1, "7а"},
                            {6, 2, C(4, 3)},
                            {8, 5, C(7, 5)},
                            {8, 6, Empty},
                            {4, 6, C(5, 2)}}
        << Size(8, 6);
    // Two tables in the column layout: the first ends at row 4, yet the second still starts at row
    // 11 after six empty rows, and it has four lesson columns.
    QTest::newRow("column layout, two tables")
        << false << true << false << 5 << QList{range(1, 2, 1, 6), range(11, 2, 11, 5)}
        << QList{range(1, 1, 4, 6), range(11, 1, 15, 5)} << QList<int>() << QList{5, 6, 7, 8, 9, 10}
        << QList<SheetText>{{1, 2, Title},  {3, 1, "5а"},     {4, 1, "5б"},    {4, 6, C(5, 2)},
                            {11, 2, Title}, {12, 1, "№"},     {12, 5, "4"},    {13, 1, "6а"},
                            {15, 1, "7а"},  {13, 2, C(4, 3)}, {15, 5, C(7, 5)}}
        << Size(15, 6);
}

void TestDayExport::sheetTables() {
    QFETCH(bool, rowLayout);
    QFETCH(bool, secondShift);
    QFETCH(bool, oneTable);
    QFETCH(int, cbox12);
    QFETCH(QList<ReadRange>, merges);
    QFETCH(QList<ReadRange>, borders);
    QFETCH(QList<int>, tallRows);
    QFETCH(QList<int>, emptyRows);
    QFETCH(QList<SheetText>, texts);
    QFETCH(Size, extent);

    ShiftSchool school;
    // Every data row uses vt_x 2, vt_y 3 and four second-shift lesson lines.
    school.setUp(rowLayout, secondShift, oneTable, 2, 3, cbox12, 4);
    const ReadSheet sheet = school.sheet();
    QVERIFY2(sheet.ok, qPrintable(sheet.error));
    // The sheet is named with the weekday and the date.
    QCOMPARE(sheet.name, QStringLiteral("Среда 03.09.2025"));
    // The merges must match exactly and in order; the borders need only cover each listed range.
    QCOMPARE(sheet.merges, merges);
    for (const ReadRange &bordered : borders)
        QVERIFY(sheet.bordered(bordered));
    QCOMPARE(Size(sheet.lastRow(), sheet.lastColumn()), extent);
    // Two lines of text make a row twice the default height; the titles of the shifts have
    // two lines and are 30 points high.
    for (int r = 1; r <= extent.first; ++r) {
        bool twoLines = false;
        for (int c = 1; c <= extent.second; ++c)
            twoLines = twoLines || sheet.cell(r, c).text.contains(QLatin1Char('\n'));
        // A row with no two-line cell must read 0.0, as a row with no height entry does.
        QCOMPARE(sheet.rowHeights.value(r), twoLines ? 30.0 : 0.0);
    }
    for (const int row : tallRows)
        QCOMPARE(sheet.rowHeights.value(row), 30.0);
    for (const int row : emptyRows) {
        for (int c = 1; c <= extent.second; ++c)
            QVERIFY(!sheet.cell(row, c).present);
    }
    for (const SheetText &expected : texts) {
        const QString where = QStringLiteral("(%1, %2)").arg(expected.row).arg(expected.column);
        QVERIFY2(sheet.cell(expected.row, expected.column).text == expected.text,
                 qPrintable(where + ": " + sheet.cell(expected.row, expected.column).text));
    }
}

void TestDayExport::sheetFormats() {
    ShiftSchool school;
    school.setUp(true, false, false, 2, 3, 7, 4);
    const ReadSheet sheet = school.sheet();
    QVERIFY2(sheet.ok, qPrintable(sheet.error));

    const SheetCell title = sheet.cell(1, 1);
    QVERIFY(title.bold && title.thinBorder);
    QCOMPARE(title.horizontal, QStringLiteral("center"));
    const SheetCell numero = sheet.cell(2, 1);
    QVERIFY(numero.bold && numero.thinBorder);
    QCOMPARE(numero.horizontal, QStringLiteral("center"));
    QVERIFY(sheet.cell(2, 3).bold);
    // Row 4 is lesson 2, stored as a bold number.
    const SheetCell number = sheet.cell(4, 1);
    QVERIFY(number.number && number.bold);
    QCOMPARE(number.text, QStringLiteral("2"));
    const SheetCell lesson = sheet.cell(3, 2);
    QVERIFY(!lesson.bold && !lesson.number && lesson.thinBorder);
    QVERIFY(lesson.wrap);
    QCOMPARE(lesson.horizontal, QStringLiteral("center"));
    QCOMPARE(lesson.rotation, 0);

    // Printed one page wide in landscape.
    QCOMPARE(sheet.orientation, QStringLiteral("landscape"));
    QVERIFY(sheet.fitToPage);
    QCOMPARE(sheet.fitToWidth, 1);
    QCOMPARE(sheet.fitToHeight, 0);
    // The print area covers the 9 by 6 extent of the row layout with seven lessons.
    QVERIFY(sheet.printArea.endsWith(QStringLiteral("$A$1:$F$9")));
}

void TestDayExport::documentTables_data() {
    QTest::addColumn<bool>("rowLayout");
    QTest::addColumn<bool>("secondShift");
    QTest::addColumn<bool>("oneTable");
    QTest::addColumn<int>("cbox12");
    QTest::addColumn<QList<Size>>("sizes");
    QTest::addColumn<QList<DocSpan>>("spans");
    QTest::addColumn<QList<DocText>>("texts");

    // The Word table has one row more than the sheet: the memo, which spans all columns as the
    // title does.
    QTest::newRow("row layout") << true << false << false << 7 << QList{Size(10, 6)}
                                << QList<DocSpan>{{0, 1, 1, 6}, {0, 10, 1, 6}}
                                << QList<DocText>{
                                       {0, 1, 1, Title}, {0, 2, 1, "№"},     {0, 2, 2, "5а"},
                                       {0, 3, 1, "1"},   {0, 9, 1, "7"},     {0, 3, 2, C(1, 1)},
                                       {0, 5, 4, Empty}, {0, 9, 6, C(7, 5)}, {0, 10, 1, Memo}};
    // As in the sheet, the second shift sits behind its own № column, in column 4.
    QTest::newRow("row layout, one table")
        << true << true << true << 5 << QList{Size(8, 7)}
        << QList<DocSpan>{{0, 1, 1, 7}, {0, 8, 1, 7}}
        << QList<DocText>{{0, 2, 4, "№"},     {0, 3, 4, "1"},     {0, 7, 4, "5"},
                          {0, 2, 5, "6а"},    {0, 3, 5, C(4, 3)}, {0, 7, 5, Empty},
                          {0, 7, 2, C(5, 1)}, {0, 8, 1, Memo}};
    // Each of the two tables ends with its own memo row.
    QTest::newRow("row layout, two tables")
        << true << true << false << 5 << QList{Size(8, 3), Size(7, 4)}
        << QList<DocSpan>{{0, 1, 1, 3}, {0, 8, 1, 3}, {1, 1, 1, 4}, {1, 7, 1, 4}}
        << QList<DocText>{{0, 2, 3, "5б"}, {0, 8, 1, Memo},    {1, 1, 1, Title},
                          {1, 2, 1, "№"},  {1, 2, 2, "6а"},    {1, 3, 2, C(4, 3)},
                          {1, 6, 1, "4"},  {1, 6, 4, C(7, 5)}, {1, 7, 1, Memo}};
    QTest::newRow("column layout")
        << false << false << false << 7 << QList{Size(8, 8)}
        << QList<DocSpan>{{0, 1, 1, 8}, {0, 8, 1, 8}}
        << QList<DocText>{{0, 1, 1, Title},   {0, 2, 1, "№"},   {0, 2, 2, "1"},
                          {0, 2, 8, "7"},     {0, 3, 1, "5а"},  {0, 3, 2, C(1, 1)},
                          {0, 7, 8, C(7, 5)}, {0, 3, 8, Empty}, {0, 8, 1, Memo}};
    // The single column-layout table has nine rows: both shift titles span the width in rows 1 and
    // 5, and the memo closes it.
    QTest::newRow("column layout, one table")
        << false << true << true << 5 << QList{Size(9, 6)}
        << QList<DocSpan>{{0, 1, 1, 6}, {0, 5, 1, 6}, {0, 9, 1, 6}}
        << QList<DocText>{{0, 1, 1, Title + "\r\nПервая смена"},
                          {0, 5, 1, Title + "\r\nВторая смена"},
                          {0, 4, 1, "5б"},
                          {0, 6, 1, "6а"},
                          {0, 6, 2, C(4, 3)},
                          {0, 8, 6, Empty},
                          {0, 9, 1, Memo}};
    // Here the first table has five rows (title, header, two classes, memo) and the second six.
    QTest::newRow("column layout, two tables")
        << false << true << false << 5 << QList{Size(5, 6), Size(6, 5)}
        << QList<DocSpan>{{0, 1, 1, 6}, {0, 5, 1, 6}, {1, 1, 1, 5}, {1, 6, 1, 5}}
        << QList<DocText>{{0, 1, 1, Title},   {0, 4, 1, "5б"},    {0, 5, 1, Memo},
                          {1, 1, 1, Title},   {1, 2, 5, "4"},     {1, 3, 1, "6а"},
                          {1, 3, 2, C(4, 3)}, {1, 5, 5, C(7, 5)}, {1, 6, 1, Memo}};
}

void TestDayExport::documentTables() {
    QFETCH(bool, rowLayout);
    QFETCH(bool, secondShift);
    QFETCH(bool, oneTable);
    QFETCH(int, cbox12);
    QFETCH(QList<Size>, sizes);
    QFETCH(QList<DocSpan>, spans);
    QFETCH(QList<DocText>, texts);

    ShiftSchool school;
    school.setUp(rowLayout, secondShift, oneTable, 2, 3, cbox12, 4);
    const ReadDocx doc = school.document();
    QVERIFY2(doc.ok, qPrintable(doc.error));
    QList<Size> written;
    for (const DocxTable &table : doc.tables) {
        // Sizes are rows by columns of each table, in document order.
        written << Size(table.rowCount(), table.columnCount());
        // Every row covers the whole grid.
        for (const QList<DocxCell> &row : table.rows) {
            int covered = 0;
            for (const DocxCell &cell : row)
                covered += cell.span;
            QCOMPARE(covered, table.columnCount());
        }
    }
    QCOMPARE(written, sizes);
    // The tables are parted by two empty paragraphs; the document ends with one.
    const QStringList body =
        sizes.size() == 2 ? QStringList{"tbl", "p", "p", "tbl", "p"} : QStringList{"tbl", "p"};
    QCOMPARE(doc.body, body);
    for (const DocSpan &span : spans) {
        const DocxCell *cell = doc.tables.at(span.table).at(span.row, span.column);
        QVERIFY(cell);
        QCOMPARE(cell->span, span.span);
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

void TestDayExport::documentFormats_data() {
    QTest::addColumn<bool>("portrait");
    QTest::newRow("Книжная") << true;
    QTest::newRow("Альбомная") << false;
}

void TestDayExport::documentFormats() {
    QFETCH(bool, portrait);
    ShiftSchool school;
    school.setUp(true, false, false, 2, 3, 7, 4);
    school.session.settings.portrait = portrait;
    const ReadDocx doc = school.document();
    QVERIFY2(doc.ok, qPrintable(doc.error));

    QCOMPARE(doc.landscape, !portrait);
    // Page sizes are in twentieths of a point, A4 either way round.
    QCOMPARE(doc.pageWidth, portrait ? 11906 : 16838);
    QCOMPARE(doc.pageHeight, portrait ? 16838 : 11906);
    QCOMPARE(doc.leftMargin, 400); // 20 pt
    QCOMPARE(doc.rightMargin, 400);

    const DocxTable &table = doc.tables.first();
    // Every outer and inner border of the table is a single line.
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        QCOMPARE(table.borders.value(QLatin1String(side)), QStringLiteral("single"));
    const DocxStyle style = doc.styles.value(table.paragraphStyle);
    QCOMPARE(style.font, QStringLiteral("Times New Roman"));
    // The size is in half-points, so the body text is 11 points, centred, with single line spacing
    // (240).
    QCOMPARE(style.halfPoints, 22);
    QCOMPARE(style.justification, QStringLiteral("center"));
    QCOMPARE(style.line, QStringLiteral("240"));

    const DocxCell *title = table.at(1, 1);
    QVERIFY(title->bold);
    // The title is 14 points; a lesson has no size of its own (0).
    QCOMPARE(title->halfPoints, 28);
    QVERIFY(table.at(2, 1)->bold);  // "№"
    QVERIFY(table.at(2, 2)->bold);  // a class
    QVERIFY(table.at(3, 1)->bold);  // a lesson number
    QVERIFY(!table.at(3, 2)->bold); // a lesson
    QCOMPARE(table.at(3, 2)->halfPoints, 0);
    QVERIFY(!table.at(10, 1)->bold); // the memo
}

void TestDayExport::wideDayFitsThePage() {
    // Forty classes with every lesson filled: the Word grid widths must still add up to no more
    // than the text width, and the sheet is fitted to one page wide.
    ExportSchool school(40, 8);
    school.fill(1, 8, 1, 40);
    school.session.cbox12 = 8;
    school.session.settings.portrait = false;
    // Both files are written straight into the workspace folder, not through the buttons.
    const QString docx = school.path(QStringLiteral("wide.docx"));
    const QString xlsx = school.path(QStringLiteral("wide.xlsx"));
    QString error;
    QVERIFY(writeDayDocument(school.session, Wednesday, DocumentKind::Text, docx, &error));
    QVERIFY(writeDayDocument(school.session, Wednesday, DocumentKind::Spreadsheet, xlsx, &error));

    const ReadDocx doc = readDocx(docx);
    QVERIFY(doc.ok);
    const DocxTable &table = doc.tables.first();
    QCOMPARE(table.columnCount(), 41);
    int width = 0;
    for (const int column : table.gridWidths)
        width += column;
    QVERIFY(width <= doc.pageWidth - doc.leftMargin - doc.rightMargin);

    const ReadSheet sheet = readXlsx(xlsx);
    QCOMPARE(sheet.lastColumn(), 41);
    QCOMPARE(sheet.orientation, QStringLiteral("landscape"));
    QCOMPARE(sheet.fitToWidth, 1);
    QCOMPARE(sheet.fitToHeight, 0);
}

void TestDayExport::noLessonLines() {
    ShiftSchool school;
    // With no lesson lines in either shift and no note, the sheet holds only the merged title and
    // the class row.
    school.setUp(true, false, false, 2, 3, 0, 0);
    school.session.grid.note.clear();
    const ReadSheet sheet = school.sheet();
    QCOMPARE(sheet.merges, QList{range(1, 1, 1, 6)});
    // The border reaches row 2, and nothing is written below it.
    QVERIFY(sheet.bordered(range(1, 1, 2, 6)));
    QCOMPARE(sheet.lastRow(), 2);

    // Title, class names and the empty memo row, which stays merged.
    const ReadDocx doc = school.document();
    const DocxTable &table = doc.tables.first();
    QCOMPARE(table.rowCount(), 3);
    // The memo row is one cell spanning all six columns.
    QCOMPARE(table.rows.at(2).size(), 1);
    QCOMPARE(table.at(3, 1)->span, 6);
    QCOMPARE(table.text(3, 1), QString());
}

void TestDayExport::secondShiftWithoutItsColumnsOrRows_data() {
    QTest::addColumn<bool>("rowLayout");
    QTest::addColumn<bool>("oneTable");
    QTest::addColumn<int>("vt_x");
    QTest::addColumn<int>("vt_y");
    QTest::newRow("no first-shift columns, one table") << true << true << 0 << 3;
    QTest::newRow("no first-shift columns, two tables") << false << false << 0 << 3;
    QTest::newRow("no skipped rows, two tables") << true << false << 2 << 0;
    QTest::newRow("no skipped rows, column layout") << false << true << 2 << 0;
}

// "Вторая смена" ticked while vt_sm_x or vt_sm_y is 0 gives the plain table.
void TestDayExport::secondShiftWithoutItsColumnsOrRows() {
    QFETCH(bool, rowLayout);
    QFETCH(bool, oneTable);
    QFETCH(int, vt_x);
    QFETCH(int, vt_y);
    ShiftSchool plain;
    plain.setUp(rowLayout, false, oneTable, vt_x, vt_y, 7, 4);
    ShiftSchool ticked;
    ticked.setUp(rowLayout, true, oneTable, vt_x, vt_y, 7, 4);

    const ReadSheet plainSheet = plain.sheet();
    const ReadSheet tickedSheet = ticked.sheet();
    QVERIFY(plainSheet.ok && tickedSheet.ok);
    // The ticked export must match the plain one cell for cell, merge for merge and in row
    // heights.
    QCOMPARE(tickedSheet.cells, plainSheet.cells);
    QCOMPARE(tickedSheet.merges, plainSheet.merges);
    QCOMPARE(tickedSheet.rowHeights, plainSheet.rowHeights);

    const ReadDocx plainDoc = plain.document();
    const ReadDocx tickedDoc = ticked.document();
    // Even with two tables chosen, only one table is written.
    QCOMPARE(tickedDoc.tables.size(), 1);
    QCOMPARE(tickedDoc.tables.first().rows, plainDoc.tables.first().rows);
}

// In the column layout a first table longer than the row layout's offset pushes the second
// table down: it starts three empty rows below.
void TestDayExport::secondTableBelowALongFirstTable() {
    ExportSchool school(5, 8);
    school.fill(1, 2, 1, 4);
    school.fill(4, 5, 5, 5);
    // Column layout, two shifts, four first-shift classes: the first table runs to 6б in row 6 and
    // rows 7..9 stay empty. The second table, for 7а alone with two lessons, starts at row 10.
    school.layout(false, true, false, 4, 3);
    school.session.cbox12 = 2;
    school.session.cbox22 = 2;
    const QString path = school.path(QStringLiteral("day.xlsx"));
    QString error;
    QVERIFY(writeDayDocument(school.session, Wednesday, DocumentKind::Spreadsheet, path, &error));
    const ReadSheet sheet = readXlsx(path);
    QCOMPARE(sheet.merges, (QList{range(1, 2, 1, 3), range(10, 2, 10, 3)}));
    QVERIFY(sheet.bordered(range(1, 1, 6, 3)));
    QVERIFY(sheet.bordered(range(10, 1, 12, 3)));
    QCOMPARE(sheet.cell(6, 1).text, QStringLiteral("6б"));
    for (int r = 7; r <= 9; ++r)
        QVERIFY(!sheet.cell(r, 1).present);
    QCOMPARE(sheet.cell(10, 2).text, Title);
    QCOMPARE(sheet.cell(11, 3).text, QStringLiteral("2"));
    QCOMPARE(sheet.cell(12, 1).text, QStringLiteral("7а"));
    QCOMPARE(sheet.cell(12, 2).text, C(4, 5));
}

void TestDayExport::buttons_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("spreadsheet");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("file");
    // On the timetable tab each button asks first and writes the day's file under raspisanie,
    // named by the date.
    QTest::newRow("timetable, Excel")
        << int(Mode::Timetable) << true
        << QStringLiteral("Сохранить расписание на среду в файл Excel?\r\nРанее сохраненный файл "
                          "будет удален.")
        << QStringLiteral("raspisanie/03.09.2025.xlsx");
    QTest::newRow("timetable, Word")
        << int(Mode::Timetable) << false
        << QStringLiteral(
               "Сохранить расписание на среду в файл Word?\r\nРанее сохраненный файл будет удален.")
        << QStringLiteral("raspisanie/03.09.2025.docx");
    // On the template tab neither button asks, and the file goes to setka.
    QTest::newRow("template, Excel")
        << int(Mode::Template) << true << QString() << QStringLiteral("setka/Сетка.xlsx");
    QTest::newRow("template, Word")
        << int(Mode::Template) << false << QString() << QStringLiteral("setka/Сетка.docx");
    // The load and settings tabs write nothing at all.
    QTest::newRow("load tab") << int(Mode::Load) << true << QString() << QString();
    QTest::newRow("settings tab") << int(Mode::Settings) << false << QString() << QString();
}

// The buttons ask on the timetable tab only, write the file between the two busy signals and
// replace an older file of the same name.
void TestDayExport::buttons() {
    QFETCH(int, mode);
    QFETCH(bool, spreadsheet);
    QFETCH(QString, question);
    QFETCH(QString, file);
    ShiftSchool school;
    school.setUp(true, false, false, 2, 3, 7, 4);
    school.session.mode = Mode(mode);
    school.fillTemplate(1, 1, 1);
    // An older file of the same name is put in the way, to show that it gets replaced.
    if (!file.isEmpty())
        QVERIFY(writeFile(school.path(file), "old"));
    ScriptedPrompts prompts;
    // A yes is ready for the question, if one is asked.
    prompts.answer({true});
    QStringList busy;
    // Records each busy signal so that their order, on then off, can be checked.
    const BusySignal signal = [&busy](bool on) { busy << (on ? "on" : "off"); };

    const QString written = spreadsheet ? img_SB2Click(school.session, prompts, signal)
                                        : img_SB12Click(school.session, prompts, signal);
    QCOMPARE(prompts.questions, question.isEmpty() ? QStringList() : QStringList{question});
    QVERIFY(prompts.messages.isEmpty());
    if (file.isEmpty()) {
        QVERIFY(written.isEmpty());
        QVERIFY(busy.isEmpty());
        QVERIFY(folderContent(school.dir.path()).isEmpty());
        return;
    }
    // The handler returns the full path of what it wrote, and an empty string when nothing was
    // written.
    QCOMPARE(written, school.path(file));
    QCOMPARE(busy, (QStringList{"on", "off"}));
    // The written file is a zip holding the sheet or document part, so the old three-byte file was
    // replaced.
    const QStringList parts = zipEntries(written);
    QVERIFY(parts.contains(spreadsheet ? "xl/worksheets/sheet1.xml" : "word/document.xml"));
    // Nothing but the document is left in its folder.
    QCOMPARE(QDir(QFileInfo(written).absolutePath())
                 .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(written).fileName()});
}

void TestDayExport::declinedQuestionTouchesNothing() {
    ShiftSchool school;
    school.setUp(true, false, false, 2, 3, 7, 4);
    QVERIFY(writeFile(school.path("raspisanie/03.09.2025.xlsx"), "old xlsx"));
    const QMap<QString, QByteArray> before = folderContent(school.dir.path());
    const QString note = school.session.grid.note;
    // Both buttons are refused on the same school, so the folder, note and grid checked below must
    // be untouched by either.
    for (const bool spreadsheet : {true, false}) {
        ScriptedPrompts prompts;
        prompts.answer({false});
        bool busy = false;
        // Any busy signal at all would show that work began after the no.
        const BusySignal signal = [&busy](bool) { busy = true; };
        const QString written = spreadsheet ? img_SB2Click(school.session, prompts, signal)
                                            : img_SB12Click(school.session, prompts, signal);
        QVERIFY(written.isEmpty());
        QVERIFY(!busy);
        QCOMPARE(prompts.questions.size(), 1);
        QVERIFY(prompts.messages.isEmpty());
    }
    // The old workbook is still there with its bytes.
    QCOMPARE(folderContent(school.dir.path()), before);
    QCOMPARE(school.session.grid.note, note);
    QCOMPARE(school.session.grid.cell(1, 1).lesson, ExportSchool::lessonAt(1, 1));
}

void TestDayExport::failedWriteKeepsTheOldDocument_data() {
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("spreadsheet");
    // The file's place taken by a folder, or the export folder's by a file.
    QTest::newRow("folder in the file's place, Excel")
        << QStringLiteral("raspisanie/03.09.2025.xlsx/x") << true;
    QTest::newRow("folder in the file's place, Word")
        << QStringLiteral("raspisanie/03.09.2025.docx/x") << false;
    // A plain file named raspisanie leaves no folder to write into.
    QTest::newRow("file in the folder's place") << QStringLiteral("raspisanie") << true;
}

void TestDayExport::failedWriteKeepsTheOldDocument() {
    QFETCH(QString, blocker);
    QFETCH(bool, spreadsheet);
    ShiftSchool school;
    school.setUp(true, false, false, 2, 3, 7, 4);
    // The blocker is made before the export, so the export cannot write its file.
    QVERIFY(writeFile(school.path(blocker), "in the way"));
    const QMap<QString, QByteArray> before = folderContent(school.dir.path());
    ScriptedPrompts prompts;
    prompts.answer({true});
    QStringList busy;
    const BusySignal signal = [&busy](bool on) { busy << (on ? "on" : "off"); };

    const QString written = spreadsheet ? img_SB2Click(school.session, prompts, signal)
                                        : img_SB12Click(school.session, prompts, signal);
    QVERIFY(written.isEmpty());
    // The busy signal is still switched off after the failure.
    QCOMPARE(busy, (QStringList{"on", "off"}));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().kind, MessageKind::Error);
    // The error message starts with a fixed line, followed by the file's path in native separators
    // and a line break, before any further text.
    const QString path = QDir::toNativeSeparators(
        dayDocumentPath(school.session.adr, Wednesday,
                        spreadsheet ? DocumentKind::Spreadsheet : DocumentKind::Text));
    QVERIFY2(prompts.lastMessage().startsWith(QStringLiteral("Не удалось сохранить файл\r\n") +
                                              path + QStringLiteral("\r\n")),
             qPrintable(prompts.lastMessage()));
    QCOMPARE(folderContent(school.dir.path()), before);
}

// A writer that fails after it has begun its file leaves the old document as it was and no
// temporary file behind; a writer that succeeds replaces it.
void TestDayExport::writerFailingHalfwayKeepsTheOldDocument() {
    ExportSchool school(1);
    // The file already exists with known bytes, so any change to it would show.
    const QString path = school.path(QStringLiteral("raspisanie/03.09.2025.xlsx"));
    QVERIFY(writeFile(path, "old document"));
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    QString error;
    // The writer leaves half a file at the temporary path and fails; replaceFile must return
    // false, pass on its reason and remove the half file.
    const bool halfway = replaceFile(
        path,
        [](const QString &temp, QString *reason) {
            writeFile(temp, "half a document");
            *reason = QStringLiteral("Диск заполнен");
            return false;
        },
        &error);
    QVERIFY(!halfway);
    QCOMPARE(error, QStringLiteral("Диск заполнен"));

    SheetLayout badName;
    // writeXlsx refuses this sheet name and names it in its error; the old document is again the
    // only file.
    badName.name = QStringLiteral("[лист]");
    QVERIFY(!replaceFile(
        path,
        [&badName](const QString &temp, QString *reason) {
            return writeXlsx(badName, temp, reason);
        },
        &error));
    QVERIFY(error.contains(badName.name));
    QCOMPARE(folderContent(school.dir.path()),
             (QMap<QString, QByteArray>{{"raspisanie/03.09.2025.xlsx", "old document"}}));

    SheetLayout good;
    good.name = QStringLiteral("Лист");
    good.cells.at(1, 1).text = QStringLiteral("новый");
    // A writer that succeeds replaces the content, while the file keeps the permissions it had
    // before.
    QVERIFY(replaceFile(
        path,
        [&good](const QString &temp, QString *reason) { return writeXlsx(good, temp, reason); },
        &error));
    QCOMPARE(readXlsx(path).cell(1, 1).text, QStringLiteral("новый"));
    QCOMPARE(QFile::permissions(path), permissions); // not those of a private temporary file
    QCOMPARE(folderContent(school.dir.path()).keys(), QStringList{"raspisanie/03.09.2025.xlsx"});
}

// The folders made for a file that could not be written are taken away again; those that were
// there stay.
void TestDayExport::failedWriteLeavesNoNewFolder() {
    ExportSchool school(1);
    // "empty" exists beforehand; a and b under it do not.
    QVERIFY(QDir(school.dir.path()).mkdir(QStringLiteral("empty")));
    const QString path = school.path(QStringLiteral("empty/a/b/отчет.xlsx"));
    QString error;
    QVERIFY(!replaceFile(
        path,
        [](const QString &temp, QString *reason) {
            writeFile(temp, "half a workbook");
            *reason = QStringLiteral("Диск заполнен");
            return false;
        },
        &error));
    QCOMPARE(error, QStringLiteral("Диск заполнен"));
    QVERIFY(QFileInfo(school.path(QStringLiteral("empty"))).isDir());
    // With a gone, every folder made on the way down was removed.
    QVERIFY(!QFileInfo::exists(school.path(QStringLiteral("empty/a"))));
}

QTEST_GUILESS_MAIN(TestDayExport)
#include "tst_dayexport.moc"
