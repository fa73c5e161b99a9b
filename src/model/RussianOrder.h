#pragma once

#include <QStringList>

namespace kranvel {

// Alphabetical order of Russian text without regard to letter case, as the name lists show it.
bool russianLess(const QString &a, const QString &b);

// Sorts texts in that order.
void sortRussian(QStringList &texts);

} // namespace kranvel
