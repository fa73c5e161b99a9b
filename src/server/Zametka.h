#pragma once

#include "model/Colors.h"

#include <QList>
#include <QString>

namespace kranvel {

// One record of the notes file: eight fields, each ended by U+000B.
struct Zametka {
    QString dat;     // date of the note, as DateShort writes it
    QString tim;     // time
    QString log;     // author's login
    QString par;     // second author field
    QString im;      // author's name
    QString dolgn;   // author's position
    QString soobsen; // the text with its mark-up, line breaks as "<br>"
    QString cvet;    // one character, then AARRGGBB

    static constexpr Argb DefaultColor = colors::Active;

    // dat, tim, log, par and im, each followed by U+000B: names the note to the server.
    QString key() const;
    // The colour of cvet, or DefaultColor when it is not one character and eight hex digits.
    Argb color() const;
};

// The records of the notes file in file order. The text is taken through the Windows-1251
// code page (a character it lacks becomes "?"); a record is one line, ended by CR LF or LF
// (the last one may lack it); an empty line holds no record; missing fields are empty and
// anything after the eighth is ignored.
QList<Zametka> readNotesFile(const QString &text);

// The notes of the date, in file order.
QList<Zametka> notesOfDate(const QList<Zametka> &notes, const QString &date);

} // namespace kranvel
