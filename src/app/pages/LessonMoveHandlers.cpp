/*
 * Handles dragging a lesson cell in the grid by passing the grid's press, move and release signals
 * to a LessonMoves object and drawing what its state says as floating cells. After a release that
 * starts a move, two QTimers take over. The glide timer advances the animation of the other
 * lesson, and Timer1 polls LessonMoves until the exchange happens. Both timers stop once the
 * exchange returns an outcome. showPositions rebuilds the whole floating list from the move state
 * after every step, so nothing drawn is kept between calls.
 */
#include "app/pages/LessonMoveHandlers.h"

#include "app/grid/GridView.h"
#include "model/Session.h"

#include <cmath>
#include <utility>

namespace kranvel {

namespace {

// Middle and extra buttons all become Other.
PressButton pressButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PressButton::Left;
    case Qt::RightButton:
        return PressButton::Right;
    default:
        return PressButton::Other;
    }
}

// Rounds to the nearest pixel, halves away from zero, e.g. 12.5 gives 13.
int pixels(double top) {
    return int(std::lround(top));
}

} // namespace

// The grid is the QObject parent, so these handlers are deleted with the grid.
LessonMoveHandlers::LessonMoveHandlers(Session &session, EditHistory &history, GridView *grid)
    : QObject(grid)
    , m_session(session)
    , m_grid(grid)
    , m_moves(session, &history) {
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(Timer1Interval);
    m_glide.setInterval(GlideInterval);
    connect(&m_timer1, &QTimer::timeout, this, &LessonMoveHandlers::Timer1Timer);
    connect(&m_glide, &QTimer::timeout, this, &LessonMoveHandlers::glideStep);
    connect(grid, &GridView::lessonPressed, this, &LessonMoveHandlers::UrokMouseDown);
    connect(grid, &GridView::pressedMouseMoved, this, &LessonMoveHandlers::UrokMouseMove);
    connect(grid, &GridView::pressReleased, this, &LessonMoveHandlers::UrokMouseUp);
}

void LessonMoveHandlers::UrokMouseDown(int row, int column, Qt::MouseButton button, int yInCell) {
    // Reset on every press, so dragStarted is emitted at most once per press.
    m_moved = false;
    // From now on the mouse drags the lesson, also when it was pressed on the cell's editor.
    if (m_moves.UrokMouseDown(pressButton(button), !m_grid->readOnly(), row, column, yInCell))
        m_grid->setFloating({}, true);
}

void LessonMoveHandlers::UrokMouseMove(int y) {
    // When LessonMoves reports no drag movement, nothing is redrawn and the frame stays.
    if (!m_moves.UrokMouseMove(y))
        return;
    // A press alone is a click, which closes the pick lists itself.
    if (!std::exchange(m_moved, true))
        Q_EMIT dragStarted();
    // The cells are redrawn before the frame is moved onto the dragged cell.
    showPositions();
    const CellPos cell = m_moves.draggedCell();
    m_grid->RamkaKoord(cell.row, cell.column);
}

void LessonMoveHandlers::UrokMouseUp() {
    // A release with no accepted press, such as a press LessonMoves refused, is ignored.
    if (!m_moves.pressed())
        return;
    const ReleaseOutcome release = m_moves.UrokMouseUp(m_session.settings.animateMoves);
    const CellPos cell = release.outcome.cell;
    showPositions();
    // Only cell rows from 1 up get the frame.
    if (cell.row >= 1)
        m_grid->RamkaKoord(cell.row, cell.column);
    // Timer1 runs for every move. The glide timer runs only when the settings ask for animation,
    // so without it the exchange waits on Timer1 alone.
    if (release.moving) {
        m_timer1.start();
        if (release.gliding)
            m_glide.start();
    }
    Q_EMIT handled(release.outcome);
}

void LessonMoveHandlers::glideStep() {
    // The last glide position is still drawn after the animation ends.
    if (!m_moves.animationStep())
        m_glide.stop();
    showPositions();
}

void LessonMoveHandlers::Timer1Timer() {
    const std::optional<EntryOutcome> exchanged = m_moves.Timer1Timer();
    // With no exchange yet, Timer1 keeps polling for as long as LessonMoves reports a move.
    if (!exchanged) {
        if (!m_moves.moving())
            m_timer1.stop();
        // The idle markers were counted again.
        if (m_session.showIdle)
            Q_EMIT handled({});
        return;
    }
    // Both timers stop so that no glide step redraws after the exchange.
    m_timer1.stop();
    m_glide.stop();
    showPositions();
    Q_EMIT handled(*exchanged);
}

void LessonMoveHandlers::showPositions() {
    // An empty list clears the floating cells.
    QList<FloatingCell> cells;
    const MoveState &state = m_moves.state();
    if (m_moves.pressed()) {
        const CellPos cell = m_moves.draggedCell();
        cells << FloatingCell{cell.row, cell.column, pixels(m_moves.draggedTop()), false};
    } else if (m_moves.moving()) {
        // The dragged lesson sits in the target row; the target's lesson glides over it.
        cells << FloatingCell{state.y_num_kon, state.x_nach,
                              pixels(LessonMoves::rowTop(state.y_num_nach)), true};
        // The target's lesson is drawn at its current glide position.
        cells << FloatingCell{state.y_num_nach, state.x_nach, pixels(state.y_nach), true};
    }
    m_grid->setFloating(cells, m_moves.pressed());
}

} // namespace kranvel
