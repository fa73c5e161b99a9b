/*
 * Turns the tag text written by SoobSTegami into label rich text in one left-to-right scan.
 * noteRichText keeps the start of a pending plain run, and at each "<" it tries linkAt first and
 * then the fixed keptTags. A match flushes the pending run through escaped and emits its mark-up;
 * every other character stays in the run and is escaped. noteTextHtml cuts the note to length and
 * chains the mark-up conversion with this scan.
 */
#include "server/NoteHtml.h"

#include "server/NoteMarkup.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace kranvel {

namespace {

// Only these exact spellings match; "<B>" or "<b class=x>" are escaped and shown as text.
const QStringList keptTags = {
    QStringLiteral("<b>"),  QStringLiteral("</b>"), QStringLiteral("<i>"),
    QStringLiteral("</i>"), QStringLiteral("<u>"),  QStringLiteral("</u>"),
    QStringLiteral("<s>"),  QStringLiteral("</s>"), QStringLiteral("<br>"),
};

const QString LinkStart = QStringLiteral("<b><a:");
const QString LinkEnd = QStringLiteral("</a></b>");
const QString Https = QStringLiteral("https://");

struct Link {
    QString target;
    QString text;
    qsizetype length = 0; // of the whole link in the converted text
};

// The link SoobSTegami wrote at position, if one starts there: "<b><a:" target ">" text
// "</a></b>" with the text equal to the target, or to the target without "https://".
bool linkAt(QStringView s, qsizetype position, Link *link) {
    if (!s.mid(position).startsWith(LinkStart))
        return false;
    const QStringView rest = s.mid(position + LinkStart.size());
    // Each ">" after the prefix is tried in turn as the end of the target, and the first one whose
    // following text has an accepted shape wins.
    for (qsizetype close = rest.indexOf(QLatin1Char('>')); close >= 0;
         close = rest.indexOf(QLatin1Char('>'), close + 1)) {
        const QStringView target = rest.left(close);
        const QStringView after = rest.mid(close + 1);
        QStringView text = target;
        if (!(after.startsWith(text) && after.mid(text.size()).startsWith(LinkEnd))) {
            if (!target.startsWith(Https))
                continue;
            text = target.mid(Https.size());
            if (!(after.startsWith(text) && after.mid(text.size()).startsWith(LinkEnd)))
                continue;
        }
        link->target = target.toString();
        link->text = text.toString();
        link->length = LinkStart.size() + close + 1 + text.size() + LinkEnd.size();
        return true;
    }
    return false;
}

// Escapes "<", ">", "&" and both quotes and turns each line feed into "<br>", so plain text cannot
// open a tag.
QString escaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        case '\n':
            out += QLatin1String("<br>");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

bool isBrowserLink(const QUrl &url) {
    // The scheme is compared without regard to case; any other scheme, or an empty host, is
    // refused.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString noteRichText(const QString &converted, const QString &linkStyle) {
    const QStringView s(converted);
    QString html;
    qsizetype plainFrom = 0;
    qsizetype k = 0;
    // Emits the run from plainFrom to k escaped; it is called before every emitted tag and once
    // more after the loop for the tail.
    const auto flushPlain = [&] { html += escaped(s.mid(plainFrom, k - plainFrom)); };
    while (k < s.size()) {
        if (s.at(k) != QLatin1Char('<')) {
            ++k;
            continue;
        }
        Link link;
        // Links are tried before keptTags because a link also begins with "<b>".
        if (linkAt(s, k, &link)) {
            flushPlain();
            // Tolerant parsing followed by toEncoded percent-encodes characters such as spaces,
            // and the result is escaped again for use as the attribute value.
            const QUrl url(link.target, QUrl::TolerantMode);
            if (isBrowserLink(url)) {
                html += QStringLiteral("<b><a href=\"") +
                        escaped(QString::fromLatin1(url.toEncoded())) + QLatin1Char('"');
                if (!linkStyle.isEmpty())
                    html += QStringLiteral(" style=\"") + escaped(linkStyle) + QLatin1Char('"');
                html += QLatin1Char('>') + escaped(link.text) + QStringLiteral("</a></b>");
            } else {
                html += QStringLiteral("<b>") + escaped(link.text) + QStringLiteral("</b>");
            }
            k += link.length;
            plainFrom = k;
            continue;
        }
        const auto tag = std::find_if(keptTags.cbegin(), keptTags.cend(),
                                      [&](const QString &t) { return s.mid(k).startsWith(t); });
        // A "<" that starts no kept tag stays in the plain run and is escaped to "&lt;".
        if (tag == keptTags.cend()) {
            ++k;
            continue;
        }
        flushPlain();
        html += *tag;
        k += tag->size();
        plainFrom = k;
    }
    flushPlain();
    return html;
}

QString noteTextHtml(const QString &soobsen, const QString &linkStyle) {
    // The cut counts the note's own characters, before any tags are added. "<br>" becomes a line
    // feed first, so convertMark sees it as a boundary and escaped turns it back into "<br>".
    return noteRichText(SoobSTegami(SoobBezTegov(soobsen.left(MaxNoteChars))), linkStyle);
}

} // namespace kranvel
