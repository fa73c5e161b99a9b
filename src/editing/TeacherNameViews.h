#pragma once

#include <QStringView>

namespace kranvel {

// The two names of a teacher text as views into it; the same rule as splitTeacherText,
// without copying, for the passes that split every cell of the grid.
struct TeacherNameViews {
    QStringView uch1;
    QStringView uch2;
};

TeacherNameViews splitTeacherView(QStringView text);

// Substring test of the clash rules: an empty name never matches.
inline bool containsName(QStringView text, QStringView name) {
    return !name.isEmpty() && text.contains(name);
}

} // namespace kranvel
