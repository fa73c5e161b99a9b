#pragma once

#include <QString>

namespace kranvel {

struct Session;

// KabPoisk(1, ...): turns red the room texts of every two cells of a lesson row that share a
// room (rooms split at the first "/" or "\"), black all others.
void KabPoisk(Session &session);

// KabPoisk(2, strok, kabinet): whether room kabinet is used in lesson row strok, alone or as
// one of two rooms ("31/20" uses 31 and 20, not 1 or 3).
bool KabPoisk(const Session &session, int strok, const QString &kabinet);

} // namespace kranvel
