/*
 * Builds the day grid from a header strip on top and, below it, the row strip beside a scroll area
 * that holds the canvas. The single cell editor and the note memo are children of the canvas.
 * Canvas and editor gestures go through private handlers that check read-only mode and whether the
 * cell is shown, and are then re-emitted as row and column signals. Only typed cell text and the
 * memo text are written into the session's grid here. m_editCell is the shared state: placeEditor
 * sets it, syncEditor checks it against the grid after each refresh, and it is cleared when its
 * cell stops being shown or read-only mode begins.
 */
#include "app/grid/GridView.h"

#include "app/grid/CellEditor.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/GridFonts.h"
#include "app/grid/GridHeaderStrip.h"
#include "app/grid/GridRowStrip.h"
#include "model/Session.h"
#include "timetable/GridGeometry.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kranvel {

namespace g = gridGeometry;

// m_scroll is declared before m_canvas, so it exists when the canvas is created. The editor and
// memo are children of the canvas, so their geometry is in canvas coordinates and they scroll with
// the cells.
GridView::GridView(Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_header(new GridHeaderStrip(session, this))
    , m_rows(new GridRowStrip(session, this))
    , m_scroll(new QScrollArea(this))
    , m_canvas(new GridCanvas(session, m_scroll))
    , m_editor(new CellEditor(m_canvas))
    , m_memo(new QPlainTextEdit(m_canvas)) {
    setObjectName(QStringLiteral("Panel1"));
    m_scroll->setObjectName(QStringLiteral("ScrollBox2"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The canvas keeps its own size, so the area scrolls over it instead of squeezing it into the
    // viewport.
    m_scroll->setWidgetResizable(false);
    // A canvas smaller than the viewport stays at the top-left corner, where the strips' zero
    // offsets expect it.
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setWidget(m_canvas);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(m_rows);
    body->addWidget(m_scroll, 1);
    layout->addLayout(body, 1);

    m_memo->setObjectName(QStringLiteral("sMemo1"));
    m_memo->setFont(calibri(12));
    m_memo->hide();
    m_canvas->setMouseTracking(true);
    // On the canvas, the filter notices mouse moves between cells. On the editor, it turns mouse
    // presses into presses on the lesson underneath (see filterEditorMouse).
    m_canvas->installEventFilter(this);
    m_editor->installEventFilter(this);

    // Each scroll bar shifts only the strip along its own axis, so the header follows horizontal
    // scrolling and the row strip follows vertical scrolling.
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        m_header->setOffset(value);
        Q_EMIT scrolled();
    });
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        m_rows->setOffset(value);
        Q_EMIT scrolled();
    });
    connect(m_canvas, &GridCanvas::cellPressed, this, &GridView::onCellPressed);
    connect(m_canvas, &GridCanvas::cellReleased, this, &GridView::onCellReleased);
    connect(m_canvas, &GridCanvas::cellDoubleClicked, this, &GridView::onCellDoubleClicked);
    connect(m_canvas, &GridCanvas::cellContextMenuRequested, this, &GridView::onContextMenu);
    connect(m_canvas, &GridCanvas::pressedMouseMoved, this,
            [this](QPoint pos) { Q_EMIT pressedMouseMoved(pos.y()); });
    connect(m_canvas, &GridCanvas::pressReleased, this, [this] { Q_EMIT pressReleased(); });
    connect(m_editor, &CellEditor::textEdited, this, &GridView::onTextEdited);
    connect(m_editor, &CellEditor::keyReleased, this, &GridView::onEditorKey);
    connect(m_editor, &CellEditor::leavingKeyReleased, this, &GridView::onEditorLeavingKey);
    connect(m_editor, &CellEditor::pickListRequested, this, [this] {
        if (m_editCell.isValid())
            Q_EMIT pickListRequested(m_editCell.row, m_editCell.column, m_editCell.part);
    });
    connect(m_editor, &CellEditor::clicked, this,
            [this] { Q_EMIT cellClicked(m_editCell.row, m_editCell.column, m_editCell.part); });
    // Like onCellReleased for a room cell: a release on the room editor counts as a release on its
    // cell.
    connect(m_editor, &CellEditor::mouseReleased, this, [this] {
        if (m_editCell.part == CellPart::Room)
            Q_EMIT roomMouseReleased(m_editCell.row, m_editCell.column);
    });
    connect(m_editor, &CellEditor::doubleClicked, this,
            [this] { onCellDoubleClicked(m_editCell); });
    connect(m_editor, &CellEditor::contextMenuRequested, this,
            [this](QPoint globalPos) { onContextMenu(m_editCell, globalPos); });
    // This writes straight into the model. placeMemo blocks this signal while it loads the note,
    // so loading does not write the note back.
    connect(m_memo, &QPlainTextEdit::textChanged, this,
            [this] { m_session.grid.note = m_memo->toPlainText(); });
    // The sliders are forwarded without a read-only check; setReadOnly disables them instead.
    connect(m_header->shiftSlider(), &QSlider::valueChanged, this, &GridView::shiftColumnsChanged);
    connect(m_rows->shiftSlider(), &QSlider::valueChanged, this, &GridView::shiftRowsChanged);
    connect(m_rows, &GridRowStrip::freezeToggleClicked, this, &GridView::freezeToggleClicked);
}

