#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace kranvel {

class DayGrid;
struct ServerAccount;
struct Session;

// Field separator of the publish, withdraw and delete requests and of the notes file.
inline constexpr QChar simv = QChar(0x000B);

// The request lines of the conversation with the school server.
namespace serverRequests {

QString signIn(const ServerAccount &account);     // "conecDisp"
QString notesQuery(const ServerAccount &account); // "zameVDisp"
QString publish(const ServerAccount &account, const QString &date, const QString &payload);
QString withdraw(const ServerAccount &account, const QString &date);      // "pubdeDisp"
QString deleteNote(const ServerAccount &account, const QString &noteKey); // "zameDDisp"

// The bytes written for a request: the text through the Windows-1251 code page (a
// character it lacks becomes "?"), line breaks inside it dropped, in UTF-8 with CR LF.
QByteArray lineBytes(const QString &text);

} // namespace serverRequests

// The number of grid rows a publication sends: CBox22 + vt_sm_y with the second shift on
// ("Вторая смена" ticked, vt_sm_x and vt_sm_y positive), CBox12 otherwise; never beyond
// the grid's last row.
int publishRowCount(const Session &session);

// The timetable of the grid as a publication carries it: every class name followed by "$",
// "||", then per row every class's lesson, room and teacher each followed by "$", and "|"
// after the row.
QString publishPayload(const DayGrid &grid, int rows);

} // namespace kranvel
