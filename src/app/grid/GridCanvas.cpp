/*
 * Paints the day grid's lesson and room cells from the session and turns mouse positions into cell
 * references for the grid's handlers. paintEvent walks only the rows and columns that the damaged
 * rect touches and skips the cells listed as floating. It then draws the selection frame, and last
 * the floating cells, moved to their own tops. The canvas only reads the session, and refresh must
 * be called after the grid's shape or column width changes so its fixed size follows. A press on a
 * cell is kept in m_pressed so that later moves and the release are reported against it.
 */
#include "app/grid/GridCanvas.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/Pictures.h"
#include "editing/AbsentLessons.h"
#include "model/Session.h"
#include "timetable/GridGeometry.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace kranvel {

namespace g = gridGeometry;

namespace {

const QColor FrameColor(0x5E, 0x5E, 0x5E);
const QColor MarkerStroke(0xFF, 0x00, 0x00);
// The lessons of a teacher absent that day.
const QColor AbsentColor(0xE8, 0x59, 0x0C);

// The model keeps colours as Argb values; fromRgba keeps their alpha.
QColor argb(Argb value) {
    return QColor::fromRgba(value);
}

// The class column and the lesson row whose cells start at or before x and y (cellLeft and
// lessonTop inverted), for column width w.
int columnAt(int w, int x) {
    // A point left of the first column gives 0, and a point right of the last gives a column
    // beyond klassvis. cellAt rejects both, and paintEvent clamps them.
    return (x + w) / (w + g::ColumnGap);
}

int rowAt(int y) {
    // The result is not bounded; callers treat anything outside 1..rowCount as no row.
    return (y + 40) / g::RowPitch;
}

// Draws text centred in rect, or from its left edge when it does not fit (as an edit shows
// a long text), clipped to the rect.
void drawCellText(QPainter &p, const QRect &rect, const QString &text) {
    const int width = p.fontMetrics().horizontalAdvance(text);
    // The 4 pixels are the 2-pixel margin on each side that drawText gets below. A wider text is
    // left-aligned so its start stays visible and the clip cuts its end.
    const Qt::Alignment align =
        width <= rect.width() - 4 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    // save and restore keep this clip from limiting the drawing that follows.
    p.save();
    p.setClipRect(rect);
    p.drawText(rect.adjusted(2, 0, -2, 0), int(align), text);
    p.restore();
}

} // namespace

