#pragma once

#include <QFont>

namespace kranvel {

// Calibri at the given pixel size (Carlito where Calibri is missing).
QFont calibri(int pixelSize, bool bold = false);

} // namespace kranvel
