#pragma once

#include <QString>

namespace kranvel {

struct SheetLayout;

// Writes the worksheet as a one-sheet .xlsx workbook at path. False with the reason in error.
bool writeXlsx(const SheetLayout &sheet, const QString &path, QString *error);

} // namespace kranvel
