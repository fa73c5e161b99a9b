/*
 * Buffers decoded server text and, at each poll, takes keyword-tagged answers off its front,
 * holding back what may still be incomplete. append only accumulates text. take decides at each
 * poll whether to wait, return answers or clear the buffer, and clear drops both the text and the
 * decoder's partial character.
 */
#include "server/AnswerReader.h"

namespace kranvel {

namespace {

const QString Soobs = QStringLiteral("soobs");
const QString Conec = QStringLiteral("conec");
const QString ZameV = QStringLiteral("zameV");
const QString Error = QStringLiteral("error");

// A text shorter than five characters that may still grow into a keyword.
bool keywordStart(const QString &s) {
    // A text of five characters or more is already past any keyword's start, and an empty text is
    // not a start.
    if (s.isEmpty() || s.size() >= Soobs.size())
        return false;
    for (const QString &keyword : {Soobs, Conec, ZameV, Error}) {
        if (keyword.startsWith(s))
            return true;
    }
    return false;
}

bool signInIncomplete(const QString &s) {
    return s.startsWith(Conec) && s.count(QLatin1Char('$')) < AnswerReader::SignInFields;
}

// The fields of a "conec" answer: the text through the eleventh "$" is consumed; a field
// without its "$" reads as empty and consumes nothing.
HttpAccess takeSignInFields(QString &s) {
    s.remove(0, Conec.size());
    QStringList fields;
    for (int k = 0; k < AnswerReader::SignInFields; ++k) {
        const qsizetype end = s.indexOf(QLatin1Char('$'));
        if (end < 0) {
            fields << QString();
            continue;
        }
        fields << s.left(end);
        s.remove(0, end + 1);
    }
    // Of the eleven fields only 1, 8 and 9 are kept: "conec" then "a$b$c$d$e$f$g$h$i$j$k$rest"
    // yields b, i and j and leaves "rest".
    return {fields.at(1), fields.at(8), fields.at(9)};
}

} // namespace

void AnswerReader::append(const QByteArray &bytes) {
    m_text += m_decoder.decode(bytes);
}

void AnswerReader::clear() {
    m_text.clear();
    // Resetting the decoder drops any half-decoded character, so it cannot prefix the next answer.
    m_decoder.resetState();
}

QList<ServerAnswer> AnswerReader::take(bool quiet, bool final) {
    QList<ServerAnswer> answers;
    if (m_text.isEmpty())
        return answers;
    // A buffer past MaxWaitingChars is treated as final, so text that keeps waiting cannot grow
    // without bound.
    final = final || m_text.size() > MaxWaitingChars;
    QString s = m_text;
    if (!final && keywordStart(s))
        return answers;
    if (s.startsWith(Soobs)) {
        if (!final && !quiet)
            return answers;
        s.remove(0, Soobs.size());
        answers.append({ServerAnswer::Kind::Message, s, {}});
    }
    if (s.startsWith(Conec)) {
        if (!final && signInIncomplete(s)) {
            m_text = s;
            return answers;
        }
        answers.append({ServerAnswer::Kind::SignedIn, QString(), takeSignInFields(s)});
        if (!final && (keywordStart(s) || signInIncomplete(s))) {
            m_text = s;
            return answers;
        }
    }
    if (s.startsWith(ZameV))
        answers.append({ServerAnswer::Kind::Notes, QString(), {}});
    // Only an exact "error" counts, with nothing after it.
    if (s == Error)
        answers.append({ServerAnswer::Kind::Refused, QString(), {}});
    m_text.clear();
    return answers;
}

} // namespace kranvel
