#pragma once

#include "app/grid/GridCanvas.h"
#include "app/grid/GridCellRef.h"

#include <QWidget>

class QPlainTextEdit;
class QScrollArea;

namespace kranvel {

class CellEditor;
class GridHeaderStrip;
class GridRowStrip;
struct Session;

// The day grid on the timetable page: the header strip, the left strip, the scrolled grid
// area with its cells, the one cell editor that moves onto the focused lesson (objectName
// "RaspUr") or room ("RaspKab"), the selection frame Ramka, the day's note sMemo1 and the two
// second-shift sliders. It shows the session's grid and writes typed texts into it; every
// other reaction to the gestures is left to the signals.
class GridView : public QWidget {
    Q_OBJECT
public:
    GridView(Session &session, QWidget *parent);

    // Reads the grid's shape, the column width and every cell again (after any change of the
    // model); the editor stays on its cell while that cell exists and is shown.
    void refresh();

    // Gives the keyboard focus to a lesson or room edit, the caret after its last character.
    void focusCell(const CellRef &cell);
    void focusLesson(int row, int column) { focusCell({row, column, CellPart::Lesson}); }
    void focusRoom(int row, int column) { focusCell({row, column, CellPart::Room}); }
    // The edit the editor is on; invalid when none.
    CellRef focusedCell() const { return m_editCell; }

    // RamkaKoord: moves the selection frame onto the cell (row, column) and shows it.
    void RamkaKoord(int row, int column);
    void setFrameShown(bool shown);
    bool frameShown() const;

    void setMemoShown(bool shown);

    // VtorayaSmenaGranici: sizes, places and loads the two second-shift sliders.
    void VtorayaSmenaGranici();

    // Enables or disables the freeze toggles RaspSneg_Img.
    void setFreezeTogglesEnabled(bool enabled);

    // While read-only (an arrangement runs) the editor is put away and the cells, their
    // pictures and the second-shift sliders ignore the user.
    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }

    // Lesson cells drawn away from their rows (a lesson being dragged or gliding); the editor
    // travels with its cell. While draggingLesson the mouse moves the lesson, not the caret.
    void setFloating(const QList<FloatingCell> &cells, bool draggingLesson);

    // The grid area's point of a cell edit, for tests and pick lists.
    QPoint cellCentre(const CellRef &cell) const;
    // The rectangle of a cell edit in the coordinates of target, an ancestor of the grid.
    QRect cellRectIn(const CellRef &cell, const QWidget *target) const;

    GridCanvas *canvas() const { return m_canvas; }
    QScrollArea *scrollArea() const { return m_scroll; }
    GridHeaderStrip *headerStrip() const { return m_header; }
    GridRowStrip *rowStrip() const { return m_rows; }
    CellEditor *editor() const { return m_editor; }
    QPlainTextEdit *memo() const { return m_memo; }

Q_SIGNALS:
    // Handlers of the next layer hook in here.
    void lessonKeyReleased(int row, int column, int key);
    void roomKeyReleased(int row, int column, int key);
    // A key that leaves the cell (Left, Right, Tab, Backtab; CellEditor says when an arrow
    // does) was released in a lesson or room cell.
    void lessonLeavingKeyReleased(int row, int column, int key);
    void roomLeavingKeyReleased(int row, int column, int key);
    // Alt+Down in a cell: its pick list is wanted.
    void pickListRequested(int row, int column, kranvel::CellPart part);
    void cellClicked(int row, int column, kranvel::CellPart part);
    void roomMouseReleased(int row, int column);
    void lessonDoubleClicked(int row, int column);
    void roomDoubleClicked(int row, int column);
    void lessonContextMenuRequested(int row, int column, QPoint globalPos);
    // A mouse button went down on lesson cell (row, column), yInCell pixels below its top;
    // then the mouse moved to y of the grid area with the button held, and the button was
    // let go.
    void lessonPressed(int row, int column, Qt::MouseButton button, int yInCell);
    void pressedMouseMoved(int y);
    void pressReleased();
    // The user is about to change the text of a cell; the editor left the cell it was on.
    void textAboutToChange(const kranvel::CellRef &cell);
    void editCellLeft();
    void lockPictureClicked(int row, int column);
    void freezeToggleClicked(int row);
    // The user moved a second-shift slider: first-shift columns, rows the second shift skips.
    void shiftColumnsChanged(int value);
    void shiftRowsChanged(int value);
    // The grid was scrolled (pick lists close).
    void scrolled();
    // The mouse moved over the grid area between the cells.
    void areaMouseMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCellPressed(const CellRef &cell, Qt::MouseButton button, QPoint pos);
    void onCellReleased(const CellRef &cell, Qt::MouseButton button);
    void onCellDoubleClicked(const CellRef &cell);
    void onContextMenu(const CellRef &cell, QPoint globalPos);
    void onEditorKey(int key);
    void onEditorLeavingKey(int key);
    void onTextEdited(const QString &text);
    void placeEditor(const CellRef &cell);
    void syncEditor();
    void placeMemo();
    bool isShown(const CellRef &cell) const;
    void setEditCell(const CellRef &cell);
    bool filterEditorMouse(QEvent *event);

    Session &m_session;
    GridHeaderStrip *m_header;
    GridRowStrip *m_rows;
    QScrollArea *m_scroll;
    GridCanvas *m_canvas;
    CellEditor *m_editor;
    QPlainTextEdit *m_memo;
    CellRef m_editCell;
    bool m_memoShown = false;
    bool m_readOnly = false;
    bool m_draggingLesson = false;
};

} // namespace kranvel
