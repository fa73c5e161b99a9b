#pragma once

#include <QDate>
#include <QString>

namespace kranvel {

// Button6Click: deletes the dated timetables ("r_data/*.ini") and exports
// ("raspisanie/*.docx", "raspisanie/*.xlsx") whose names are dates before `before`. Files of
// that date and later, files whose names are not dates, and files in subfolders stay.
// Returns the number of files deleted.
int deleteOldFiles(const QString &adr, const QDate &before);

} // namespace kranvel
