#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kranvel {

class HoursTable;

// The header of the "HTML Format" buffer is this long, so the fragment starts here.
inline constexpr int HtmlFragmentStart = 81;

// FormatHTMLClipboardHeader: the "HTML Format" buffer for the UTF-8 fragment HTMLText, without
// its final zero byte: the 81-byte ASCII header, the fragment and CR LF, with the buffer's
// length written as six digits after "EndFragment:". Empty when the length needs more digits.
QByteArray FormatHTMLClipboardHeader(const QByteArray &HTMLText);

// The buffer StrToClipboard puts on the clipboard: AStr in UTF-8, wrapped, and a zero byte.
// Empty when the fragment is too long for the header.
QByteArray htmlClipboardBuffer(const QString &AStr);

// The hours report as an HTML fragment: the dated title with its range, the table's header row
// and its rows, the lesson texts in bold.
QString datedReportHtml(const HoursTable &table, const QDate &from, const QDate &to);
// The same for the template week, under its own title.
QString templateReportHtml(const HoursTable &table);

// A teacher's week as an HTML fragment: the panel's title (Label33), the header row (headers)
// and one row per lesson, each given as its number followed by the weekday cells.
QString teacherWeekHtml(const QString &title, const QStringList &headers,
                        const QList<QStringList> &rows);

// A table as tab-separated lines, for targets that take plain text: a line break inside a
// cell becomes a space, so that every table row stays one line.
QString tabSeparatedText(const QList<QStringList> &rows);

} // namespace kranvel
