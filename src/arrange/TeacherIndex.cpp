/*
 * Interns one day's teacher texts and the parts they split into, so that equal strings get equal
 * ids. It also works out, for each text, which of the substring-split names found in any text
 * occur inside it. The constructor interns the texts, collects the distinct names, then fills one
 * shared list in which each text owns the range from..to.
 */
#include "arrange/TeacherIndex.h"

#include "model/TeacherText.h"

namespace kranvel {

TeacherIndex::TeacherIndex(const QStringList &texts) {
    // The empty text is interned first, so it takes id 0.
    intern(QString());
    for (const QString &t : texts)
        intern(t);

    // Every non-empty name of the substring splitting, each once.
    QList<int> names;
    // isName is sized after all texts are interned, when every name already has a token id.
    QList<bool> isName(m_tokenStrings.size(), false);
    for (const Info &info : std::as_const(m_info)) {
        for (const int name : {info.name1, info.name2}) {
            if (name != NoName && !isName[name]) {
                isName[name] = true;
                names << name;
            }
        }
    }
    for (qsizetype t = 0; t < m_texts.size(); ++t) {
        Info &info = m_info[t];
        info.from = int(m_contained.size());
        // Names are tested in first-seen order, so each text's range lists them in that order;
        // this takes one substring search per text and name.
        for (const int name : std::as_const(names)) {
            if (m_texts.at(t).contains(m_tokenStrings.at(name)))
                m_contained << name;
        }
        info.to = int(m_contained.size());
    }
}

int TeacherIndex::intern(const QString &text) {
    const auto found = m_ids.constFind(text);
    if (found != m_ids.cend())
        return *found;
    const int id = int(m_texts.size());
    m_texts << text;
    m_ids.insert(text, id);

    Info info;
    // The two exact splittings differ only in the marker; the first name is taken from the '@'
    // one.
    const TeacherNames examined = splitTeacherTextExact(text, QLatin1Char('@'));
    const TeacherNames compared = splitTeacherTextExact(text, QLatin1Char('#'));
    info.exactFirst = token(examined.uch1);
    info.exactSecondAt = token(examined.uch2);
    info.exactSecondHash = token(compared.uch2);
    const TeacherNames names = splitTeacherText(text);
    // Empty names become NoName, while the exact parts get a token even when they are empty.
    info.name1 = names.uch1.isEmpty() ? NoName : token(names.uch1);
    info.name2 = names.uch2.isEmpty() ? NoName : token(names.uch2);
    m_info << info;
    return id;
}

int TeacherIndex::token(const QString &part) {
    const auto found = m_tokens.constFind(part);
    if (found != m_tokens.cend())
        return *found;
    const int id = int(m_tokenStrings.size());
    m_tokenStrings << part;
    m_tokens.insert(part, id);
    return id;
}

} // namespace kranvel
