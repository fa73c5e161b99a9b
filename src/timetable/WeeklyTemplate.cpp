/*
 * Keeps the weekly template, one TSetkaMas per weekday 1..7 in session.Setka holding a lesson
 * table and a room table, in step with the grid on screen. Edits go from grid to template through
 * keepTemplateEdits or the per-cell copies, and from template to grid through SetkaZapol.
 * SetkaSave writes all seven days to the database in one transaction. Every grid-to-template copy
 * targets session.vibr_den_set, so the grid must be stored before that index changes.
 */
#include "timetable/WeeklyTemplate.h"

#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/GridShape.h"
#include "timetable/LoadChecks.h"
#include "timetable/SecondShift.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

// The cell (row, column) of a template table, which grows to hold it: the tables take the
// shape of the database's template, which may have fewer lesson rows than the grid.
QString &templateCell(TMasRecord2 &table, int row, int column) {
    // The table only ever grows. For example, asking for row 5 of a 3-row table resizes it to 6
    // rows and leaves the new rows empty.
    if (table.size() <= row)
        table.resize(row + 1);
    QStringList &cells = table[row];
    if (cells.size() <= column)
        cells.resize(column + 1);
    return cells[column];
}

// Guards the per-cell copies, so edits to a dated timetable never reach the template.
bool templateDayShown(const Session &session) {
    return session.mode == Mode::Template && session.vibr_den_set >= 1 && session.vibr_den_set <= 7;
}

} // namespace

void keepTemplateEdits(Session &session, bool emptySingleSpaces) {
    TSetkaMas &day = session.Setka[session.vibr_den_set];
    forEachLessonCell(session.grid, [&](int i, int j, GridCell &cell) {
        if (emptySingleSpaces && cell.lesson == QLatin1String(" "))
            cell.lesson.clear();
        // templateCell grows the tables, so grid rows beyond the database template's rows are
        // still kept.
        templateCell(day.SetkaMasUr, i, j) = cell.lesson;
        templateCell(day.SetkaMasKab, i, j) = cell.room;
    });
}

void copyLessonToTemplate(Session &session, int i, int j) {
    if (templateDayShown(session))
        templateCell(session.Setka[session.vibr_den_set].SetkaMasUr, i, j) =
            session.grid.cell(i, j).lesson;
}

void copyRoomToTemplate(Session &session, int i, int j) {
    if (templateDayShown(session))
        templateCell(session.Setka[session.vibr_den_set].SetkaMasKab, i, j) =
            session.grid.cell(i, j).room;
}

void SetkaZapol(Session &session, int den, int kab) {
    const TSetkaMas &day = session.Setka[den];
    forEachLessonCell(session.grid, [&](int i, int j, GridCell &cell) {
        cell.lessonColor = colors::Black;
        // value() yields an empty string for a missing row or column, so a shorter template fills
        // the remaining cells with empty text instead of going out of range.
        cell.lesson = day.SetkaMasUr.value(i).value(j).left(DayGrid::LessonMaxLength);
        cell.room =
            kab == 1 ? day.SetkaMasKab.value(i).value(j).left(DayGrid::RoomMaxLength) : QString();
        // The template stores only lessons and rooms, so any teacher text is dropped.
        cell.teacher.clear();
    });
    VtorayaSmenaBlok(session, 1);
}

void rctSetClick(Session &session, int day) {
    // This must run before vibr_den_set changes; otherwise the grid of the day being left would be
    // stored into the new day.
    keepTemplateEdits(session, false);
    session.vibr_den_set = day;
    RaspClear(session);
    SetkaZapol(session, day, 1);
    checksAfterWeekdaySwitch(session);
}

bool SetkaSave(Session &session, Database &db, UserPrompts &prompts) {
    keepTemplateEdits(session, false);
    const int rows = session.grid.rowCount();
    const int columns = session.grid.klassvis();
    // Only the first klassvis classes become columns.
    const QStringList classColumns = Database::classColumns(session.mas_Klass.mid(0, columns));
    // Row i of a table: its id, then the cells of the classes.
    const auto tableRows = [&](TMasRecord2 &table, bool lessons) {
        TMasRecord2 written;
        written.reserve(rows);
        for (int i = 1; i <= rows; ++i) {
            // Column 0 is the row id. templateCell adds any missing rows to the session tables, so
            // every row 1..rows is written.
            QStringList row{templateCell(table, i, 0)};
            for (int j = 1; j <= columns; ++j) {
                QString &text = templateCell(table, i, j);
                // text is a reference, so the single-space lesson is also emptied in the session's
                // template.
                if (lessons && text == QLatin1String(" "))
                    text.clear();
                row << text;
            }
            written << row;
        }
        return written;
    };
    const bool saved = db.transaction([&] {
        for (int d = 1; d <= 7; ++d) {
            TSetkaMas &day = session.Setka[d];
            // Returns false at the first table that fails, so the remaining days are not
            // attempted.
            if (!db.writeRows(TemplateSchema::setkaUrTable(d), classColumns,
                              tableRows(day.SetkaMasUr, true)) ||
                !db.writeRows(TemplateSchema::setkaKabTable(d), classColumns,
                              tableRows(day.SetkaMasKab, false)))
                return false;
        }
        return true;
    });
    if (saved)
        prompts.inform(QStringLiteral("Данные сохранены"));
    return saved;
}

bool img_SB9Click(Session &session, UserPrompts &prompts) {
    if (!prompts.ask(QStringLiteral("Загрузить расписание на ") + day2(session.targetDate) +
                     QStringLiteral(" из сетки?\r\nНесохраненные данные будут удалены.")))
        return false;
    // The weekday is found through its name. A Wednesday gives "Среда", which NumDnya turns into
    // 3.
    SetkaZapol(session, NumDnya(day(session.targetDate)),
               session.settings.roomsFromTemplate ? 1 : 0);
    session.grid.note.clear();
    checksAfterTemplateLoad(session);
    return true;
}

void clearTemplateDay(Session &session) {
    TSetkaMas &day = session.Setka[session.vibr_den_set];
    // Only cells inside the grid are emptied; template rows beyond the grid keep their texts.
    forEachLessonCell(session.grid, [&day](int i, int j, const GridCell &) {
        templateCell(day.SetkaMasUr, i, j).clear();
        templateCell(day.SetkaMasKab, i, j).clear();
    });
}

} // namespace kranvel
