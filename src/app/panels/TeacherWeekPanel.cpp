/*
 * Shows one teacher's week as an eight-column grid: the lesson number, then seven days, filled
 * from a TeacherWeekGrid. Under the grid sits either a copy button or, in move mode, the
 * "Выполнить" button. Cell clicks pass on as cellClicked. The caller can then mark a cell with
 * pointAt(), which places a painted callout above it. The copy button puts whatever the grid shows
 * on the clipboard as HTML and as tab-separated text.
 */
#include "app/panels/TeacherWeekPanel.h"

#include "app/ClipboardTable.h"
#include "app/grid/GridFonts.h"
#include "app/widgets/ClosePicture.h"
#include "app/widgets/Pictures.h"
#include "editing/TeacherWeek.h"
#include "reports/HtmlClipboard.h"
#include "timetable/Weekdays.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace kranvel {

namespace {

constexpr int BodyWidth = 680;
// The extra 60 pixels below the grid hold the footer: the teacher label, the copy picture and the
// move button, at GridHeight + 16 and below.
constexpr int BodyHeight = TeacherWeekPanel::GridHeight + 60;
constexpr int CalloutWidth = 120;
constexpr int CalloutHeight = 34;
// The height of the tail under the rounded box; the callout's label fills only the 26 pixels above
// it.
constexpr int CalloutTail = 8;

// The callout Suda: a rounded box whose tail points down at the slot.
class Callout : public QWidget {
public:
    explicit Callout(QWidget *parent)
        : QWidget(parent) {
        setFixedSize(CalloutWidth, CalloutHeight);
        // Clicks pass through the callout, so the cell under it can still be clicked.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel offset puts the 1-pixel pen on pixel centres, so the outline is sharp.
        // The box is 119 × 25, leaving the bottom 8 pixels for the tail.
        const QRectF box(0.5, 0.5, CalloutWidth - 1, CalloutHeight - CalloutTail - 1);
        QPainterPath path;
        path.addRoundedRect(box, 5, 5);
        QPainterPath tail;
        const qreal middle = CalloutWidth / 2.0;
        // The tail is a triangle 12 pixels wide, centred at x = 60. It starts just inside the
        // box's bottom edge and ends at the widget's bottom edge.
        tail.moveTo(middle - 6, box.bottom() - 1);
        tail.lineTo(middle, CalloutHeight - 0.5);
        tail.lineTo(middle + 6, box.bottom() - 1);
        tail.closeSubpath();
        p.setPen(QPen(QColor(0x00, 0x61, 0xB0), 1));
        p.setBrush(QColor(0xFF, 0xF8, 0xD6));
        // Drawing the union gives one outline with no line between the box and the tail.
        p.drawPath(path.united(tail));
    }
};

} // namespace

TeacherWeekPanel::TeacherWeekPanel(QWidget *parent)
    : OverlayPanel(TeacherWeek::viewTitle(), QSize(BodyWidth, BodyHeight), parent)
    , m_grid(new QTableWidget(body()))
    , m_teacher(new QLabel(QStringLiteral("Учитель"), body()))
    , m_copy(new QToolButton(body()))
    , m_move(new QPushButton(body()))
    , m_mode(new QLabel(QStringLiteral("режим"), body()))
    , m_callout(new Callout(body()))
    , m_calloutLabel(new QLabel(QStringLiteral("Вот тут будет"), m_callout)) {
    setObjectName(QStringLiteral("Rct_rasp_ucitelya"));
    titleLabel()->setObjectName(QStringLiteral("Label32"));

    m_grid->setObjectName(QStringLiteral("StringGrid3"));
    m_grid->setGeometry(10, 10, TeacherWeekGrid::GridWidth, GridHeight);
    m_grid->setFont(calibri(12));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setColumnCount(8);
    QStringList headers{QStringLiteral("№")};
    // Column d holds weekday d; its header text comes from daySet(d).
    for (int d = 1; d <= 7; ++d)
        headers << daySet(d);
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setColumnWidth(0, TeacherWeekGrid::NumberColumnWidth);
    for (int d = 1; d <= 7; ++d)
        m_grid->setColumnWidth(d, TeacherWeekGrid::DayColumnWidth);

    m_teacher->setObjectName(QStringLiteral("Label33"));
    m_teacher->setFont(calibri(15, true));
    m_teacher->setGeometry(12, GridHeight + 20, 400, 30);
    m_copy->setObjectName(QStringLiteral("Image14"));
    m_copy->setIcon(QIcon(pictures::copy(26)));
    m_copy->setIconSize(QSize(26, 26));
    m_copy->setAutoRaise(true);
    m_copy->setCursor(Qt::PointingHandCursor);
    m_copy->setGeometry(BodyWidth - 50, GridHeight + 18, 30, 30);
    m_copy->setToolTip(QStringLiteral("Копировать в буфер обмена"));
    m_move->setObjectName(QStringLiteral("Rectangle44"));
    m_move->setGeometry(BodyWidth - 150, GridHeight + 16, 130, 34);
    auto *caption = new QLabel(QStringLiteral("Выполнить"), m_move);
    caption->setObjectName(QStringLiteral("SpeedButton22"));
    caption->setFont(calibri(15, true));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(0, 0, 130, 34);
    // The caption lets clicks through to the button beneath it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mode->setObjectName(QStringLiteral("Label67"));
    // The mode label is never shown here; it is only reachable through mode().
    m_mode->hide();

    m_callout->setObjectName(QStringLiteral("Suda"));
    m_calloutLabel->setObjectName(QStringLiteral("Label65"));
    m_calloutLabel->setFont(calibri(13, true));
    m_calloutLabel->setAlignment(Qt::AlignCenter);
    m_calloutLabel->setGeometry(0, 0, CalloutWidth, CalloutHeight - CalloutTail);
    // The callout stays hidden until pointAt() shows it.
    m_callout->hide();

    auto *close = new ClosePicture(QStringLiteral("Image12"), this);
    connect(close, &ClosePicture::clicked, this, &TeacherWeekPanel::closed);
    connect(m_move, &QPushButton::clicked, this, &TeacherWeekPanel::moveRequested);
    connect(m_copy, &QToolButton::clicked, this, &TeacherWeekPanel::Image14Click);
    connect(m_grid, &QTableWidget::cellClicked, this, &TeacherWeekPanel::cellClicked);
}

