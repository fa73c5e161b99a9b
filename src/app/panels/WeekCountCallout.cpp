/*
 * Shows a small label in a drawn speech-bubble shape above a grid cell. The constructor builds the
 * hidden label over the box part above the tail. showOver sets the text, then places and shows the
 * widget. paintEvent draws the outline behind the label.
 */
#include "app/panels/WeekCountCallout.h"

#include "app/grid/GridFonts.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace kranvel {

namespace {

const QColor Fill(0xFF, 0xF8, 0xD6);
const QColor Stroke(0x7A, 0x7A, 0x7A);

} // namespace

WeekCountCallout::WeekCountCallout(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(QStringLiteral("Всего 8"), this)) {
    setObjectName(QStringLiteral("OblKolUr"));
    setFixedSize(Width, Height);
    // Mouse events pass through to the cell beneath, so the callout never takes a click or hover
    // from the grid.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setObjectName(QStringLiteral("Label11"));
    m_label->setFont(calibri(13, true));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(0, 0, Width, Height - TailHeight);
    hide();
}

void WeekCountCallout::showOver(const QRect &cellRect, const QString &text) {
    m_label->setText(text);
    // For a cell whose top is 200, the callout's top is 170, so its 30-pixel height ends at the
    // cell.
    move(cellRect.center().x(), cellRect.top() - Height);
    raise();
    show();
}

QString WeekCountCallout::text() const {
    return m_label->text();
}

// A rounded box with a tail pointing down-left, at the cell.
void WeekCountCallout::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel offsets put the 1-pixel stroke on pixel centres so it stays sharp.
    const QRectF box(0.5, 0.5, Width - 1, Height - TailHeight - 1);
    QPainterPath path;
    path.addRoundedRect(box, 5, 5);
    QPainterPath tail;
    tail.moveTo(0.5, Height - 0.5);
    tail.lineTo(6, box.bottom() - 2);
    tail.lineTo(16, box.bottom() - 2);
    tail.closeSubpath();
    p.setPen(QPen(Stroke, 1));
    p.setBrush(Fill);
    // Uniting box and tail into one path strokes only their shared outline, with no line where the
    // tail joins the box.
    p.drawPath(path.united(tail));
}

} // namespace kranvel
