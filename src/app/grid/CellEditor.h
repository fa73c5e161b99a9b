#pragma once

#include <QLineEdit>

namespace kranvel {

// The one line edit of the grid: it moves onto the lesson or room cell being edited and
// reports the gestures the grid's handlers react to.
class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit CellEditor(QWidget *parent);

Q_SIGNALS:
    void keyReleased(int key);
    void clicked();
    void mouseReleased();
    void doubleClicked();
    void contextMenuRequested(QPoint globalPos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_doubleClicked = false; // the release that ends a double click is not a click
};

} // namespace kranvel
