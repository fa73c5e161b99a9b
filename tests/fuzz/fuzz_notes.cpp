// The notes file as the notes panel reads it: the records, their colours and keys, and each
// text through the mark-up conversion into the label's rich text; the whole file also goes
// through the conversion uncut.
#include "FuzzSupport.h"

#include "server/NoteHtml.h"
#include "server/NoteMarkup.h"
#include "server/Zametka.h"

using namespace kranvel;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QList<Zametka> notes = readNotesFile(text);
    for (const Zametka &note : notesOfDate(notes, notes.isEmpty() ? QString() : notes[0].dat)) {
        note.color();
        note.key();
        noteTextHtml(note.soobsen, QStringLiteral("color: white"));
    }
    noteRichText(SoobSTegami(SoobBezTegov(text)));
    return 0;
}
