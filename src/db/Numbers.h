#pragma once

#include <QString>

namespace kranvel {

// A number read from a database cell: "." becomes ",", the text is parsed as a decimal
// number with "," as separator and written back in its shortest form ("2,5"); 0 if none.
QString chislo(const QString &s0);

// The text parsed as an integer, 0 if it is none.
int ChisloInt(const QString &s);

} // namespace kranvel
