#pragma once

#include "editing/CellPos.h"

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

} // namespace kranvel
