#pragma once

#include "export/DocTable.h"

namespace kranvel::layout {

// The "№" heading of the lesson numbers.
inline QString numero() {
    return QStringLiteral("\u2116");
}

// A bold heading: a title, a class name, "№", a day name.
inline DocCell bold(const QString &text, bool centred = true, int pointSize = 0) {
    DocCell cell;
    cell.text = text;
    cell.bold = true;
    cell.centred = centred;
    cell.pointSize = pointSize;
    return cell;
}

// A bold lesson number.
inline DocCell number(int n) {
    DocCell cell = bold(QString::number(n));
    cell.number = true;
    return cell;
}

// A plain centred text: a lesson, a memo.
inline DocCell plain(const QString &text) {
    DocCell cell;
    cell.text = text;
    cell.centred = true;
    return cell;
}

// A lesson, a line break and its room.
inline DocCell lesson(const QString &lessonText, const QString &room) {
    return plain(lessonText + QStringLiteral("\r\n") + room);
}

} // namespace kranvel::layout
