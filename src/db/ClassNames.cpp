#include "db/ClassNames.h"

#include <QLocale>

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

QString shownClassName(const QString &name, bool capitalLetters) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    return capitalLetters ? russian.toUpper(name) : russian.toLower(name);
}

} // namespace kranvel
