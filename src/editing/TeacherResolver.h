#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace kranvel {

struct Session;

// The teachers of a subject in a class, from the subject index and the class's load: the
// lookups teacher resolution makes for every lesson, built on first use. It refers to the
// session's reference tables, which must stay unchanged while it is used.
class TeacherResolver {
public:
    explicit TeacherResolver(const Session &session)
        : m_session(session) {}

    // The teachers of subject in class column, joined by ", ", in the order of the index.
    QString teachersOf(const QString &subject, int column);

private:
    void buildIndex();
    // Whether the first load row named name lists subject for the class column.
    bool teaches(QStringView name, const QString &subject, int column) const;

    const Session &m_session;
    bool m_built = false;
    QHash<QString, int> m_subjects;
    QHash<QStringView, int> m_teacherRows;
};

// Whether one "\r"-terminated line of a load cell equals subject.
bool loadCellHasLine(QStringView cell, QStringView subject);

} // namespace kranvel