// The canvas is refreshed first, because syncEditor places the editor from the canvas's
// shownCellRect for the new grid. The editor is then either moved onto its cell again or dropped.
void GridView::refresh() {
    m_canvas->refresh();
    m_header->update();
    m_rows->update();
    if (m_session.grid.klassvis() < 1)
        setFrameShown(false);
    syncEditor();
    placeMemo();
    VtorayaSmenaGranici();
}

// The row and column bounds are inclusive: with 7 rows, row 7 passes and row 8 fails. A room cell
// is shown whenever it is in range; a lesson cell is shown only while its grid cell is not locked.
bool GridView::isShown(const CellRef &cell) const {
    const DayGrid &grid = m_session.grid;
    if (!cell.isValid() || cell.row > grid.rowCount() || cell.column > grid.klassvis())
        return false;
    return cell.part == CellPart::Room || !grid.cell(cell.row, cell.column).locked();
}

// editCellLeft fires only when a valid edit cell is replaced by a different one, including by an
// invalid one. It fires after m_editCell changes, so slots see the new cell through focusedCell().
void GridView::setEditCell(const CellRef &cell) {
    const bool left = m_editCell.isValid() && !(m_editCell == cell);
    m_editCell = cell;
    if (left)
        Q_EMIT editCellLeft();
}

