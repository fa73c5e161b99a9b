#pragma once

#include <QLineEdit>

namespace kranvel {

// The one line edit of the grid: it moves onto the lesson or room cell being edited and
// reports the gestures the grid's handlers react to.
//
// The keys that leave the cell are reported on their release, as every key is: the arrows
// Up and Down, Enter, Tab and Shift+Tab always, Left and Right when the text cursor stands at
// that end of the text or the cell was just reached (before that they move the cursor).
// Delete empties the cell; Alt+Down asks for the cell's pick list.
class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit CellEditor(QWidget *parent);

    // The editor was put on a cell by the keyboard: Left and Right leave it until the text
    // is edited or the cursor moved.
    void setJustReached(bool reached) { m_justReached = reached; }

Q_SIGNALS:
    void keyReleased(int key);
    // A key that leaves the cell was released: Left, Right, Tab or Backtab.
    void leavingKeyReleased(int key);
    void pickListRequested();
    void clicked();
    void mouseReleased();
    void doubleClicked();
    void contextMenuRequested(QPoint globalPos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_doubleClicked = false; // the release that ends a double click is not a click
    bool m_justReached = false;
    // The key whose press asked to leave the cell (or for the pick list), reported on its
    // release; 0 when none.
    int m_pendingKey = 0;
};

} // namespace kranvel
