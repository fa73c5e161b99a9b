#pragma once

#include "app/grid/GridCellRef.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace kranvel {

struct Session;

// The grid area's content (inside ScrollBox2): paints every lesson and room cell of the day
// grid, the lock pictures and labels, the idle markers and the selection frame Ramka, and
// reports which cell the mouse acts on.
class GridCanvas : public QWidget {
    Q_OBJECT
public:
    GridCanvas(const Session &session, QWidget *parent);

    int columnWidth() const;
    QRect lessonRect(int row, int column) const;
    QRect roomRect(int row, int column) const;
    QRect cellRect(const CellRef &cell) const;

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void paintCell(QPainter &p, int row, int column);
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
    QPixmap m_lockPicture;
};

} // namespace kranvel
