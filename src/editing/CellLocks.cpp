/*
 * Locks and unlocks lesson cells of the day grid, either one cell or every lesson of a teacher,
 * and says where the focus goes next. Teacher-wide locking hands each name of the cell's teacher
 * text to BlokUch, which walks all lesson cells and matches names exactly. BlokUchNach first looks
 * for a clash, in the way the current display mode marks them, and asks before locking.
 */
#include "editing/CellLocks.h"

#include "editing/GridBounds.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/TeacherText.h"
#include "model/UserPrompts.h"

namespace kranvel {

namespace {

// Sets the lock of every lesson of one teacher name (exact first or second name).
void setTeacherLocks(DayGrid &grid, QStringView uch, bool locked) {
    // The name must equal uch1 or uch2 in full; a teacher text that merely contains uch is not
    // touched.
    forEachLessonCell(grid, [&](int i, int j, const GridCell &cell) {
        if (cell.lesson.isEmpty() || cell.teacher.isEmpty())
            return;
        const TeacherNameViews names = splitTeacherView(cell.teacher);
        if (names.uch1 != uch && names.uch2 != uch)
            return;
        if (locked)
            grid.lock(i, j);
        else
            grid.unlock(i, j);
    });
}

// Runs BlokUch with rez for each non-empty name of the teacher text of cell (i, j).
bool lockTeachersOf(Session &session, int i, int j, int rez) {
    // Cells outside the grid or without a lesson or teacher give false, and the caller then
    // returns an empty outcome with nothing changed.
    if (!isLessonCell(session.grid, i, j))
        return false;
    const GridCell &cell = session.grid.cell(i, j);
    if (cell.lesson.isEmpty() || cell.teacher.isEmpty())
        return false;
    // The views below point into this local copy, not into the grid cell, because BlokUch changes
    // the grid while the loop runs.
    const QString teacher = cell.teacher;
    const TeacherNameViews names = splitTeacherView(teacher);
    for (const QStringView name : {names.uch1, names.uch2}) {
        if (!name.isEmpty())
            BlokUch(session, name, rez);
    }
    return true;
}

// "совпадения": whether a marked lesson's teacher text names uch1 or uch2 of cell (i, j).
bool teacherHasMarkedLesson(const DayGrid &grid, const TeacherNameViews &names) {
    // Names and texts are both wrapped in ", " … ",", so a match needs separators on both sides:
    // ", Ivanov, Petrov," contains ", Petrov," but not ", Petro,".
    QStringList wrapped;
    for (const QStringView name : {names.uch1, names.uch2}) {
        if (!name.isEmpty())
            wrapped << QLatin1String(", ") + name.toString() + QLatin1Char(',');
    }
    // Cell (i, j) is not excluded, so its own mark counts too.
    return anyLessonCell(grid, [&wrapped](const GridCell &cell) {
        if (!cell.marked() || cell.lesson.isEmpty() || cell.teacher.isEmpty())
            return false;
        const QString text = QLatin1String(", ") + cell.teacher + QLatin1Char(',');
        for (const QString &name : std::as_const(wrapped)) {
            if (text.contains(name))
                return true;
        }
        return false;
    });
}

// "выбранного учителя": whether some row has two or more marked lessons.
bool rowWithTwoMarks(const DayGrid &grid) {
    // The count starts again on each row, and the search stops at the second mark found.
    for (int i = 1; i <= grid.rowCount(); ++i) {
        int marks = 0;
        for (int j = 1; j <= grid.klassvis(); ++j) {
            if (grid.cell(i, j).marked() && ++marks >= 2)
                return true;
        }
    }
    return false;
}

} // namespace

QString lockClashQuestion() {
    return QStringLiteral("Этот предмет имеет совпадение\rВсе равно заблокировать?");
}

EntryOutcome BlokUrYachejka(Session &session, int i, int j) {
    if (!isLessonCell(session.grid, i, j))
        return {};
    session.grid.lock(i, j);
    return EntryOutcome::focusing(FocusTarget::RoomCell, {i, j});
}

EntryOutcome RazBlokUrYachejka(Session &session, int i, int j) {
    if (!isLessonCell(session.grid, i, j))
        return {};
    session.grid.unlock(i, j);
    return EntryOutcome::focusing(FocusTarget::LessonCell, {i, j});
}

void BlokUch(Session &session, QStringView uch, int rez) {
    // Any other rez changes nothing.
    if (rez == 1 || rez == 2)
        setTeacherLocks(session.grid, uch, rez == 1);
}

EntryOutcome BlokUrUchitel(Session &session, int i, int j) {
    if (!lockTeachersOf(session, i, j, 1))
        return {};
    return EntryOutcome::focusing(FocusTarget::RoomCell, {i, j});
}

EntryOutcome RazBlokUrUchitel(Session &session, int i, int j) {
    if (!lockTeachersOf(session, i, j, 2))
        return {};
    return EntryOutcome::focusing(FocusTarget::LessonCell, {i, j});
}

EntryOutcome BlokUchNach(Session &session, UserPrompts &prompts, int i, int j) {
    const DayGrid &grid = session.grid;
    if (!isLessonCell(grid, i, j))
        return {};
    const GridCell &cell = grid.cell(i, j);
    // While no marks are shown (DisplayMode::None) the lesson is not locked at all.
    if (session.displayMode == DisplayMode::None || cell.lesson.isEmpty() || cell.teacher.isEmpty())
        return {};
    // In Clashes mode only marked lessons of this cell's teachers count; otherwise any row with
    // two marks, in any class, leads to the question.
    const bool clash = session.displayMode == DisplayMode::Clashes
                           ? teacherHasMarkedLesson(grid, splitTeacherView(cell.teacher))
                           : rowWithTwoMarks(grid);
    // Declining the question returns an empty outcome and locks nothing.
    if (clash && !prompts.ask(lockClashQuestion()))
        return {};
    return BlokUrUchitel(session, i, j);
}

} // namespace kranvel
