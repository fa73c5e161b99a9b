/*
 * Handlers of the display option radio buttons. Each re-marks the teacher cells through PoiskUchit
 * in mode 0 and then moves the focus to a lesson cell. The change handlers start at cell (1, 1);
 * those for clashes and the selected teacher delegate to RBut2Click and RBut4Click, which return
 * nothing unless session.displayMode matches their option.
 */
#include "editing/DisplayOptions.h"

#include "editing/GridBounds.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"

namespace kranvel {

namespace {

// Goes to lesson cell (i, j) when the grid has it and it is not locked.
EntryOutcome goToVisibleLesson(const DayGrid &grid, int i, int j) {
    // A default outcome keeps the focus where it is, so an out-of-grid or locked cell moves
    // nothing.
    if (!isLessonCell(grid, i, j) || grid.cell(i, j).locked())
        return {};
    return EntryOutcome::goToLesson(grid, {i, j});
}

} // namespace

EntryOutcome RBut2Click(Session &session, int i, int j) {
    if (session.displayMode != DisplayMode::Clashes)
        return {};
    PoiskUchit(session, QString(), 0);
    return goToVisibleLesson(session.grid, i, j);
}

EntryOutcome RBut4Click(Session &session, int i, int j) {
    if (session.displayMode != DisplayMode::SelectedTeacher)
        return {};
    const DayGrid &grid = session.grid;
    PoiskUchit(session, isLessonCell(grid, i, j) ? grid.cell(i, j).teacher : QString(), 0);
    return goToVisibleLesson(grid, i, j);
}

EntryOutcome sRadioButton2Change(Session &session) {
    if (session.radio_but_click != 0)
        return {};
    return RBut2Click(session, 1, 1);
}

EntryOutcome sRadioButton3Change(Session &session) {
    if (session.displayMode != DisplayMode::None)
        return {};
    PoiskUchit(session, QString(), 0);
    return goToVisibleLesson(session.grid, 1, 1);
}

EntryOutcome sRadioButton4Change(Session &session) {
    if (session.radio_but_click != 0)
        return {};
    return RBut4Click(session, 1, 1);
}

} // namespace kranvel
