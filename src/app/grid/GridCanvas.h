#pragma once

#include "app/grid/GridCellRef.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace kranvel {

struct Session;

// A lesson cell drawn away from its row, with its room cell under it: a lesson being dragged,
// snapped into another row, or gliding into the place of another.
struct FloatingCell {
    int row = 0;
    int column = 0;
    int top = 0;        // top of the lesson cell in the grid area
    bool marker = true; // its idle marker travels with it (hidden while it is dragged)
};

// The grid area's content (inside ScrollBox2): paints every lesson and room cell of the day
// grid, the lock pictures and labels, the idle markers, the marks of the lessons of absent
// teachers (with their hint) and the selection frame Ramka, and reports which cell the mouse
// acts on.
class GridCanvas : public QWidget {
    Q_OBJECT
public:
    GridCanvas(const Session &session, QWidget *parent);

    int columnWidth() const;
    QRect lessonRect(int row, int column) const;
    QRect roomRect(int row, int column) const;
    QRect cellRect(const CellRef &cell) const;

    // The cells drawn away from their rows; the later ones lie over the earlier ones.
    void setFloating(const QList<FloatingCell> &cells);
    const QList<FloatingCell> &floating() const { return m_floating; }
    // Where a cell edit is drawn now: its own place, or where it floats.
    QRect shownCellRect(const CellRef &cell) const;

    // The hint shown over a point: the absent teacher of a lesson there, or an empty text.
    QString hintAt(QPoint pos) const;

    // The cell edit under a point, if any.
    bool cellAt(QPoint pos, CellRef *cell) const;

    // The selection frame around lesson and room cell of (row, column).
    void setFrame(int row, int column, bool shown);
    int frameRow() const { return m_frameRow; }
    int frameColumn() const { return m_frameColumn; }
    bool frameShown() const { return m_frameShown; }

    // Resizes to the grid's shape and repaints.
    void refresh();

Q_SIGNALS:
    void cellPressed(kranvel::CellRef cell, Qt::MouseButton button, QPoint pos);
    void cellReleased(kranvel::CellRef cell, Qt::MouseButton button);
    void cellDoubleClicked(kranvel::CellRef cell);
    void cellContextMenuRequested(kranvel::CellRef cell, QPoint globalPos);
    // The mouse moved with a button held, or the button was let go, after a press on a cell.
    void pressedMouseMoved(QPoint pos);
    void pressReleased(QPoint pos, Qt::MouseButton button);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void paintCell(QPainter &p, int row, int column, bool withMarker = true);
    // The absent teacher of the cell's lesson in the timetable tab, or an empty text.
    QString absentTeacher(int row, int column) const;
    const FloatingCell *floatingCell(int row, int column) const;
    const QPixmap &lockPicture();

    const Session &m_session;
    // The fonts of the lesson texts, the room texts and the idle markers.
    const QFont m_lessonFont;
    const QFont m_roomFont;
    const QFont m_markerFont;
    int m_frameRow = 1;
    int m_frameColumn = 1;
    bool m_frameShown = false;
    CellRef m_pressed;
    QList<FloatingCell> m_floating;
    QPixmap m_lockPicture;
};

} // namespace kranvel
