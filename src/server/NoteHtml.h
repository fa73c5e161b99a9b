#pragma once

#include <QString>
#include <QUrl>

namespace kranvel {

// A converted note text (SoobSTegami) as rich text for the note's text label. Only the tags
// b, i, u, s and br (and their closing tags) and the links made by SoobSTegami stay mark-up;
// every other "<", ">", "&" and quote is shown as the character it is, and a line feed
// breaks the line. A link keeps its target only when that is an http or https address;
// otherwise its text stays bold without a link. linkStyle is put on every link.
QString noteRichText(const QString &converted, const QString &linkStyle = QString());

// A note's text as its label shows it: cut to MaxNoteChars, then SoobBezTegov, SoobSTegami
// and noteRichText.
inline constexpr qsizetype MaxNoteChars = 5000;
QString noteTextHtml(const QString &soobsen, const QString &linkStyle = QString());

// Whether a link of a note may be opened in the browser: an http or https address with a
// host.
bool isBrowserLink(const QUrl &url);

} // namespace kranvel
