#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kranvel {

// The teacher texts of one day, interned so that the arrangement compares integers.
// Every distinct text gets an id (0 is the empty text). Every part a text is split into
// (the names of either splitting rule and the markers "@" and "#") gets a token id, equal
// for equal strings, so comparing tokens is comparing the strings exactly.
class TeacherIndex {
public:
    static constexpr int NoName = -1;

    // Interns the texts (duplicates allowed) and works out which names each text contains.
    explicit TeacherIndex(const QStringList &texts);

    int tokenCount() const { return int(m_tokenStrings.size()); }

    // The id of a text given to the constructor, or of the empty text.
    int id(const QString &text) const { return m_ids.value(text, 0); }

    // Exact splitting of the checks: the first name, and the second name or the marker
    // ("@" for the lesson examined, "#" for the lesson compared with).
    int exactFirst(int id) const { return m_info.at(id).exactFirst; }
    int exactSecondExamined(int id) const { return m_info.at(id).exactSecondAt; }
    int exactSecondCompared(int id) const { return m_info.at(id).exactSecondHash; }

    // Substring splitting: uch1 and uch2, NoName where the name is empty.
    int name1(int id) const { return m_info.at(id).name1; }
    int name2(int id) const { return m_info.at(id).name2; }

    // The names of any text that occur in this text as substrings.
    const int *containedBegin(int id) const { return m_contained.data() + m_info.at(id).from; }
    const int *containedEnd(int id) const { return m_contained.data() + m_info.at(id).to; }

private:
    struct Info {
        int exactFirst = 0;
        int exactSecondAt = 0;
        int exactSecondHash = 0;
        int name1 = NoName;
        int name2 = NoName;
        int from = 0;
        int to = 0;
    };

    int intern(const QString &text);
    int token(const QString &part);

    QStringList m_texts;
    QHash<QString, int> m_ids;
    QList<Info> m_info;
    QStringList m_tokenStrings;
    QHash<QString, int> m_tokens;
    QList<int> m_contained;
};

} // namespace kranvel
