#pragma once

#include "model/Colors.h"
#include "model/Types.h"

namespace kranvel {

// The counter `collor` that hands out teacher colour numbers 1..18 in turn.
class TeacherColorCounter {
public:
    static constexpr int ColorCount = 18;

    // Advances the counter and returns the new colour number: 1, 2, ..., 18, 1, ...
    int next();
    int current() const { return m_collor; }
    void reset() { m_collor = 0; }

private:
    int m_collor = 0;
};

// Colour number of the teacher named uchitel in mas_Nagruzka (first match), or 0.
int UchCvet(const TMasRecord2 &mas_Nagruzka, const QString &uchitel);

// The colour shown for a teacher: colorr at UchCvet, white when not found.
Argb teacherColor(const TMasRecord2 &mas_Nagruzka, const QString &uchitel);

} // namespace kranvel
