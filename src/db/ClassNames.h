#pragma once

#include <QStringList>

namespace kranvel {

// The grade chooser: "1" to "12".
QStringList classGrades();

// The letter chooser: the thirty lower-case letters a class name may end with.
QStringList classLetters();

// A class name as the headers show it: its letters in lower case, or in upper case when
// capital class letters are chosen.
QString shownClassName(const QString &name, bool capitalLetters);

} // namespace kranvel
