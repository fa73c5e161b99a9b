#pragma once

#include <QString>

namespace kranvel {

struct Session;

// The last used lesson of each shift, selected in the choosers CBox12 (first shift) and
// CBox22 (second shift): session.cbox12 and session.cbox22.
void MaxUrVsego(Session &session);

// The lesson-row counts of the exports: three numbers, each followed by ";".
QString MaxStrokRasp(const Session &session);

} // namespace kranvel
