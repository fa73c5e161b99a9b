// What the school server sends, as the poll cuts it into answers: the input arrives in
// pieces (a byte 0x01 ends a poll, 0x02 the connection), and a sign-in answer's HTTP port becomes
// the address of the notes file.
#include "FuzzSupport.h"

#include "server/AnswerReader.h"
#include "server/NotesList.h"

using namespace kranvel;

namespace {

void act(const QList<ServerAnswer> &answers) {
    for (const ServerAnswer &answer : answers) {
        if (answer.kind == ServerAnswer::Kind::SignedIn)
            NotesList::notesFileUrl(QStringLiteral("127.0.0.1"), answer.access.port);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    AnswerReader reader;
    QByteArray piece;
    for (size_t k = 0; k < size; ++k) {
        const char byte = char(data[k]);
        if (byte != 1 && byte != 2) {
            piece += byte;
            continue;
        }
        reader.append(piece);
        act(reader.take(piece.isEmpty(), byte == 2));
        piece.clear();
        if (byte == 2)
            reader.clear();
    }
    reader.append(piece);
    act(reader.take(piece.isEmpty(), false));
    act(reader.take(true, true));
    return 0;
}
