/*
 * Shapes and empties the day grid kept in the session. KlassCreate sizes the grid and each
 * weekday's two template tables to the class list and max_ur, writes the headers through NamKlass
 * and pulls the lesson choosers back into range. RaspClear resets every visible cell and row, then
 * lets VtorayaSmenaBlok lay the second-shift division over the cleared grid.
 */
#include "timetable/GridShape.h"

#include "model/Session.h"
#include "timetable/SecondShift.h"

#include <algorithm>

namespace kranvel {

namespace {

// Reshapes one template table to rows 0..rows and columns 0..columns, keeping its texts.
void reshapeTemplateTable(TMasRecord2 &table, int rows, int columns) {
    // Index 0 stays a label row and a label column of its own, so 6 lessons and 3 classes give 7
    // rows of 4 strings each.
    table.resize(rows + 1);
    for (QStringList &row : table)
        row.resize(columns + 1);
}

} // namespace

void KlassCreate(Session &session) {
    const int columns = int(session.mas_Klass.size());
    const int rows = session.max_ur;
    session.grid.resize(rows, columns);
    // Setka is indexed by weekday 1..7, and each day has a lesson table and a room table.
    for (int day = 1; day <= 7; ++day) {
        reshapeTemplateTable(session.Setka[day].SetkaMasUr, rows, columns);
        reshapeTemplateTable(session.Setka[day].SetkaMasKab, rows, columns);
    }
    // Header column k + 1 shows class entry k; an entry with fewer than two fields has no name at
    // index 1 and gets an empty header.
    for (int k = 0; k < columns; ++k) {
        const QStringList &klass = session.mas_Klass.at(k);
        session.grid.setHeader(k + 1,
                               klass.size() >= 2 ? NamKlass(session, klass.at(1)) : QString());
    }
    session.max_ur_staroe = rows;
    // The arrangement's lesson choosers offer 0..max_ur only.
    for (int *chooser : {&session.cbox11, &session.cbox12, &session.cbox21, &session.cbox22})
        *chooser = std::clamp(*chooser, 0, rows);
}

QString NamKlass(const Session &session, const QString &name) {
    return session.settings.capitalClassLetters ? name.toUpper() : name.toLower();
}

void RaspClear(Session &session) {
    DayGrid &grid = session.grid;
    session.teacherLabel.clear();
    grid.note.clear();
    for (int i = 1; i <= grid.rowCount(); ++i) {
        grid.row(i).frozen = false;
        for (int j = 1; j <= grid.klassvis(); ++j) {
            GridCell &cell = grid.cell(i, j);
            cell.lesson.clear();
            cell.lessonColor = colors::Black;
            cell.background = colors::White;
            cell.style = StyleBold;
            cell.room.clear();
            cell.teacher.clear();
            cell.lockLabel.clear();
            cell.idleShown = false;
            cell.idleCount.clear();
        }
    }
    // This runs after the loop because the loop resets every background to white; the second-shift
    // division is laid on top again.
    VtorayaSmenaBlok(session, 1);
}

} // namespace kranvel
