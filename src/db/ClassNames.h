#pragma once

#include <QStringList>

namespace kranvel {

// The grade chooser: "1" to "12".
QStringList classGrades();

// The letter chooser: the thirty lower-case letters a class name may end with.
QStringList classLetters();

} // namespace kranvel
