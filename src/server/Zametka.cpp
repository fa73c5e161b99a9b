/*
 * Turns the text of the notes file into Zametka records, picks out the notes of one date, and
 * derives each note's key and colour. The text goes through Windows-1251 first, so a record's
 * fields hold only characters that page has, as the request lines do.
 */
#include "server/Zametka.h"

#include "model/AllowedText.h"
#include "server/ServerRequests.h"

#include <QStringView>

namespace kranvel {

QString Zametka::key() const {
    QString key;
    for (const QString *field : {&dat, &tim, &log, &par, &im})
        key += *field + simv;
    return key;
}

Argb Zametka::color() const {
    // A valid cvet has exactly nine characters: a leading mark, which is not checked, and eight
    // hex digits.
    if (cvet.size() != 9)
        return DefaultColor;
    Argb value = 0;
    for (const QChar ch : QStringView(cvet).mid(1)) {
        const qsizetype digit = QStringLiteral("0123456789abcdef").indexOf(ch.toLower());
        if (digit < 0)
            return DefaultColor;
        // Each digit shifts in four bits. For example, "#FF0080C0" builds 0xff0080c0; toLower
        // makes upper-case digits count too.
        value = (value << 4) | Argb(digit);
    }
    return value;
}

QList<Zametka> readNotesFile(const QString &text) {
    const QString squeezed = fromWindows1251(toWindows1251(text));
    QList<Zametka> notes;
    for (QStringView line : QStringView(squeezed).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // The U+000B that ends the eighth field leaves a ninth, empty piece after the split; only
        // the first eight are read.
        const QList<QStringView> fields = line.split(simv);
        const auto field = [&fields](int k) {
            return k < fields.size() ? fields.at(k).toString() : QString();
        };
        notes.append(
            {field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7)});
    }
    return notes;
}

QList<Zametka> notesOfDate(const QList<Zametka> &notes, const QString &date) {
    QList<Zametka> shown;
    for (const Zametka &note : notes) {
        if (note.dat == date)
            shown.append(note);
    }
    return shown;
}

} // namespace kranvel
