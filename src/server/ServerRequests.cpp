/*
 * Builds the request lines sent to the school server and turns a line into the bytes that are
 * written for it. It also works out how many grid rows a publication carries and the text it
 * carries for them. Each request starts with a nine-character command followed by the login and
 * password. Sign-in and the notes query separate their fields with ';'. Publish, withdraw and
 * delete separate them with simv. publishRowCount and publishPayload together supply the payload
 * argument of publish.
 */
#include "server/ServerRequests.h"

#include "model/AllowedText.h"
#include "model/Session.h"
#include "server/ServerAccount.h"

#include <algorithm>

namespace kranvel {

namespace serverRequests {

QString signIn(const ServerAccount &account) {
    return QStringLiteral("conecDisp") + account.login + QLatin1Char(';') + account.password;
}

QString notesQuery(const ServerAccount &account) {
    return QStringLiteral("zameVDisp") + account.login + QLatin1Char(';') + account.password +
           QLatin1Char(';');
}

// Login, password and organisation are separated by U+000B, but the organisation is ended by ';',
// so the date and payload follow with ';' separators.
QString publish(const ServerAccount &account, const QString &date, const QString &payload) {
    return QStringLiteral("publlDisp") + account.login + simv + account.password + simv +
           account.organizac + QLatin1Char(';') + date + QLatin1Char(';') + payload;
}

QString withdraw(const ServerAccount &account, const QString &date) {
    return QStringLiteral("pubdeDisp") + account.login + simv + account.password + simv + date;
}

QString deleteNote(const ServerAccount &account, const QString &noteKey) {
    return QStringLiteral("zameDDisp") + account.login + simv + account.password + simv + noteKey;
}

// A line break inside the text would end the request early and start another one.
QByteArray lineBytes(const QString &text) {
    // The round trip through Windows-1251 replaces each character the code page lacks before the
    // text is encoded as UTF-8, so the server gets only characters that page can hold.
    QString squeezed = fromWindows1251(toWindows1251(text));
    squeezed.remove(QLatin1Char('\r'));
    squeezed.remove(QLatin1Char('\n'));
    return squeezed.toUtf8() + QByteArrayLiteral("\r\n");
}

} // namespace serverRequests

int publishRowCount(const Session &session) {
    const bool secondShift =
        session.settings.secondShift && session.vt_sm_x > 0 && session.vt_sm_y > 0;
    // Example: with the second shift on, cbox22 = 6 and vt_sm_y = 5 send 11 rows. With it off,
    // cbox12 rows are sent whatever vt_sm_y holds.
    const int rows = secondShift ? session.cbox22 + session.vt_sm_y : session.cbox12;
    // A negative count becomes 0, which gives a payload of headers only; a count past the grid
    // stops at its last row.
    return std::clamp(rows, 0, session.grid.rowCount());
}

QString publishPayload(const DayGrid &grid, int rows) {
    const QChar end = QLatin1Char('$');
    QString payload;
    for (int j = 1; j <= grid.klassvis(); ++j)
        payload += grid.header(j) + end;
    payload += QStringLiteral("||");
    // Rows and classes are numbered from 1; this bound also guards callers that pass more rows
    // than the grid holds.
    rows = std::min(rows, grid.rowCount());
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= grid.klassvis(); ++j) {
            const GridCell &cell = grid.cell(i, j);
            payload += cell.lesson + end + cell.room + end + cell.teacher + end;
        }
        payload += QLatin1Char('|');
    }
    return payload;
}

} // namespace kranvel
