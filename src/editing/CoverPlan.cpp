#include "editing/CoverPlan.h"

#include "editing/AbsentLessons.h"
#include "editing/GridBounds.h"
#include "editing/LessonEntry.h"
#include "model/Session.h"

namespace kranvel {

namespace {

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
    for (const CellPos &cell : lessonsOfTeachers(session.grid, whose))
        plan << finder.candidatesFor(cell.row, cell.column);
    return plan;
}

LessonCover coverOf(const Session &session, const QStringList &whose, int row, int column) {
    return CoverFinder(session, excluded(session, whose)).candidatesFor(row, column);
}

EntryOutcome putCover(Session &session, UserPrompts &prompts, int row, int column,
                      const QString &subject) {
    if (!isLessonCell(session.grid, row, column) || session.grid.cell(row, column).locked())
        return {};
    return ListBox4DblClick(session, prompts, row, column, subject);
}

EntryOutcome dropLesson(Session &session, UserPrompts &prompts, int row, int column) {
    DayGrid &grid = session.grid;
    if (!isLessonCell(grid, row, column) || grid.cell(row, column).locked())
        return {};
    grid.cell(row, column).lesson.clear();
    UrokKeyUp(session, prompts, EntryKey::Delete, row, column);
    grid.cell(row, column).room.clear();
    return KabKeyUp(session, EntryKey::Delete, row, column);
}

CoverReport coverAll(Session &session, UserPrompts &prompts, const QStringList &whose) {
    CoverReport report;
    const QStringList absent = excluded(session, whose);
    // The cells are those of the day as it was; each is looked at again before its choice.
    for (const CellPos &cell : lessonsOfTeachers(session.grid, whose)) {
        const LessonCover cover = CoverFinder(session, absent).candidatesFor(cell.row, cell.column);
        if (cover.candidates.isEmpty()) {
            report.uncovered << cover;
            continue;
        }
        const CoverCandidate &best = cover.candidates.first();
        putCover(session, prompts, cell.row, cell.column, best.lesson);
        report.covered << CoverChoice{cell.row, cell.column, cover.lesson, cover.teacher, best};
    }
    return report;
}

} // namespace kranvel
