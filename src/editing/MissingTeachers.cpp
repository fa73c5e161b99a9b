/*
 * Finds lessons that have text but no teacher and builds the warning panel's memo from them,
 * grouped by class. Also steps the warning's blink and picks its button caption.
 */
#include "editing/MissingTeachers.h"

#include "model/Session.h"

#include <QRandomGenerator>

namespace kranvel {

QList<LessonWithoutTeacher> lessonsWithoutTeacher(const DayGrid &grid) {
    QList<LessonWithoutTeacher> lessons;
    // Columns are the outer loop and rows the inner one, and cell(j, i) takes the row first, so
    // the list comes out class by class.
    for (int i = 1; i <= grid.klassvis(); ++i) {
        for (int j = 1; j <= grid.rowCount(); ++j) {
            const GridCell &cell = grid.cell(j, i);
            if (!cell.lesson.isEmpty() && cell.teacher.isEmpty())
                lessons.append({j, i, cell.lesson});
        }
    }
    return lessons;
}

MissingTeacherList NetUchit(const Session &session) {
    const DayGrid &grid = session.grid;
    MissingTeacherList list;
    int shownClass = 0;
    for (const LessonWithoutTeacher &lesson : lessonsWithoutTeacher(grid)) {
        // Because the list is grouped by class, each class name is written once, before its first
        // lesson.
        if (lesson.column != shownClass) {
            shownClass = lesson.column;
            list.memo += grid.header(shownClass) + QLatin1Char('\n');
        }
        list.memo += lesson.lesson + QLatin1Char('\n');
    }
    list.warning = !list.memo.isEmpty();
    return list;
}

WarningGlow Timer4Step(WarningGlow glow) {
    // From 0 the alpha climbs by 10 to 250, which is above 244. It then falls back to 0 and turns
    // upward again.
    if (glow.migan > 244)
        glow.migan_mn = -10;
    if (glow.migan <= 0)
        glow.migan_mn = 10;
    glow.migan += glow.migan_mn;
    return glow;
}

const QStringList &netUchCaptions() {
    static const QStringList captions{
        QStringLiteral("Печально"),
        QStringLiteral("Ну и ладно"),
        QStringLiteral("Я все исправлю"),
        QStringLiteral("Так надо"),
    };
    return captions;
}

QString pickNetUchCaption(QRandomGenerator &random) {
    const QStringList &captions = netUchCaptions();
    return captions.at(random.bounded(int(captions.size())));
}

} // namespace kranvel
