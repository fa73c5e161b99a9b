#pragma once

#include "editing/CellPos.h"

#include <QList>
#include <QString>

#include <optional>

namespace kranvel {

struct Session;

// PoiskUchit: clears the teacher marks, resolves the teacher of every lesson whose teacher
// text is empty (reg = 1) from the subject index and the class's load, then marks by the
// display mode: clashes of a teacher within a lesson row ("совпадения"), or every lesson of
// the teacher text uchitel ("выбранного учителя"; empty uchitel takes the teacher of
// focusedLesson, the lesson cell that has the focus; with none, nothing is marked).
void PoiskUchit(Session &session, const QString &uchitel, int reg,
                std::optional<CellPos> focusedLesson = std::nullopt);

// A clash the marking of "совпадения" met: the lessons of columns start and partner of
// lesson row `row` share the teacher `name`, a name of the start's teacher text that the
// partner's teacher text contains.
struct TeacherClash {
    int row = 0;
    int start = 0;
    int partner = 0;
    QString name;
};

// PoiskUchit(empty, 0) in the mode "совпадения", whatever mode is chosen: redoes the teacher
// marks and gives the clashes in the order the marking met them.
QList<TeacherClash> markTeacherClashes(Session &session);

} // namespace kranvel