// Retunes the one editor for a lesson or a room cell: name, properties, length limit, font and
// context menu. syncEditor then sets its colours, rectangle and text, and raise keeps it above the
// canvas drawing.
void GridView::placeEditor(const CellRef &cell) {
    setEditCell(cell);
    const bool lesson = cell.part == CellPart::Lesson;
    m_editor->setObjectName(lesson ? QStringLiteral("RaspUr") : QStringLiteral("RaspKab"));
    m_editor->setProperty("row", cell.row);
    m_editor->setProperty("column", cell.column);
    m_editor->setProperty("tag", DayGrid::tag(cell.row, cell.column));
    m_editor->setProperty("address", DayGrid::address(cell.row, cell.column));
    m_editor->setMaxLength(lesson ? DayGrid::LessonMaxLength : DayGrid::RoomMaxLength);
    m_editor->setFont(calibri(12, lesson));
    m_editor->setContextMenuPolicy(lesson ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    syncEditor();
    m_editor->show();
    m_editor->raise();
}

void GridView::syncEditor() {
    // The cell vanished, for example through a shrunken grid or a lock. The editor is put away,
    // and setEditCell may emit editCellLeft.
    if (!isShown(m_editCell)) {
        m_editor->hide();
        setEditCell(CellRef());
        return;
    }
    const GridCell &cell = m_session.grid.cell(m_editCell.row, m_editCell.column);
    const bool lesson = m_editCell.part == CellPart::Lesson;
    QPalette palette = m_editor->palette();
    // A lesson edit takes the cell's background; a room edit is always drawn on white.
    palette.setColor(QPalette::Base, QColor::fromRgba(lesson ? cell.background : colors::White));
    palette.setColor(QPalette::Text, QColor::fromRgba(lesson ? cell.lessonColor : cell.roomColor));
    m_editor->setPalette(palette);
    // The one-pixel inset leaves the canvas's cell border visible around the editor.
    m_editor->setGeometry(m_canvas->shownCellRect(m_editCell).adjusted(1, 1, -1, -1));
    const QString &text = lesson ? cell.lesson : cell.room;
    // The text is replaced only when it differs, so a refresh during typing does not move the
    // caret. The old caret is clamped to the new length: caret 5 with new text "ab" ends at 2.
    if (m_editor->text() != text) {
        const int caret = m_editor->cursorPosition();
        m_editor->setText(text);
        m_editor->setCursorPosition(qMin(caret, int(text.size())));
    }
}

// Unlike a mouse press, this puts the caret at the end, clears any selection and marks the editor
// as just reached. The scroll margins keep some space around the cell in view.
void GridView::focusCell(const CellRef &cell) {
    if (m_readOnly || !isShown(cell))
        return;
    placeEditor(cell);
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->deselect();
    m_editor->setCursorPosition(int(m_editor->text().size()));
    m_editor->setJustReached(true);
    m_scroll->ensureWidgetVisible(m_editor, g::ColumnGap, g::RowPitch);
}

void GridView::RamkaKoord(int row, int column) {
    m_canvas->setFrame(row, column, true);
}

// Keeps the frame's current row and column and changes only its visibility.
void GridView::setFrameShown(bool shown) {
    m_canvas->setFrame(m_canvas->frameRow(), m_canvas->frameColumn(), shown);
}

bool GridView::frameShown() const {
    return m_canvas->frameShown();
}

void GridView::setMemoShown(bool shown) {
    m_memoShown = shown;
    placeMemo();
}

// The memo appears only when requested and the grid has at least one row and column. It sits under
// the last row, starting at the first column's left edge and spanning the visible columns.
void GridView::placeMemo() {
    const DayGrid &grid = m_session.grid;
    const int columns = grid.klassvis();
    if (!m_memoShown || columns < 1 || grid.rowCount() < 1) {
        m_memo->hide();
        return;
    }
    const int w = m_session.settings.columnWidth;
    m_memo->setGeometry(g::cellLeft(w, 1), g::memoTop(grid.rowCount()), g::memoWidth(w, columns),
                        g::MemoHeight);
    // The memo is loaded only on a difference, so the user's caret survives refreshes. The blocker
    // keeps this load from echoing into grid.note.
    if (m_memo->toPlainText() != grid.note) {
        const QSignalBlocker blocker(m_memo);
        m_memo->setPlainText(grid.note);
    }
    m_memo->show();
}

void GridView::VtorayaSmenaGranici() {
    m_header->placeSlider();
    m_rows->placeSlider();
}

void GridView::setFreezeTogglesEnabled(bool enabled) {
    m_rows->setTogglesEnabled(enabled);
}

void GridView::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    m_header->shiftSlider()->setEnabled(!readOnly);
    m_rows->shiftSlider()->setEnabled(!readOnly);
    // Leaving read-only mode does not bring the editor back; a press or focusCell has to place it
    // again.
    if (readOnly) {
        m_editor->hide();
        setEditCell(CellRef());
    }
}

void GridView::setFloating(const QList<FloatingCell> &cells, bool draggingLesson) {
    m_draggingLesson = draggingLesson;
    m_canvas->setFloating(cells);
    // shownCellRect follows a floating cell, so the editor rides along with a dragged lesson. Its
    // colours and text are not resynced here.
    if (m_editCell.isValid() && m_editor->isVisible())
        m_editor->setGeometry(m_canvas->shownCellRect(m_editCell).adjusted(1, 1, -1, -1));
}

QPoint GridView::cellCentre(const CellRef &cell) const {
    return m_canvas->cellRect(cell).center();
}

QRect GridView::cellRectIn(const CellRef &cell, const QWidget *target) const {
    const QRect rect = m_canvas->cellRect(cell);
    // Only the corner is mapped, since mapping keeps sizes. mapTo requires target to be an
    // ancestor of the canvas.
    return QRect(m_canvas->mapTo(target, rect.topLeft()), rect.size());
}

// The editor lies over the lesson cell it edits: a press on it is a press on the cell, and
// while the lesson is dragged the mouse moves the lesson instead of selecting text.
bool GridView::filterEditorMouse(QEvent *event) {
    if (m_readOnly || m_editCell.part != CellPart::Lesson)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Positions are converted to canvas coordinates, so the y values match those the canvas itself
    // emits while dragging.
    const QPoint inCanvas = m_editor->mapTo(m_canvas, mouse->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The offset is taken from where the cell is drawn (shownCellRect), which differs from its
        // row while it floats. The press is not consumed, so the editor still places its caret.
        Q_EMIT lessonPressed(m_editCell.row, m_editCell.column, mouse->button(),
                             inCanvas.y() - m_canvas->shownCellRect(m_editCell).top());
        return false;
    case QEvent::MouseMove:
        // A move is consumed only during a drag with a button held, so the editor never selects
        // text while the lesson moves.
        if (!m_draggingLesson || mouse->buttons() == Qt::NoButton)
            return false;
        Q_EMIT pressedMouseMoved(inCanvas.y());
        return true;
    case QEvent::MouseButtonRelease:
        Q_EMIT pressReleased();
        return false;
    default:
        return false;
    }
}

