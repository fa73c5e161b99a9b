/*
 * Hands out teacher colour numbers in turn and looks up a teacher's stored colour number in the
 * load.
 */
#include "model/TeacherColors.h"

namespace kranvel {

int TeacherColorCounter::next() {
    // The counter goes 0 → 1 on first use and wraps from 18 back to 1.
    m_collor = m_collor >= ColorCount ? 1 : m_collor + 1;
    return m_collor;
}

int UchCvet(const TMasRecord2 &mas_Nagruzka, const QString &uchitel) {
    for (const QStringList &row : mas_Nagruzka) {
        if (row.size() > 2 && row.at(1) == uchitel) {
            bool ok = false;
            const int number = row.at(2).trimmed().toInt(&ok);
            // Leading and trailing spaces are trimmed; text that is not a number, or a number
            // outside 0..18 such as 19, gives 0, which is white.
            return ok && number >= 0 && number < int(colorr.size()) ? number : 0;
        }
    }
    return 0;
}

Argb teacherColor(const TMasRecord2 &mas_Nagruzka, const QString &uchitel) {
    return colorr[UchCvet(mas_Nagruzka, uchitel)];
}

} // namespace kranvel
