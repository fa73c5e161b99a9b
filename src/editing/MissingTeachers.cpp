#include "editing/MissingTeachers.h"

#include "model/Session.h"

#include <QRandomGenerator>

namespace kranvel {

MissingTeacherList NetUchit(const Session &session) {
    const DayGrid &grid = session.grid;
    MissingTeacherList list;
    for (int i = 1; i <= grid.klassvis(); ++i) {
        QString lessons;
        for (int j = 1; j <= grid.rowCount(); ++j) {
            const GridCell &cell = grid.cell(j, i);
            if (!cell.lesson.isEmpty() && cell.teacher.isEmpty())
                lessons += cell.lesson + QLatin1Char('\n');
        }
        if (!lessons.isEmpty())
            list.memo += grid.header(i) + QLatin1Char('\n') + lessons;
    }
    list.warning = !list.memo.isEmpty();
    return list;
}

WarningGlow Timer4Step(WarningGlow glow) {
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
