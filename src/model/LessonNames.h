#pragma once

#include <QChar>
#include <QString>

namespace kranvel {

// One-character designation of lesson 1..16: "1".."9", then "A".."G".
QChar OboznachUr(int lesson);

// The 1-based position of designation s among the first maxUr designations, or 0 if absent.
int OpredNumUroka(QChar s, int maxUr);

} // namespace kranvel
