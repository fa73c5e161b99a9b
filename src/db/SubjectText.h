#pragma once

#include <QString>

namespace kranvel {

// The load cell saved by the subject editor: every non-blank line of the editor without
// its trailing spaces, each followed by one carriage return.
QString subjectCellText(const QString &editorText);

// A load cell as the editor and the load grid show it: one subject per line.
QString subjectLines(const QString &cell);

} // namespace kranvel
