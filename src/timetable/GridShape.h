#pragma once

#include <QString>

namespace kranvel {

struct Session;

// Builds the day grid, or reshapes it, to the class list and max_ur: surviving cells keep
// their state, new cells are empty; the fourteen template tables take the same shape,
// keeping their contents. Writes the header row; sets klassvis and max_ur_staroe.
void KlassCreate(Session &session);

// The class name as the header shows it: upper case with capital class letters, else lower.
QString NamKlass(const Session &session, const QString &name);

// Empties every lesson cell: no text, white background, black bold text, not locked, no
// marker, not frozen; empties the teacher label and the day's note; then reapplies the
// second-shift division.
void RaspClear(Session &session);

} // namespace kranvel
