/*
 * Supplies the fixed choices for a class name: grades "1" to "12", and letters split once from a
 * space-separated literal into a static list.
 */
#include "db/ClassNames.h"

namespace kranvel {

QStringList classGrades() {
    QStringList grades;
    for (int grade = 1; grade <= 12; ++grade)
        grades << QString::number(grade);
    return grades;
}

QStringList classLetters() {
    static const QStringList letters =
        QStringLiteral("а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш "
                       "щ э ю я")
            .split(QLatin1Char(' '));
    return letters;
}

} // namespace kranvel
