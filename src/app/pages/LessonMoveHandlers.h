#pragma once

#include "editing/EntryOutcome.h"
#include "editing/LessonMoves.h"

#include <QObject>
#include <QTimer>

namespace kranvel {

class EditHistory;
class GridView;
struct Session;

// Dragging lessons in the day grid: the press, the drag and the release on a lesson cell, the
// glide of the other lesson (every 10 ms on the UI thread) and Timer1, which makes the
// exchange.
class LessonMoveHandlers : public QObject {
    Q_OBJECT
public:
    static constexpr int GlideInterval = 10; // ms per glide step
    static constexpr int Timer1Interval = 50;

    LessonMoveHandlers(Session &session, EditHistory &history, GridView *grid);

    const LessonMoves &moves() const { return m_moves; }
    // A lesson is being dragged, glides or waits for its exchange.
    bool busy() const { return m_moves.pressed() || m_moves.moving(); }
    QTimer *timer1() { return &m_timer1; }

Q_SIGNALS:
    // The pressed lesson began to move: the week-count callout and the pick lists are hidden.
    void dragStarted();
    // The release or the exchange changed what the page shows.
    void handled(const kranvel::EntryOutcome &outcome);

private:
    void UrokMouseDown(int row, int column, Qt::MouseButton button, int yInCell);
    void UrokMouseMove(int y);
    void UrokMouseUp();
    void glideStep();
    void Timer1Timer();
    // The dragged lesson (and the one gliding) drawn where the move state puts them.
    void showPositions();

    Session &m_session;
    GridView *m_grid;
    LessonMoves m_moves;
    QTimer m_timer1;
    QTimer m_glide;
    bool m_moved = false; // the lesson pressed has moved
};

} // namespace kranvel
