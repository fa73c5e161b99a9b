/*
 * Tests of the clipboard output of the reports: the byte buffer with the HTML clipboard header
 * around a UTF-8 fragment, the HTML tables of the hours reports and of a teacher's week, and the
 * tab-separated text. Header holds the 81 bytes expected before the fragment with EndFragment left
 * open, and each case appends its six digits. Offsets in the header count bytes of UTF-8 text, not
 * characters.
 */
#include "reports/HoursTable.h"
#include "reports/HtmlClipboard.h"

#include <QTest>

using namespace kranvel;

class TestHtmlClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bufferAroundTheFragment_data();
    void bufferAroundTheFragment();
    void fragmentTooLongForTheHeader();
    void reportFragment();
    void emptyReportKeepsTitleAndHeader();
    void teacherWeekFragment();
    void markupCharactersAreWrittenAsEntities();
    void tabSeparatedText();
};

namespace {

// 13 + 14 + 12 + 22 + 12 bytes, plus six digits and \r\n, make 81, the StartFragment value.
const QByteArray Header = "Version:0.9\r\n"
                          "StartHTML:-1\r\n"
                          "EndHTML:-1\r\n"
                          "StartFragment:000081\r\n"
                          "EndFragment:";

const QString TableStart =
    QStringLiteral("<table border=\"1\" style=\"border-collapse: collapse;\">");

// count(lesson, column) adds one for the class at that 1-based column, so Алгебра counted twice in
// column 1 gives 2; sortRows puts the rows in name order.
HoursTable threeSubjects() {
    HoursTable table({"5А", "5Б"});
    table.count("Физика", 2);
    table.count("Алгебра", 1);
    table.count("Алгебра", 1);
    table.count("Химия", 1);
    table.count("Химия", 2);
    table.sortRows();
    return table;
}

} // namespace

void TestHtmlClipboard::bufferAroundTheFragment_data() {
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QByteArray>("endFragment");
    // EndFragment is 81 plus the fragment's bytes plus 2 for the closing \r\n: 81 + 1000 + 2 =
    // 1083.
    QTest::newRow("1000 bytes") << QString(1000, QLatin1Char('x')) << QByteArray("001083");
    // Six Cyrillic letters are twelve bytes in UTF-8.
    QTest::newRow("Cyrillic counted in bytes") << QStringLiteral("Физика") << QByteArray("000095");
    // An empty fragment still has the closing \r\n: 81 + 0 + 2 = 83.
    QTest::newRow("empty") << QString() << QByteArray("000083");
}

void TestHtmlClipboard::bufferAroundTheFragment() {
    QFETCH(QString, fragment);
    QFETCH(QByteArray, endFragment);
    const QByteArray utf8 = fragment.toUtf8();
    const QByteArray expected = Header + endFragment + "\r\n" + utf8 + "\r\n";
    QCOMPARE(FormatHTMLClipboardHeader(utf8), expected);
    // HtmlFragmentStart must equal the header length, 81, for the fragment to start exactly there.
    QCOMPARE(expected.mid(HtmlFragmentStart, utf8.size()), utf8);
    QCOMPARE(expected.mid(HtmlFragmentStart + utf8.size()), QByteArray("\r\n"));

    const QByteArray buffer = htmlClipboardBuffer(fragment);
    // htmlClipboardBuffer encodes the string as UTF-8, formats it the same way and adds a
    // terminating NUL byte.
    QCOMPARE(buffer, expected + QByteArray(1, '\0'));
    // EndFragment is the buffer length without the NUL, padded with zeros to six digits.
    QCOMPARE(QByteArray::number(buffer.size() - 1).rightJustified(6, '0'), endFragment);
    // The header part is pure ASCII.
    for (qsizetype k = 0; k < HtmlFragmentStart; ++k)
        QVERIFY(uchar(buffer.at(k)) < 0x80);
}

void TestHtmlClipboard::fragmentTooLongForTheHeader() {
    // 81 + n + 2 must fit in six digits.
    QCOMPARE(FormatHTMLClipboardHeader(QByteArray(999916, 'x')).size(), 999999);
    // One byte more needs seven digits, and an empty result comes back.
    QVERIFY(FormatHTMLClipboardHeader(QByteArray(999917, 'x')).isEmpty());
    QVERIFY(htmlClipboardBuffer(QString(999917, QLatin1Char('x'))).isEmpty());
}

