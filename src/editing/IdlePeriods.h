#pragma once

#include <QHash>
#include <QString>

namespace kranvel {

struct Session;

// Okna: rezim 0 hides every idle marker; 1 recomputes and shows the markers; 2 computes only
// the total. Returns the idle total of the day (0 in mode 0).
int Okna(Session &session, int rezim);

// The idle periods of each teacher name of the day: the counts Okna shows at that name's
// lessons, summed. The values add up to the idle total.
QHash<QString, int> idleByTeacher(const Session &session);

// KolUrUUchVDen: the number of lessons of teacher uchitel in the day shown (0 for no name).
int KolUrUUchVDen(const Session &session, const QString &uchitel);

} // namespace kranvel
