#pragma once

#include "server/ServerAnswer.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

namespace kranvel {

// Collects what the server sends and cuts it into answers at each poll. Whatever has
// arrived by a poll is one text, tested for "soobs", "conec", "zameV" and "error" in that
// order, each test on what the earlier ones left. A text that cannot be complete yet waits
// for the next poll: the start of a keyword, a "conec" answer short of its eleventh "$", a
// "soobs" message while more of it is still arriving; the rest of a "conec" answer that is
// the start of a keyword waits as well. Anything else that matches nothing is dropped.
class AnswerReader {
public:
    // More than this waiting is cut into answers at once.
    static constexpr qsizetype MaxWaitingChars = 1 << 16;
    static constexpr int SignInFields = 11;

    // Received bytes, decoded as UTF-8; a character split between reads is kept whole.
    void append(const QByteArray &bytes);

    // The answers complete at this poll. quiet: nothing arrived since the last poll; final:
    // nothing more will arrive, so a waiting text is taken as it is.
    QList<ServerAnswer> take(bool quiet, bool final);

    bool isEmpty() const { return m_text.isEmpty(); }
    void clear();

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_text;
};

} // namespace kranvel
