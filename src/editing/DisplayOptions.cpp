#include "editing/DisplayOptions.h"

#include "editing/TeacherMarks.h"
#include "model/Session.h"

namespace kranvel {

namespace {

// Goes to lesson cell (i, j) when the grid has it and it is not locked.
EntryOutcome goToVisibleLesson(const DayGrid &grid, int i, int j) {
    if (grid.klassvis() < 1 || i < 1 || i > grid.rowCount() || j < 1 || j > grid.klassvis() ||
        grid.cell(i, j).locked())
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
    const bool inGrid = i >= 1 && i <= grid.rowCount() && j >= 1 && j <= grid.klassvis();
    PoiskUchit(session, inGrid ? grid.cell(i, j).teacher : QString(), 0);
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
