/*
 * Builds cover suggestions for the lessons of the teachers in whose and enters them into the grid.
 * Each entry point builds a CoverFinder whose excluded teachers are session.absentTeachers plus
 * whose, so neither group is offered as cover. coverPlan and coverOf only read the session.
 * putCover, dropLesson and coverAll change the grid and pass the prompts on to the entry handlers
 * that run the checks after a change.
 */
#include "editing/CoverPlan.h"

#include "editing/AbsentLessons.h"
#include "editing/GridBounds.h"
#include "editing/LessonEntry.h"
#include "model/Session.h"

namespace kranvel {

namespace {

// Keeps absentTeachers in their order and appends each name of whose not yet present, so a name in
// both lists appears once; for absent {A} and whose {B, A} the result is {A, B}.
QStringList excluded(const Session &session, const QStringList &whose) {
    QStringList names = session.absentTeachers;
    for (const QString &name : whose) {
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

QList<LessonCover> coverPlan(const Session &session, const QStringList &whose) {
    CoverFinder finder(session, excluded(session, whose));
    QList<LessonCover> plan;
    // One LessonCover per lesson of whose, in the order lessonsOfTeachers returns the cells; a
    // cover with no candidates is still listed.
    for (const CellPos &cell : lessonsOfTeachers(session.grid, whose))
        plan << finder.candidatesFor(cell.row, cell.column);
    return plan;
}

LessonCover coverOf(const Session &session, const QStringList &whose, int row, int column) {
    return CoverFinder(session, excluded(session, whose)).candidatesFor(row, column);
}

EntryOutcome putCover(Session &session, UserPrompts &prompts, int row, int column,
                      const QString &subject) {
    // An out-of-grid or locked cell gives a default outcome, whose focus is Stay, and the grid is
    // not touched.
    if (!isLessonCell(session.grid, row, column) || session.grid.cell(row, column).locked())
        return {};
    return ListBox4DblClick(session, prompts, row, column, subject);
}

EntryOutcome dropLesson(Session &session, UserPrompts &prompts, int row, int column) {
    DayGrid &grid = session.grid;
    if (!isLessonCell(grid, row, column) || grid.cell(row, column).locked())
        return {};
    // The lesson is emptied before UrokKeyUp handles it as a Delete, and the room only afterwards,
    // before KabKeyUp; the outcome returned is KabKeyUp's.
    grid.cell(row, column).lesson.clear();
    UrokKeyUp(session, prompts, EntryKey::Delete, row, column);
    grid.cell(row, column).room.clear();
    return KabKeyUp(session, EntryKey::Delete, row, column);
}

CoverReport coverAll(Session &session, UserPrompts &prompts, const QStringList &whose) {
    CoverReport report;
    CoverFinder finder(session, excluded(session, whose));
    QList<CellPos> cells;
    QStringList subjects;
    // The cells are those of the day as it was; each is looked at again after the choices
    // before it, with the teachers they bring, and the checks run once at the end.
    for (const CellPos &cell : lessonsOfTeachers(session.grid, whose)) {
        const LessonCover cover = finder.candidatesFor(cell.row, cell.column);
        if (cover.candidates.isEmpty()) {
            report.uncovered << cover;
            continue;
        }
        // The first candidate is taken, so the order candidatesFor returns decides which teacher
        // covers.
        const CoverCandidate &best = cover.candidates.first();
        GridCell &entered = session.grid.cell(cell.row, cell.column);
        entered.lesson = best.lesson;
        entered.teacher = best.teacherText;
        // Keeps the finder in step with the lesson and teacher text just written, before the next
        // cell is looked at.
        finder.gridChanged();
        cells << cell;
        subjects << best.lesson;
        report.covered << CoverChoice{cell.row, cell.column, cover.lesson, cover.teacher, best};
    }
    // cells and subjects are filled together, so subjects[k] is the lesson entered at cells[k];
    // only lesson and teacher text were written above.
    putSubjects(session, prompts, cells, subjects);
    return report;
}

} // namespace kranvel