void TeacherWeekPanel::showWeek(const TeacherWeekGrid &week, bool moveMode,
                                const QString &teacher) {
    // Hidden because it would still point at a cell of the week shown before.
    m_callout->hide();
    titleLabel()->setText(week.title);
    m_teacher->setText(teacher);
    m_copy->setVisible(!moveMode);
    m_move->setVisible(moveMode);
    // clearContents() removes the old items but keeps the header labels; setRowCount then sizes
    // the grid to the new week.
    m_grid->clearContents();
    m_grid->setRowCount(week.rows);
    // q is the 1-based lesson number and grid row q − 1. Column 0 shows q; columns 1 to 7 show
    // week.text(d, q).
    for (int q = 1; q <= week.rows; ++q) {
        m_grid->setRowHeight(q - 1, week.rowHeight);
        for (int d = 0; d <= 7; ++d) {
            QString text = d == 0 ? QString::number(q) : week.text(d, q);
            // Each carriage return becomes a newline, so multi-line cell text breaks inside the
            // cell.
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            auto *item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(q - 1, d, item);
        }
    }
}

void TeacherWeekPanel::selectFirstDay() {
    if (m_grid->rowCount() < 1)
        return;
    // Keeps the current row if there is one; a currentRow of −1, meaning none, becomes row 0.
    // Column 1 is the first day.
    m_grid->setCurrentCell(qMax(m_grid->currentRow(), 0), 1);
    m_grid->setFocus();
}

bool TeacherWeekPanel::rowSelected() const {
    // currentRow() is −1 when no cell is current.
    return m_grid->rowCount() > 0 && m_grid->currentRow() >= 0;
}

void TeacherWeekPanel::pointAt(int row, int column, const QString &text) {
    m_calloutLabel->setText(text);
    // visualRect is in viewport coordinates, so it is mapped through the viewport into body(),
    // which is the callout's parent.
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, column));
    const QPoint centre = m_grid->viewport()->mapTo(body(), cell.center());
    // Puts the tail's tip on the cell's centre: left is centre.x − 60 and top is centre.y − 34.
    m_callout->move(centre.x() - CalloutWidth / 2, centre.y() - CalloutHeight);
    // The grid is a sibling under body(), so the callout is raised to draw above it.
    m_callout->raise();
    m_callout->show();
}

void TeacherWeekPanel::Image14Click() {
    QStringList headers;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        headers << m_grid->horizontalHeaderItem(c)->text();
    QList<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QTableWidgetItem *item = m_grid->item(r, c);
            // A cell with no item gives an empty string, so every row has one entry per column.
            row << (item ? item->text() : QString());
        }
        rows << row;
    }
    // The HTML form also carries the teacher label. The plain form is the header row followed by
    // every grid row, tab-separated.
    StrToClipboard(teacherWeekHtml(m_teacher->text(), headers, rows),
                   tabSeparatedText(QList<QStringList>{headers} + rows));
}

} // namespace kranvel
