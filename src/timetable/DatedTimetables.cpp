/*
 * Carries out the open, save and clear actions on the grid held in Session, for a dated timetable
 * or for the weekly template. Each action asks the user first through UserPrompts and returns
 * false when the user declines or the data is refused. Saving checks for forbidden characters in
 * the grid shown. In template mode it also checks the other stored weekdays, then writes the whole
 * template with SetkaSave. Otherwise it writes the absent teachers and then the dated file under
 * session.targetDate.
 */
#include "timetable/DatedTimetables.h"

#include "model/AllowedText.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/AbsenceFile.h"
#include "timetable/GridShape.h"
#include "timetable/LessonTotals.h"
#include "timetable/SecondShift.h"
#include "timetable/TimetableFile.h"
#include "timetable/Weekdays.h"
#include "timetable/WeeklyTemplate.h"

#include <QDir>
#include <QFileInfo>

namespace kranvel {

namespace {

bool holdsForbiddenCharacters(const DayGrid &grid) {
    return anyLessonCell(grid, [](const GridCell &cell) {
        // Only the lesson and room texts of the cells that anyLessonCell visits are tested.
        return ZapretSimv(cell.lesson) || ZapretSimv(cell.room);
    });
}

// A weekday of the template other than the one shown whose lessons or rooms hold a
// character that may not be saved; 0 when there is none.
int templateDayWithForbiddenCharacters(const Session &session) {
    const DayGrid &grid = session.grid;
    // The template's weekdays are numbered 1 to 7. The one shown is skipped because its current
    // text is in the grid, which holdsForbiddenCharacters checks.
    for (int d = 1; d <= 7; ++d) {
        if (d == session.vibr_den_set)
            continue;
        const TSetkaMas &day = session.Setka[d];
        for (int i = 1; i <= grid.rowCount(); ++i) {
            for (int j = 1; j <= grid.klassvis(); ++j) {
                // value() yields an empty string for a row or class a stored day lacks, and an
                // empty string passes the check, so shorter days are not refused.
                if (ZapretSimv(day.SetkaMasUr.value(i).value(j)) ||
                    ZapretSimv(day.SetkaMasKab.value(i).value(j)))
                    return d;
            }
        }
    }
    return 0;
}

} // namespace

const QString &dropChangesQuestion() {
    static const QString text =
        QStringLiteral("Все несохраненные изменения будут удалены.\r\nПродолжить?");
    return text;
}

bool openDate(Session &session, Database &db, UserPrompts &prompts, const QDate &date,
              OpenRole role) {
    if (!prompts.ask(dropChangesQuestion()))
        return false;
    const QString file = timetableFile(date);
    // The relative file name is resolved against the workspace folder session.adr.
    if (QFileInfo::exists(QDir(session.adr).filePath(file))) {
        RaspLoad(session, db, prompts, file, 1);
    } else {
        RaspClear(session);
        prompts.inform(QStringLiteral("А расписания на ") + DateShort(date) +
                       QStringLiteral(" не существует"));
        VtorayaSmenaBlok(session, 1);
    }
    // Opening to copy from a date leaves the target date and its absent teachers unchanged, so the
    // loaded grid can then be saved under the target date.
    if (role == OpenRole::Edit) {
        session.targetDate = date;
        loadAbsences(session, date);
    }
    return true;
}

bool refuseForbiddenCharacters(const Session &session, UserPrompts &prompts) {
    if (!holdsForbiddenCharacters(session.grid))
        return false;
    prompts.inform(QStringLiteral("Содержатся запрещенные символы.\r") + soob_zapret_simv,
                   MessageKind::Warning);
    return true;
}

bool saveDatedTimetable(Session &session, UserPrompts &prompts, const QDate &date) {
    // The absent teachers go first: the message of a saved day comes last.
    QString error;
    // When the absence file cannot be written, the timetable is not written either, and the user
    // is told the file name and the reason.
    if (!saveAbsences(session, date, &error)) {
        prompts.inform(QStringLiteral("Не удалось сохранить файл %1:\r%2")
                           .arg(QFileInfo(absenceFile(date)).fileName(), error),
                       MessageKind::Error);
        return false;
    }
    return RaspSave(session, prompts, timetableFile(date),
                    QStringLiteral("Расписание на ") + day2(date) +
                        QStringLiteral(" успешно сохранено"));
}

bool saveDay(Session &session, Database &db, UserPrompts &prompts) {
    if (refuseForbiddenCharacters(session, prompts))
        return false;
    // Template mode saves all seven weekdays at once, so every stored day is checked before the
    // user is asked.
    if (session.mode == Mode::Template) {
        // The whole week is written: no weekday may hold what the shown one may not.
        if (const int d = templateDayWithForbiddenCharacters(session)) {
            prompts.inform(QStringLiteral("Содержатся запрещенные символы в сетке на ") +
                               daySet2(d) + QStringLiteral(".\r") + soob_zapret_simv,
                           MessageKind::Warning);
            return false;
        }
        if (!prompts.ask(QStringLiteral("Сохранить сетку?")))
            return false;
        return SetkaSave(session, db, prompts);
    }
    // A dated save always goes to the target date, even when the grid was loaded from another date
    // to copy it.
    if (!prompts.ask(QStringLiteral("Сохранить расписание на ") + day2(session.targetDate) +
                     QLatin1Char('?')))
        return false;
    return saveDatedTimetable(session, prompts, session.targetDate);
}

bool clearDay(Session &session, UserPrompts &prompts) {
    if (!prompts.ask(QStringLiteral("Несохраненные данные будут удалены.\r\nОчистить?")))
        return false;
    RaspClear(session);
    // RaspClear empties only the grid; the template's stored copy of the weekday needs its own
    // clearing, or it would still hold the old lessons.
    if (session.mode == Mode::Template)
        clearTemplateDay(session);
    MaxUrVsego(session);
    return true;
}

} // namespace kranvel
