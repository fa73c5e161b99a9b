/*
 * Splits a teacher text into its first and second names as views, without copying.
 */
#include "editing/TeacherNameViews.h"

#include <QString>

namespace kranvel {

TeacherNameViews splitTeacherView(QStringView text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Without a comma, the whole text becomes uch2 and uch1 stays empty.
    if (comma < 0)
        return {QStringView(), text};
    const qsizetype separator = text.indexOf(QLatin1String(", "));
    // "A, B" gives "A" and "B". A comma with no ", " leaves uch2 empty.
    return {text.left(comma), separator < 0 ? QStringView() : text.mid(separator + 2)};
}

} // namespace kranvel
