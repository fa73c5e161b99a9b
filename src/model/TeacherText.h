#pragma once

#include <QString>

namespace kranvel {

// The two names of a teacher text ("A" or "A, B").
struct TeacherNames {
    QString uch1;
    QString uch2;
};

// Splitting used by the substring tests of clash marking, idle periods and locking:
// "A, B" gives A and B; "A" gives an empty first name and A; "" gives two empty names.
TeacherNames splitTeacherText(const QString &text);

// Splitting used by the exact comparisons of the arrangement checks: "A, B" gives A and B;
// "A" gives A and the marker, which matches no name.
TeacherNames splitTeacherTextExact(const QString &text, QChar marker);

} // namespace kranvel
