#pragma once

#include <QString>

namespace kranvel {

// The message shown when a typed text holds a forbidden character.
extern const QString soob_zapret_simv;

// True if s holds a character not allowed in names, subject lists and timetable texts.
// The text is converted to Windows-1251 first (a missing character becomes "?").
bool ZapretSimv(const QString &s);

// Text converted to Windows-1251; characters the code page lacks become "?".
QByteArray toWindows1251(const QString &s);

// Windows-1251 bytes converted to text.
QString fromWindows1251(const QByteArray &bytes);

} // namespace kranvel