GridCanvas::GridCanvas(const Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_lessonFont(calibri(12, true))
    , m_roomFont(calibri(12, false))
    , m_markerFont(calibri(10, false)) {
    setObjectName(QStringLiteral("GridArea"));
    // The attribute holds because paintEvent first fills the whole damaged rect with the window
    // colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

int GridCanvas::columnWidth() const {
    return m_session.settings.columnWidth;
}

QRect GridCanvas::lessonRect(int row, int column) const {
    const int w = columnWidth();
    return QRect(g::cellLeft(w, column), g::lessonTop(row), w, g::CellHeight);
}

QRect GridCanvas::roomRect(int row, int column) const {
    const int w = columnWidth();
    return QRect(g::cellLeft(w, column), g::roomTop(row), w, g::CellHeight);
}

QRect GridCanvas::cellRect(const CellRef &cell) const {
    return cell.part == CellPart::Lesson ? lessonRect(cell.row, cell.column)
                                         : roomRect(cell.row, cell.column);
}

void GridCanvas::setFloating(const QList<FloatingCell> &cells) {
    m_floating = cells;
    update();
}

const FloatingCell *GridCanvas::floatingCell(int row, int column) const {
    // Searched from the end so that, when a crossing is listed twice, the later entry, which is
    // drawn on top, is the one returned.
    for (qsizetype k = m_floating.size() - 1; k >= 0; --k) {
        const FloatingCell &cell = m_floating.at(k);
        if (cell.row == row && cell.column == column)
            return &cell;
    }
    return nullptr;
}

QRect GridCanvas::shownCellRect(const CellRef &cell) const {
    const QRect rect = cellRect(cell);
    const FloatingCell *floating = floatingCell(cell.row, cell.column);
    // The shift is measured from the lesson top, so a room cell moves by the same amount as its
    // lesson.
    return floating ? rect.translated(0, floating->top - g::lessonTop(cell.row)) : rect;
}

bool GridCanvas::cellAt(QPoint pos, CellRef *cell) const {
    const DayGrid &grid = m_session.grid;
    const int w = columnWidth();
    const int column = columnAt(w, pos.x());
    const int row = rowAt(pos.y());
    // Negative coordinates are rejected explicitly because integer division truncates toward zero
    // and could map them onto a valid row or column.
    if (pos.x() < 0 || pos.y() < 0 || column < 1 || column > grid.klassvis() || row < 1 ||
        row > grid.rowCount())
        return false;
    // columnAt counts the gap after a column as part of that column, so points in the gap are cut
    // off here.
    if (pos.x() >= g::cellLeft(w, column) + w)
        return false; // the gap between two columns
    // The room cell overlaps the last pixel of the lesson cell and lies over it.
    if (roomRect(row, column).contains(pos)) {
        *cell = CellRef{row, column, CellPart::Room};
        return true;
    }
    if (lessonRect(row, column).contains(pos)) {
        *cell = CellRef{row, column, CellPart::Lesson};
        return true;
    }
    return false;
}

void GridCanvas::setFrame(int row, int column, bool shown) {
    m_frameRow = row;
    m_frameColumn = column;
    m_frameShown = shown;
    update();
}

void GridCanvas::refresh() {
    const DayGrid &grid = m_session.grid;
    // A negative column count is taken as zero, and a grid without columns gets zero height, so no
    // scroll area is left for it.
    const int columns = qMax(grid.klassvis(), 0);
    setFixedSize(g::gridAreaWidth(columnWidth(), columns),
                 columns > 0 ? g::gridAreaHeight(grid.rowCount(), g::MemoHeight) : 0);
    update();
}

const QPixmap &GridCanvas::lockPicture() {
    // The lock picture is rebuilt only when the cell size changes with the column width; otherwise
    // the cached one is returned.
    const QSize size(columnWidth(), g::CellHeight);
    if (m_lockPicture.size() != size)
        m_lockPicture = pictures::lockedCell(size);
    return m_lockPicture;
}

void GridCanvas::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(area, palette().window());
    const DayGrid &grid = m_session.grid;
    if (grid.klassvis() < 1 || grid.rowCount() < 1)
        return;

    const int w = columnWidth();
    // One extra column and row on each side make sure cells only partly inside the damaged rect
    // are repainted; the bounds are then clamped to the grid.
    const int firstColumn = qMax(1, columnAt(w, area.left()) - 1);
    const int lastColumn = qMin(grid.klassvis(), columnAt(w, area.right()) + 1);
    const int firstRow = qMax(1, rowAt(area.top()) - 1);
    const int lastRow = qMin(grid.rowCount(), rowAt(area.bottom()) + 1);
    for (int i = firstRow; i <= lastRow; ++i) {
        for (int j = firstColumn; j <= lastColumn; ++j) {
            // Floating cells are skipped here and painted last at their floating place, so their
            // own place shows only the background fill.
            if (!floatingCell(i, j))
                paintCell(p, i, j);
        }
    }

    // The frame is drawn only for a position inside the grid, since setFrame accepts any row and
    // column.
    if (m_frameShown && m_frameRow >= 1 && m_frameRow <= grid.rowCount() && m_frameColumn >= 1 &&
        m_frameColumn <= grid.klassvis()) {
        const FloatingCell *floating = floatingCell(m_frameRow, m_frameColumn);
        // For a floating crossing, the frame follows the cell and starts one pixel above its
        // lesson top.
        const int top = floating ? floating->top - 1 : g::frameTop(m_frameRow);
        p.setPen(FrameColor);
        p.setBrush(Qt::NoBrush);
        // The -1 on width and height keeps the outline within the frame size, because a 1-pixel
        // pen draws a rect one pixel wider and taller.
        p.drawRect(
            QRect(g::frameLeft(w, m_frameColumn), top, g::frameWidth(w) - 1, g::FrameHeight - 1));
    }

    // The floating cells lie over everything else, the selection frame included.
    for (const FloatingCell &cell : std::as_const(m_floating)) {
        if (cell.row < 1 || cell.row > grid.rowCount() || cell.column < 1 ||
            cell.column > grid.klassvis())
            continue;
        p.save();
        // Moving the painter by the distance from the row's own lesson top lets paintCell use the
        // usual rects, room cell included.
        p.translate(0, cell.top - g::lessonTop(cell.row));
        paintCell(p, cell.row, cell.column, cell.marker);
        p.restore();
    }
}

QString GridCanvas::absentTeacher(int row, int column) const {
    // Absence is marked only in timetable mode and only when some teacher is absent. Otherwise the
    // empty result reads as "not absent" in paintCell and hintAt.
    if (m_session.mode != Mode::Timetable || m_session.absentTeachers.isEmpty())
        return QString();
    return absentTeacherOf(m_session.grid.cell(row, column), m_session.absentTeachers);
}

void GridCanvas::paintCell(QPainter &p, int row, int column, bool withMarker) {
    const GridCell &cell = m_session.grid.cell(row, column);
    const QRect lesson = lessonRect(row, column);
    const QRect room = roomRect(row, column);
    const QColor border = argb(colors::Grey);
    const bool absent = !absentTeacher(row, column).isEmpty();

    p.setFont(m_lessonFont);
    // A locked cell shows the cached lock picture in place of the bordered background rect.
    if (cell.locked()) {
        p.drawPixmap(lesson.topLeft(), lockPicture());
    } else {
        p.setPen(border);
        p.setBrush(argb(cell.background));
        p.drawRect(lesson.adjusted(0, 0, -1, -1));
    }
    if (absent) {
        // Hatched in the colour of absence under the text, framed in it.
        QColor hatch = AbsentColor;
        hatch.setAlpha(150);
        // The hatch is inset one pixel so the grey border stays visible. An alpha of 150 out of
        // 255 lets the cell's background show through.
        p.fillRect(lesson.adjusted(1, 1, -1, -1), QBrush(hatch, Qt::BDiagPattern));
        p.setPen(QPen(AbsentColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(lesson).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (cell.locked()) {
        p.setPen(argb(colors::Black));
        // The lock label is always black and sits one pixel lower than a lesson text.
        drawCellText(p, lesson.translated(0, 1), cell.lockLabel);
    } else {
        p.setPen(argb(cell.lessonColor));
        drawCellText(p, lesson, cell.lesson);
    }

    // The room cell is drawn after the lesson cell, so the pixel they share shows the room cell.
    // This matches cellAt, which tests the room cell first.
    p.setPen(border);
    p.setBrush(Qt::white);
    p.drawRect(room.adjusted(0, 0, -1, -1));
    p.setFont(m_roomFont);
    p.setPen(argb(cell.roomColor));
    drawCellText(p, room, cell.room);

    // withMarker is false for a floating cell whose marker is hidden; cells painted in place
    // always get their marker.
    if (cell.idleShown && withMarker) {
        const QRectF marker = g::idleMarkerRect(columnWidth(), row, column);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(MarkerStroke);
        p.setBrush(Qt::white);
        // The half-pixel inset keeps the antialiased outline inside the marker rect.
        p.drawEllipse(marker.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(m_markerFont);
        p.setPen(argb(colors::Black));
        p.drawText(marker, Qt::AlignCenter, cell.idleCount);
        p.restore();
    }
}

bool GridCanvas::event(QEvent *event) {
    // Only tooltip events are handled here. The hint is worked out at each tooltip request, so it
    // follows the mouse without move tracking.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QString hint = hintAt(help->pos());
    // Hiding on an empty hint stops a hint from the previous cell from staying up over a cell
    // without one.
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, this);
    return true;
}

QString GridCanvas::hintAt(QPoint pos) const {
    CellRef cell;
    // Only a lesson cell has a hint; its room cell and the gaps give none.
    if (!cellAt(pos, &cell) || cell.part != CellPart::Lesson)
        return QString();
    const QString name = absentTeacher(cell.row, cell.column);
    return name.isEmpty() ? QString() : QStringLiteral("Отсутствует: ") + name;
}

void GridCanvas::mousePressEvent(QMouseEvent *event) {
    CellRef cell;
    // A press outside every cell clears m_pressed, so the later moves and release are not
    // reported, and the press goes on to QWidget.
    if (!cellAt(event->position().toPoint(), &cell)) {
        m_pressed = CellRef();
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = cell;
    Q_EMIT cellPressed(cell, event->button(), event->position().toPoint());
}

void GridCanvas::mouseMoveEvent(QMouseEvent *event) {
    // Moves are reported only while a button is held after a press on a cell; plain hovering is
    // not.
    if (m_pressed.isValid() && event->buttons() != Qt::NoButton)
        Q_EMIT pressedMouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void GridCanvas::mouseReleaseEvent(QMouseEvent *event) {
    CellRef cell;
    const QPoint pos = event->position().toPoint();
    // m_pressed is copied and cleared before the signals go out, so their handlers see no press in
    // progress.
    const CellRef pressed = m_pressed;
    m_pressed = CellRef();
    if (pressed.isValid())
        Q_EMIT pressReleased(pos, event->button());
    // cellReleased needs the same crossing and the same part. For example, a press on a lesson
    // cell released on its room cell gives only pressReleased.
    if (pressed.isValid() && cellAt(pos, &cell) && cell == pressed)
        Q_EMIT cellReleased(cell, event->button());
    QWidget::mouseReleaseEvent(event);
}

void GridCanvas::mouseDoubleClickEvent(QMouseEvent *event) {
    CellRef cell;
    if (cellAt(event->position().toPoint(), &cell))
        Q_EMIT cellDoubleClicked(cell);
}

void GridCanvas::contextMenuEvent(QContextMenuEvent *event) {
    CellRef cell;
    if (cellAt(event->pos(), &cell))
        Q_EMIT cellContextMenuRequested(cell, event->globalPos());
    // The event is accepted even outside the cells, so it never reaches the parent widget.
    event->accept();
}

} // namespace kranvel
