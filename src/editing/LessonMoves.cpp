/*
 * Drives the drag that exchanges a lesson with another row of its class column, as a state machine
 * in MoveState.peremesen. A left press records the grab, moves update the drawn top, and the
 * release snaps the lesson to a row with dropRow. A drop on another unlocked row sets either the
 * glide (1), which animationStep advances, or the due exchange (2). Timer1Timer then swaps the two
 * cells and their template entries, redoes marks, room colours and idle markers, moves the focus,
 * and returns to 0.
 */
#include "editing/LessonMoves.h"

#include "editing/EditHistory.h"
#include "editing/GridBounds.h"
#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/TeacherMarks.h"
#include "editing/WeekCounts.h"
#include "model/Session.h"
#include "timetable/GridGeometry.h"

#include <cmath>

namespace kranvel {

namespace {

constexpr double CellHeight = gridGeometry::CellHeight;

// The teacher marks after a move or a click on a lesson, by the display mode.
void redoTeacherMarks(Session &session, int i, int j) {
    switch (session.displayMode) {
    case DisplayMode::SelectedTeacher:
        // In SelectedTeacher mode the marks follow the teacher of cell (i, j); in Clashes mode
        // they are redone with no teacher name.
        PoiskUchit(session, session.grid.cell(i, j).teacher, 0);
        break;
    case DisplayMode::Clashes:
        PoiskUchit(session, QString(), 0);
        break;
    case DisplayMode::None:
        break;
    }
}

} // namespace

LessonMoves::LessonMoves(Session &session, EditHistory *history)
    : m_session(session)
    , m_history(history) {
}

double LessonMoves::rowTop(int row) {
    // With a CellHeight of 20 the rows sit 45 pixels apart: row 1 at 5, row 2 at 50, row 3 at 95.
    return 2 * CellHeight * row - 2 * CellHeight + 5 * row;
}

int LessonMoves::dropRow(double top, int maxUr) {
    // With CellHeight 20, a top of 50 gives 80/45 ≈ 1.78, so row 2; a top of 5 gives row 1. Ties
    // go to the even row. The result is clamped to 1..maxUr, or to 1 when maxUr is below 1.
    const double row = (top - 10 + 2 * CellHeight) / (2 * CellHeight + 5);
    const int k = gridGeometry::roundHalfEven(row);
    return qBound(1, k, qMax(maxUr, 1));
}

bool LessonMoves::UrokMouseDown(PressButton button, bool arrangementIdle, int i, int j,
                                double pressY) {
    const bool started = arrangementIdle && m_state.peremesen == 0 && button == PressButton::Left &&
                         !m_rightPressed && isLessonCell(m_session.grid, i, j);
    if (started) {
        m_pressed = true;
        m_pressY = pressY;
        m_dragged = {i, j};
        m_top = rowTop(i);
    }
    // Recorded after the check on every press, so a right press blocks only the next press: right,
    // then left (refused), then left (starts).
    m_rightPressed = button == PressButton::Right;
    return started;
}

bool LessonMoves::UrokMouseMove(double mouseY) {
    if (!m_pressed || m_session.grid.cell(m_dragged.row, m_dragged.column).locked())
        return false;
    m_top = mouseY - m_pressY;
    return true;
}

ReleaseOutcome LessonMoves::UrokMouseUp(bool animate) {
    ReleaseOutcome release;
    if (!m_pressed)
        return release;
    m_pressed = false;
    const DayGrid &grid = m_session.grid;
    const int i = m_dragged.row;
    const int j = m_dragged.column;
    if (!isLessonCell(grid, i, j))
        return release;
    EntryOutcome &outcome = release.outcome;
    if (m_session.mode == Mode::Template) {
        outcome.weekCount = PodshetKolUr(m_session, grid.cell(i, j).lesson, j);
        outcome.countCell = {i, j};
    }
    int k = dropRow(m_top, grid.rowCount());
    // A drop on a locked row becomes a drop on the origin row, which ends below as a plain click.
    if (grid.cell(k, j).locked())
        k = i;
    // The _kon fields hold the origin row and the _nach fields the target, because the glide moves
    // the target's lesson toward the origin.
    m_state.y_kon = rowTop(i);
    m_state.y_nach = rowTop(k);
    m_state.y_num_nach = k;
    m_state.y_num_kon = i;
    m_state.x_nach = j;
    m_top = rowTop(k);
    outcome.teacherLabel = grid.cell(i, j).teacher;
    outcome.cell = {i, j};
    if (k != i) {
        // Gives about ten glide steps. With CellHeight 20, from row 2 (top 50) to row 4 (top 140)
        // the step is 9, negative because the target lies lower, so that lesson climbs to 50.
        const int step = gridGeometry::roundHalfEven(std::abs(m_state.y_kon - m_state.y_nach) / 10);
        m_state.mn_per_Ur = m_state.y_nach > m_state.y_kon ? -step : step;
        m_state.peremesen = animate ? 1 : 2;
        release.moving = true;
        release.gliding = animate;
    } else {
        redoTeacherMarks(m_session, i, j);
    }
    return release;
}

bool LessonMoves::animationStep() {
    if (m_state.peremesen != 1)
        return false;
    const double t = m_state.y_nach;
    const int step = m_state.mn_per_Ur;
    if (step == 0 || (step > 0 && t >= m_state.y_kon) || (step < 0 && t <= m_state.y_kon)) {
        m_state.peremesen = 2;
        return false;
    }
    m_state.y_nach += step;
    return true;
}

std::optional<EntryOutcome> LessonMoves::Timer1Timer() {
    if (m_state.peremesen == 0)
        return std::nullopt;
    if (m_state.peremesen != 2) {
        if (m_session.showIdle)
            Okna(m_session, 1);
        return std::nullopt;
    }
    const CellPos from{m_state.y_num_kon, m_state.x_nach};
    const CellPos to{m_state.y_num_nach, m_state.x_nach};
    // begin comes before the exchange and commit after the marks, room colours and idle markers
    // are redone, so the two calls bracket the whole change.
    if (m_history)
        m_history->begin(from);
    exchange();
    EntryOutcome outcome;
    const DayGrid &grid = m_session.grid;
    if (isLessonCell(grid, to.row, to.column) && !grid.cell(to.row, to.column).locked())
        outcome = EntryOutcome::focusing(FocusTarget::LessonCell, to);
    outcome.cell = to;
    if (m_session.displayMode != DisplayMode::None)
        redoTeacherMarks(m_session, to.row, to.column);
    KabPoisk(m_session);
    m_state.peremesen = 0;
    if (m_session.showIdle)
        Okna(m_session, 1);
    if (m_history)
        m_history->commit(to);
    m_dragged = {};
    return outcome;
}

void LessonMoves::exchange() {
    DayGrid &grid = m_session.grid;
    const int j = m_state.x_nach;
    const int a = m_state.y_num_nach;
    const int b = m_state.y_num_kon;
    if (!isLessonCell(grid, a, j) || !isLessonCell(grid, b, j))
        return;
    GridCell &first = grid.cell(a, j);
    GridCell &second = grid.cell(b, j);
    std::swap(first.lesson, second.lesson);
    std::swap(first.style, second.style);
    std::swap(first.background, second.background);
    std::swap(first.room, second.room);
    std::swap(first.teacher, second.teacher);
    if (m_session.mode != Mode::Template)
        return;
    TSetkaMas &day = m_session.Setka[m_session.vibr_den_set];
    for (TMasRecord2 *table : {&day.SetkaMasUr, &day.SetkaMasKab}) {
        // Each template table is grown so rows a and b and column j exist before the swap.
        const int rows = qMax(a, b);
        if (table->size() <= rows)
            table->resize(rows + 1);
        for (int row : {a, b}) {
            if ((*table)[row].size() <= j)
                (*table)[row].resize(j + 1);
        }
        std::swap((*table)[a][j], (*table)[b][j]);
    }
}

} // namespace kranvel
