#pragma once

#include <QStringList>

namespace kranvel {

struct Session;

// The items of the subject pick list ListBox4 for class column j: every subject taught in
// the class by anyone, once each, in alphabetical order.
QStringList subjectPickList(const Session &session, int j);

// The items of the room pick list ListBox1 for lesson row i: the rooms of mas_kab not used
// in that row, in alphabetical order.
QStringList roomPickList(const Session &session, int i);

// The height of the room pick list for n items: 20 when empty, 19 per item + 5, at most 190.
int roomPickListHeight(int n);

// The height of the subject pick list.
inline constexpr int SubjectPickListHeight = 190;

} // namespace kranvel
