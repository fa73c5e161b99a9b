#pragma once

#include <QString>

namespace kranvel {

// Every "<br>" of a note's text as a line feed.
QString SoobBezTegov(const QString &text);

// The light mark-up of a note turned into tags: "*" bold, "~" strike-through, "_" italic,
// "#" underline around a text, where the opening mark follows a space, another mark, a tag,
// a comma or a line feed and the closing mark is followed by one of these or by ".", "?",
// "!" or ":"; then every address starting with "https://", "http://" or "www." becomes a
// link "<b><a:" target ">" text "</a></b>", running to the next space or line feed.
QString SoobSTegami(const QString &text);

} // namespace kranvel
