#pragma once

#include "editing/EntryOutcome.h"

namespace kranvel {

class EditHistory;
struct Session;

// The mouse button of a press on a lesson cell.
enum class PressButton { Left, Right, Other };

// The state of a lesson being exchanged with another of its column, shared by the release,
// the glide and the finishing tick.
struct MoveState {
    int peremesen = 0;  // 0 no move; 1 the glide runs; 2 the exchange is due
    int y_num_kon = 0;  // the row the dragged lesson came from
    int y_num_nach = 0; // the row it was dropped on
    int x_nach = 0;     // the class column
    double y_kon = 0;   // top of the row the dragged lesson came from
    double y_nach = 0;  // top of the target row; during the glide, the top of the gliding lesson
    int mn_per_Ur = 0;  // pixels per glide step, negative when gliding upward
};

// What the release of a dragged lesson leaves to the view.
struct ReleaseOutcome {
    EntryOutcome outcome; // teacher label, frame cell and, in template mode, the week count
    bool moving = false;  // a real move: Timer1 is to run
    bool gliding = false; // the glide is to run first
};

// Dragging a lesson up or down its class column to exchange it with the lesson of another row.
// The view forwards the press, the drags and the release on a lesson cell, paces the glide
// with animationStep() every 10 ms on its own thread of control, and calls Timer1Timer() every
// 50 ms while a move is under way; it draws the dragged and the gliding lesson at the tops
// reported here.
class LessonMoves {
public:
    // Each exchange becomes one step of history, when given.
    explicit LessonMoves(Session &session, EditHistory *history = nullptr);

    // The top of the lesson cell of row r (h = 20): 2h*r - 2h + 5r.
    static double rowTop(int row);
    // The row a lesson cell dropped with its top at `top` snaps to, within 1..maxUr.
    static int dropRow(double top, int maxUr);

    // UrokMouseDown on lesson cell (i, j), pressY pixels below the cell's top. A drag starts
    // only with the left button, while the arrangement is idle, no move is under way and the
    // previous press on a lesson was not a right-button one. True when it started (the view
    // hides the week-count callout and the pick lists).
    bool UrokMouseDown(PressButton button, bool arrangementIdle, int i, int j, double pressY);

    // UrokMouseMove: the mouse is at mouseY in the grid area. The dragged lesson follows it
    // vertically; false when nothing moves (no drag, or a locked cell).
    bool UrokMouseMove(double mouseY);

    // UrokMouseUp: the dragged lesson snaps into the row under it; dropped on another row that
    // is not locked, a move begins (gliding when animate). A drop on its own row or on a
    // locked row is a plain click: the marks are redone.
    ReleaseOutcome UrokMouseUp(bool animate);

    // One step of the glide: the lesson of the target row moves by mn_per_Ur toward the
    // dragged lesson's old row. False once it has arrived (peremesen := 2).
    bool animationStep();

    // Timer1Timer: while the glide runs, only the idle markers are checked again; once the
    // exchange is due, the two lessons change places (texts, style, background, room, teacher
    // and, in template mode, the template entries), the marks are redone and the focus goes to
    // the dragged lesson in its new row. An outcome only when the exchange happened.
    std::optional<EntryOutcome> Timer1Timer();

    bool pressed() const { return m_pressed; }
    bool moving() const { return m_state.peremesen != 0; }
    const MoveState &state() const { return m_state; }
    // The lesson being dragged and its top while pressed, or the one snapped into its target.
    CellPos draggedCell() const { return m_dragged; }
    double draggedTop() const { return m_top; }

private:
    void exchange();

    Session &m_session;
    EditHistory *m_history;
    bool m_pressed = false;      // FPressed
    double m_pressY = 0;         // FStartPos.Y
    bool m_rightPressed = false; // clickRightButMouseRaspUr
    CellPos m_dragged;
    double m_top = 0;
    MoveState m_state;
};

} // namespace kranvel
