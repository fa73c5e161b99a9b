#include "app/grid/CellEditor.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include <utility>

namespace kranvel {

namespace {

// Keys whose release moves through the column: their press must not scroll the grid.
bool isColumnKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return ||
           key == Qt::Key_Enter;
}

// The undo and redo keys of the day grid, which the edit leaves to the window.
bool isHistoryKey(const QKeyEvent *event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

CellEditor::CellEditor(QWidget *parent)
    : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    hide();
}

bool CellEditor::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isHistoryKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void CellEditor::keyPressEvent(QKeyEvent *event) {
    if (isColumnKey(event->key())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CellEditor::keyReleaseEvent(QKeyEvent *event) {
    event->accept();
    if (isHistoryKey(event))
        return;
    Q_EMIT keyReleased(event->key());
}

void CellEditor::mouseReleaseEvent(QMouseEvent *event) {
    QLineEdit::mouseReleaseEvent(event);
    const bool endsDoubleClick = std::exchange(m_doubleClicked, false);
    if (!endsDoubleClick && rect().contains(event->position().toPoint())) {
        Q_EMIT mouseReleased();
        if (event->button() == Qt::LeftButton)
            Q_EMIT clicked();
    }
}

void CellEditor::mouseDoubleClickEvent(QMouseEvent *event) {
    QLineEdit::mouseDoubleClickEvent(event);
    m_doubleClicked = true;
    Q_EMIT doubleClicked();
}

void CellEditor::contextMenuEvent(QContextMenuEvent *event) {
    event->accept();
    Q_EMIT contextMenuRequested(event->globalPos());
}

} // namespace kranvel
