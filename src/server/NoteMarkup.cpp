/*
 * Converts a note's light mark-up into tag text in passes over one string. SoobSTegami runs
 * convertMark once for each entry of marks, in the order bold, strike, italic, underline. Each
 * pass rewrites the whole string, so tags written by an earlier pass act as boundaries for later
 * passes through mas_do and mas_posle. convertLinks then wraps addresses and keeps the ranges it
 * has already wrapped, so a later prefix search skips them. SoobBezTegov is the reverse step, for
 * line breaks only.
 */
#include "server/NoteMarkup.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace kranvel {

namespace {

// What may stand right before an opening mark.
const QStringList mas_do = {
    QStringLiteral(" "),    QStringLiteral("*"),    QStringLiteral("_"),    QStringLiteral("~"),
    QStringLiteral("#"),    QStringLiteral("<b>"),  QStringLiteral("<u>"),  QStringLiteral("<i>"),
    QStringLiteral("<s>"),  QStringLiteral("</b>"), QStringLiteral("</u>"), QStringLiteral("</i>"),
    QStringLiteral("</s>"), QStringLiteral("<br>"), QStringLiteral(","),    QStringLiteral("\n"),
};

// What may stand right after a closing mark.
const QStringList mas_posle = {
    QStringLiteral(" "),    QStringLiteral("*"),    QStringLiteral("_"),    QStringLiteral("~"),
    QStringLiteral("#"),    QStringLiteral("."),    QStringLiteral("?"),    QStringLiteral("!"),
    QStringLiteral(":"),    QStringLiteral("<b>"),  QStringLiteral("<u>"),  QStringLiteral("<i>"),
    QStringLiteral("<s>"),  QStringLiteral("</b>"), QStringLiteral("</u>"), QStringLiteral("</i>"),
    QStringLiteral("</s>"), QStringLiteral("<br>"), QStringLiteral(","),    QStringLiteral("\n"),
};

struct MarkTag {
    QChar mark;
    const char *tag;
};

constexpr MarkTag marks[] = {{u'*', "b"}, {u'~', "s"}, {u'_', "i"}, {u'#', "u"}};

// True when an entry of mas_do ends right before i; a mark at index 0 matches nothing, which is
// why convertMark pads the string with a space.
bool opensAt(const QString &s, qsizetype i) {
    for (const QString &e : mas_do) {
        if (i >= e.size() && QStringView(s).mid(i - e.size(), e.size()) == e)
            return true;
    }
    return false;
}

// Looks at the text after the mark at m; at the end of the string no entry matches.
bool closesAt(const QString &s, qsizetype m) {
    const QStringView after = QStringView(s).mid(m + 1);
    for (const QString &e : mas_posle) {
        if (after.startsWith(e))
            return true;
    }
    return false;
}

// One mark: every pair of it that opens and closes becomes the tag.
void convertMark(QString &s, QChar mark, const QString &tag) {
    // A mark at either end gets a temporary space so that it can open or close. After the loop,
    // one leading and one trailing space are removed.
    if (s.startsWith(mark))
        s.prepend(QLatin1Char(' '));
    if (s.endsWith(mark))
        s.append(QLatin1Char(' '));
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    qsizetype i = 0;
    while (i < s.size()) {
        if (s.at(i) != mark || !opensAt(s, i)) {
            ++i;
            continue;
        }
        // The first later mark that can close ends the pair. Example: "*a*b*" is padded to " *a*b*
        // ". The mark at 3 is followed by "b" and cannot close, so the one at 5 closes, giving
        // "<b>a*b</b>".
        qsizetype m = i + 1;
        while (m < s.size() && (s.at(m) != mark || !closesAt(s, m)))
            ++m;
        if (m >= s.size())
            break; // no mark after this one can close either
        // The scan then resumes at the first character of the wrapped text, so a pair inside it is
        // still converted.
        s = s.left(i) + open + s.mid(i + 1, m - i - 1) + close + s.mid(m + 1);
        i += open.size();
    }
    if (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
}

struct Range {
    qsizetype start;
    qsizetype length;
};

// A linear search; the ranges never overlap, because each one is added at a position that no range
// covered.
const Range *rangeAt(const QList<Range> &ranges, qsizetype position) {
    for (const Range &range : ranges) {
        if (position >= range.start && position < range.start + range.length)
            return &range;
    }
    return nullptr;
}

// The address around position starts with "http://" or "https://".
bool insideAddress(const QString &s, qsizetype position) {
    qsizetype start = position;
    while (start > 0 && s.at(start - 1) != QLatin1Char(' ') && s.at(start - 1) != QLatin1Char('\n'))
        --start;
    const QStringView before = QStringView(s).mid(start, position - start);
    return before.contains(QLatin1String("http://")) || before.contains(QLatin1String("https://"));
}

void convertLinks(QString &s) {
    QList<Range> links;
    for (const QString &prefix :
         {QStringLiteral("https://"), QStringLiteral("http://"), QStringLiteral("www.")}) {
        const bool www = prefix == QLatin1String("www.");
        qsizetype from = 0;
        qsizetype k;
        while ((k = s.indexOf(prefix, from)) >= 0) {
            // A hit inside a wrapped link jumps past the whole link, which covers both the target
            // and its repeated text.
            if (const Range *link = rangeAt(links, k)) {
                from = link->start + link->length;
                continue;
            }
            if (www && insideAddress(s, k)) {
                from = k + 1;
                continue;
            }
            qsizetype end = k + prefix.size();
            // An address runs to the next space or line feed, so trailing punctuation such as "."
            // or "," becomes part of it.
            while (end < s.size() && s.at(end) != QLatin1Char(' ') &&
                   s.at(end) != QLatin1Char('\n'))
                ++end;
            const QString t = s.mid(k, end - k);
            const QString target = www ? QStringLiteral("https://") + t : t;
            const QString link = QStringLiteral("<b><a:") + target + QLatin1Char('>') + t +
                                 QStringLiteral("</a></b>");
            s.replace(k, t.size(), link);
            const qsizetype grown = link.size() - t.size();
            // Only ranges after k shift by the growth; no range covers k, so a range that starts
            // before k also ends by k and is left alone.
            for (Range &range : links) {
                if (range.start > k)
                    range.start += grown;
            }
            links.append({k, link.size()});
            from = k + link.size();
        }
    }
}

} // namespace

QString SoobBezTegov(const QString &text) {
    QString s = text;
    s.replace(QLatin1String("<br>"), QLatin1String("\n"));
    return s;
}

QString SoobSTegami(const QString &text) {
    QString s = text;
    for (const MarkTag &mt : marks)
        convertMark(s, mt.mark, QLatin1String(mt.tag));
    convertLinks(s);
    return s;
}

} // namespace kranvel
