/*
 * Turns report tables into HTML fragments and tab-separated plain text for the clipboard, and
 * wraps an HTML fragment in the "HTML Format" header with its length patched in. The report
 * builders share rowHtml and tableBody, so every table has TableStart, a bold header row and rows
 * whose first cell is bold. htmlClipboardBuffer then encodes the result as UTF-8 and appends the
 * zero byte.
 */
#include "reports/HtmlClipboard.h"

#include "reports/HoursReport.h"
#include "reports/HoursTable.h"

namespace kranvel {

namespace {

// Each fragment opens its table with this tag, and tableBody adds the matching end tag.
const QString TableStart =
    QStringLiteral("<table border=\"1\" style=\"border-collapse: collapse;\">");

// Cell texts never hold markup from the program's own input; a file or a name from elsewhere
// could, so the few markup characters are written as entities.
QString cellText(const QString &text) {
    return text.toHtmlEscaped();
}

// "<tr>" and one cell per text, the first only bold (first) or all bold (header).
QString rowHtml(const QStringList &texts, bool header) {
    QString html = QStringLiteral("<tr>");
    for (int c = 0; c < texts.size(); ++c) {
        // Every header cell is bold; in body rows only column 0 is, which holds the lesson text in
        // the reports.
        const bool bold = header || c == 0;
        html +=
            bold ? QStringLiteral("<td><b>") + cellText(texts.at(c)) + QStringLiteral("</b></td>")
                 : QStringLiteral("<td>") + cellText(texts.at(c)) + QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr>");
}

// The header row, the rows and the table's end tag.
QString tableBody(const QStringList &headers, const QList<QStringList> &rows) {
    QString html = rowHtml(headers, true);
    for (const QStringList &row : rows)
        html += rowHtml(row, false);
    return html + QStringLiteral("</table>");
}

QString reportBody(const HoursTable &table) {
    QList<QStringList> rows;
    for (int r = 0; r < table.rows().size(); ++r)
        rows << table.rowTexts(r);
    return tableBody(table.headerTexts(), rows);
}

} // namespace

QByteArray FormatHTMLClipboardHeader(const QByteArray &HTMLText) {
    QByteArray buffer = QByteArrayLiteral("Version:0.9\r\n"
                                          "StartHTML:-1\r\n"
                                          "EndHTML:-1\r\n"
                                          "StartFragment:000081\r\n"
                                          "EndFragment:000000\r\n");
    // The last eight bytes are the six zeros after "EndFragment:" followed by CR LF, so this
    // points at the first zero.
    const qsizetype placeholder = buffer.size() - 8;
    buffer += HTMLText;
    buffer += "\r\n";
    // Six digits hold at most 999999, so a longer buffer gives an empty result rather than a
    // truncated length.
    if (buffer.size() > 999999)
        return QByteArray();
    // The total length replaces the zeros: a 10-byte fragment gives 81 + 10 + 2 = 93, written
    // "000093".
    buffer.replace(placeholder, 6, QByteArray::number(buffer.size()).rightJustified(6, '0'));
    return buffer;
}

QByteArray htmlClipboardBuffer(const QString &AStr) {
    QByteArray buffer = FormatHTMLClipboardHeader(AStr.toUtf8());
    // An empty buffer means the fragment was too long, and it stays empty, without the zero byte.
    if (!buffer.isEmpty())
        buffer.append('\0');
    return buffer;
}

QString datedReportHtml(const HoursTable &table, const QDate &from, const QDate &to) {
    return QStringLiteral("<b>") + datedReportTitle(from, to) + QStringLiteral("</b><br><br>") +
           TableStart + reportBody(table);
}

QString templateReportHtml(const HoursTable &table) {
    return QStringLiteral("<b>") + templateReportTitle() + QStringLiteral("</b><br><br>") +
           TableStart + reportBody(table);
}

QString teacherWeekHtml(const QString &title, const QStringList &headers,
                        const QList<QStringList> &rows) {
    return QStringLiteral("<b>") + cellText(title) + QStringLiteral("<br>") + TableStart +
           QStringLiteral("</b><br>") + tableBody(headers, rows);
}

QString tabSeparatedText(const QList<QStringList> &rows) {
    QStringList lines;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (QString cell : row) {
            // CR LF is replaced first so that it becomes one space, not two.
            cell.replace(QLatin1String("\r\n"), QLatin1String(" "));
            cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
            cells << cell;
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace kranvel
