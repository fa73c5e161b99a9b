/*
 * Splits a cell's teacher text into the first and second teacher names.
 */
#include "model/TeacherText.h"

namespace kranvel {

TeacherNameViews splitTeacherView(QStringView text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // With no comma the whole text goes to the second name; for example "A" gives an empty first
    // name and "A" as the second.
    if (comma < 0)
        return {QStringView(), text};
    const qsizetype separator = text.indexOf(QLatin1String(", "));
    // "A, B" gives "A" and "B", while "A,B" gives "A" and an empty second name because there is no
    // ", ".
    return {text.left(comma), separator < 0 ? QStringView() : text.mid(separator + 2)};
}

TeacherNames splitTeacherText(const QString &text) {
    const TeacherNameViews views = splitTeacherView(text);
    // The views point into text; toString copies them so the names stay valid after text is gone.
    return {views.uch1.toString(), views.uch2.toString()};
}

TeacherNames splitTeacherTextExact(const QString &text, QChar marker) {
    const qsizetype separator = text.indexOf(QLatin1String(", "));
    // With no ", " the whole text is the first name and the marker is the second.
    if (separator < 0)
        return {text, QString(marker)};
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return {text.left(comma), text.mid(separator + 2)};
}

} // namespace kranvel
