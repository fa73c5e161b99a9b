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

// Tab and Shift+Tab are one key: released with or without Shift, it goes where it was
// pressed to go.
int physicalKey(int key) {
    return key == Qt::Key_Backtab ? Qt::Key_Tab : key;
}

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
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
    connect(this, &QLineEdit::textEdited, this, [this] { m_justReached = false; });
    hide();
}

// Tab and Shift+Tab go through the grid's cells instead of to the next widget; the undo
// and redo keys are left to the window.
bool CellEditor::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isHistoryKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool noCtrlAlt = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (noCtrlAlt && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            m_pendingKey = back ? Qt::Key_Backtab : Qt::Key_Tab;
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CellEditor::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        m_pendingKey = Qt::Key_Down;
        event->accept();
        return;
    }
    if (isColumnKey(key)) {
        event->accept();
        return;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
        const int end = key == Qt::Key_Left ? 0 : int(text().size());
        if (m_justReached || (!hasSelectedText() && cursorPosition() == end)) {
            m_pendingKey = key;
            event->accept();
            return;
        }
    }
    if (key == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        // The whole cell is emptied, as an edit typed by the user.
        if (!text().isEmpty()) {
            setText(QString());
            Q_EMIT textEdited(QString());
        }
        event->accept();
        return;
    }
    if (!isModifier(key))
        m_justReached = false;
    QLineEdit::keyPressEvent(event);
}

void CellEditor::keyReleaseEvent(QKeyEvent *event) {
    event->accept();
    if (isHistoryKey(event))
        return;
    if (m_pendingKey != 0 && physicalKey(m_pendingKey) == physicalKey(event->key())) {
        const int pending = std::exchange(m_pendingKey, 0);
        if (pending == Qt::Key_Down)
            Q_EMIT pickListRequested();
        else
            Q_EMIT leavingKeyReleased(pending);
        return;
    }
    Q_EMIT keyReleased(event->key());
}

void CellEditor::mousePressEvent(QMouseEvent *event) {
    m_justReached = false;
    QLineEdit::mousePressEvent(event);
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
