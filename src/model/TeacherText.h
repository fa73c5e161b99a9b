#pragma once

#include <QString>
#include <QStringView>

namespace kranvel {

// The two names of a teacher text ("A" or "A, B").
struct TeacherNames {
    QString uch1;
    QString uch2;
};

// The two names of a teacher text as views into it, for the passes over every cell.
struct TeacherNameViews {
    QStringView uch1;
    QStringView uch2;
};

// Splitting used by the substring tests of clash marking, idle periods and locking:
// "A, B" gives A and B; "A" gives an empty first name and A; "" gives two empty names.
TeacherNameViews splitTeacherView(QStringView text);
TeacherNames splitTeacherText(const QString &text);

// Substring test of the clash rules: an empty name never matches.
inline bool containsName(QStringView text, QStringView name) {
    return !name.isEmpty() && text.contains(name);
}

// Splitting used by the exact comparisons of the arrangement checks: "A, B" gives A and B;
// "A" gives A and the marker, which matches no name.
TeacherNames splitTeacherTextExact(const QString &text, QChar marker);

} // namespace kranvel
