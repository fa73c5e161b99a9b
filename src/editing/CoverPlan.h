#pragma once

#include "editing/CoverCandidates.h"
#include "editing/EntryOutcome.h"

namespace kranvel {

struct Session;
class UserPrompts;

// The lessons of teachers `whose` with the ways to cover each, row by row; the teachers of
// session.absentTeachers and of `whose` are never offered.
QList<LessonCover> coverPlan(const Session &session, const QStringList &whose);

// The ways to cover lesson cell (row, column) on the day as it stands.
LessonCover coverOf(const Session &session, const QStringList &whose, int row, int column);

// Puts subject into lesson cell (row, column) as a choice from the subject pick list does,
// with every check after it. A locked cell is left as it is.
EntryOutcome putCover(Session &session, UserPrompts &prompts, int row, int column,
                      const QString &subject);

// "Снять урок": the lesson and its room emptied as if deleted by hand, with every check
// after it; the class has no lesson in that row. A locked cell is left as it is.
EntryOutcome dropLesson(Session &session, UserPrompts &prompts, int row, int column);

// A lesson put in place of another.
struct CoverChoice {
    int row = 0;
    int column = 0;
    QString lesson;  // the lesson replaced
    QString teacher; // its teacher text
    CoverCandidate cover;
};

// What "Заменить всё" did.
struct CoverReport {
    QList<CoverChoice> covered;
    QList<LessonCover> uncovered; // locked, or no subject could take their place
};

// "Заменить всё": the lessons of teachers `whose`, row by row, each take their best candidate
// on the day as the choices before left it; the subjects go in as the pick list puts them,
// with the checks run once for all. No choice makes a teacher due in two classes.
CoverReport coverAll(Session &session, UserPrompts &prompts, const QStringList &whose);

} // namespace kranvel