bool GridView::eventFilter(QObject *watched, QEvent *event) {
    // Only press, move and release on the editor are filtered. Keys and double clicks reach the
    // editor untouched.
    if (watched == m_editor &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease))
        return filterEditorMouse(event);
    if (watched == m_canvas && event->type() == QEvent::MouseMove) {
        CellRef cell;
        // areaMouseMoved fires only when cellAt finds no cell under the pointer; the move is
        // passed on either way.
        if (!m_canvas->cellAt(static_cast<QMouseEvent *>(event)->position().toPoint(), &cell))
            Q_EMIT areaMouseMoved();
    }
    return QWidget::eventFilter(watched, event);
}

void GridView::onCellPressed(const CellRef &cell, Qt::MouseButton button, QPoint pos) {
    // Only the left and right buttons place the editor; the middle button is ignored.
    if (m_readOnly || !isShown(cell) || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    placeEditor(cell);
    m_editor->setJustReached(false);
    m_editor->setFocus(Qt::MouseFocusReason);
    // The press point is mapped from canvas to editor coordinates, so the caret lands on the
    // character under the mouse.
    m_editor->setCursorPosition(m_editor->cursorPositionAt(m_editor->mapFrom(m_canvas, pos)));
    if (cell.part == CellPart::Lesson)
        Q_EMIT lessonPressed(cell.row, cell.column, button,
                             pos.y() - m_canvas->lessonRect(cell.row, cell.column).top());
}

void GridView::onCellReleased(const CellRef &cell, Qt::MouseButton button) {
    if (m_readOnly)
        return;
    // A lesson that is not shown is locked or out of range. Its release counts as a click on the
    // lock picture, but only with the left button.
    if (cell.part == CellPart::Lesson && !isShown(cell)) {
        if (button == Qt::LeftButton)
            Q_EMIT lockPictureClicked(cell.row, cell.column);
        return;
    }
    // A room emits roomMouseReleased for any button, then cellClicked as well when the left button
    // was used.
    if (cell.part == CellPart::Room)
        Q_EMIT roomMouseReleased(cell.row, cell.column);
    if (button == Qt::LeftButton)
        Q_EMIT cellClicked(cell.row, cell.column, cell.part);
}

void GridView::onCellDoubleClicked(const CellRef &cell) {
    if (m_readOnly || !isShown(cell))
        return;
    if (cell.part == CellPart::Lesson)
        Q_EMIT lessonDoubleClicked(cell.row, cell.column);
    else
        Q_EMIT roomDoubleClicked(cell.row, cell.column);
}

void GridView::onContextMenu(const CellRef &cell, QPoint globalPos) {
    // Lesson cells, lock pictures and lock labels share the timetable menu; room cells have
    // an empty one.
    if (!m_readOnly && cell.isValid() && cell.part == CellPart::Lesson)
        Q_EMIT lessonContextMenuRequested(cell.row, cell.column, globalPos);
}

void GridView::onEditorKey(int key) {
    // A key that arrives while no edit cell is set is dropped.
    const CellRef cell = m_editCell;
    if (!cell.isValid())
        return;
    if (cell.part == CellPart::Lesson)
        Q_EMIT lessonKeyReleased(cell.row, cell.column, key);
    else
        Q_EMIT roomKeyReleased(cell.row, cell.column, key);
}

void GridView::onEditorLeavingKey(int key) {
    const CellRef cell = m_editCell;
    if (!cell.isValid())
        return;
    if (cell.part == CellPart::Lesson)
        Q_EMIT lessonLeavingKeyReleased(cell.row, cell.column, key);
    else
        Q_EMIT roomLeavingKeyReleased(cell.row, cell.column, key);
}

void GridView::onTextEdited(const QString &text) {
    if (!isShown(m_editCell))
        return;
    // The signal is emitted before the write, so slots still find the cell's previous text in the
    // grid.
    Q_EMIT textAboutToChange(m_editCell);
    GridCell &cell = m_session.grid.cell(m_editCell.row, m_editCell.column);
    if (m_editCell.part == CellPart::Lesson)
        cell.lesson = text;
    else
        cell.room = text;
}

} // namespace kranvel