void TestHtmlClipboard::reportFragment() {
    const HoursTable table = threeSubjects();
    // Zero counts are empty cells; the header row and the lesson names are bold.
    const QString rows = QStringLiteral("<tr><td><b>Предмет</b></td><td><b>5А</b></td>"
                                        "<td><b>5Б</b></td></tr>"
                                        "<tr><td><b>Алгебра</b></td><td>2</td><td></td></tr>"
                                        "<tr><td><b>Физика</b></td><td></td><td>1</td></tr>"
                                        "<tr><td><b>Химия</b></td><td>1</td><td>1</td></tr>"
                                        "</table>");
    // The dated title writes both ends of the range as dd.MM.yyyy.
    QCOMPARE(datedReportHtml(table, QDate(2025, 3, 1), QDate(2025, 3, 31)),
             QStringLiteral("<b>Выполнение программы в период с 01.03.2025 по 31.03.2025</b>"
                            "<br><br>") +
                 TableStart + rows);
    QCOMPARE(templateReportHtml(table),
             QStringLiteral("<b>Соответствие часов учебному плану</b><br><br>") + TableStart +
                 rows);
}

void TestHtmlClipboard::emptyReportKeepsTitleAndHeader() {
    // With no rows, only the header row is written before </table>.
    QCOMPARE(templateReportHtml(HoursTable({"5А"})),
             QStringLiteral("<b>Соответствие часов учебному плану</b><br><br>") + TableStart +
                 QStringLiteral("<tr><td><b>Предмет</b></td><td><b>5А</b></td></tr></table>"));
}

void TestHtmlClipboard::teacherWeekFragment() {
    const QStringList headers{"№",       "Понедельник", "Вторник", "Среда",
                              "Четверг", "Пятница",     "Суббота", "Воскресенье"};
    QList<QStringList> rows;
    for (int lesson = 1; lesson <= 6; ++lesson) {
        QStringList row{QString::number(lesson)};
        for (int day = 1; day <= 7; ++day)
            row << QString();
        rows << row;
    }
    // \r separates two lessons in one cell, and the HTML keeps it as it is.
    rows[0][2] = QStringLiteral("Физика ( 5А )\rФизика ( 6Б )");
    rows[5][7] = QStringLiteral("Химия ( 7В )");

    // The title is bold and the table starts inside that bold text; headers and lesson numbers are
    // bold cells.
    QString expected =
        QStringLiteral("<b>Учитель Иванов И.И.<br>") + TableStart + QStringLiteral("</b><br><tr>");
    for (const QString &header : headers)
        expected += QStringLiteral("<td><b>") + header + QStringLiteral("</b></td>");
    expected += QStringLiteral("</tr>");
    expected += QStringLiteral("<tr><td><b>1</b></td><td></td>"
                               "<td>Физика ( 5А )\rФизика ( 6Б )</td>"
                               "<td></td><td></td><td></td><td></td><td></td></tr>");
    for (int lesson = 2; lesson <= 5; ++lesson)
        expected += QStringLiteral("<tr><td><b>%1</b></td>").arg(lesson) +
                    QStringLiteral("<td></td>").repeated(7) + QStringLiteral("</tr>");
    // Row 6 has its only lesson in the last column, the seventh day.
    expected += QStringLiteral("<tr><td><b>6</b></td>") + QStringLiteral("<td></td>").repeated(6) +
                QStringLiteral("<td>Химия ( 7В )</td></tr></table>");
    QCOMPARE(teacherWeekHtml(QStringLiteral("Учитель Иванов И.И."), headers, rows), expected);
}

void TestHtmlClipboard::markupCharactersAreWrittenAsEntities() {
    HoursTable table({"5<а>"});
    table.count("Р&Д", 1);
    const QString html = templateReportHtml(table);
    // <, > and & in class and lesson names become entities.
    QVERIFY(html.contains(QStringLiteral("<td><b>5&lt;а&gt;</b></td>")));
    QVERIFY(html.contains(QStringLiteral("<td><b>Р&amp;Д</b></td><td>1</td>")));
    // The teacher title is escaped as well; with no headers and no rows, only the title is
    // checked.
    QVERIFY(teacherWeekHtml(QStringLiteral("Учитель <i>"), {}, {})
                .startsWith(QStringLiteral("<b>Учитель &lt;i&gt;<br>")));
}

void TestHtmlClipboard::tabSeparatedText() {
    // Cells are joined by tabs, and every row, the last one too, ends with \n.
    QCOMPARE(kranvel::tabSeparatedText(threeSubjects().texts()),
             QStringLiteral("Предмет\t5А\t5Б\nАлгебра\t2\t\nФизика\t\t1\nХимия\t1\t1\n"));
    // \r and \t inside a cell each become a single space, so a cell never splits a line or a
    // column of the text.
    QCOMPARE(kranvel::tabSeparatedText({{"1", "Физика ( 5А )\rФизика ( 6Б )", "a\tb"}}),
             QStringLiteral("1\tФизика ( 5А ) Физика ( 6Б )\ta b\n"));
}

QTEST_GUILESS_MAIN(TestHtmlClipboard)
#include "tst_htmlclipboard.moc"
