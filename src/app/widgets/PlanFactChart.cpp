/*
 * Draws a chart with two horizontal bars per item, one for the plan count and one for the fact
 * count. Above the bars sit a legend, a caption and a scale with a round step; names are cut short
 * at the left and the values are written after the bar ends. The static paint draws into any
 * painter given a width and height, and paintEvent only passes it the stored items and the
 * widget's size. heightFor and rowsFitting are inverse calculations built on the same layout
 * constants. setItems stores the list and raises the minimum height so every row fits.
 */
#include "app/widgets/PlanFactChart.h"

#include "app/grid/GridFonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kranvel {

namespace {

// These layout constants are shared by paint, heightFor and rowsFitting, so a change here moves
// the drawing and the size calculations together.
constexpr int Top = 56;       // legend and scale above the bars
constexpr int RowHeight = 34; // one class or teacher
constexpr int BarHeight = 11;
constexpr int NameWidth = 190;
constexpr int RightMargin = 60;
constexpr int BottomMargin = 10;

const QColor PlanColour(0x9D, 0xB8, 0xD3);
const QColor FactColour(0x00, 0x61, 0xB0);
const QColor ShortColour(0xD5, 0x4A, 0x4D); // fewer lessons given than planned
const QColor LineColour(0xE0, 0xE0, 0xE0);
const QColor TextColour(0x2D, 0x2D, 0x2D);

// A round step for about four scale marks up to top.
int scaleStep(int top) {
    const double raw = std::max(1.0, top / 4.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw)
            return int(factor * power);
    }
    return int(10 * power);
}

// A 14 × 12 colour box 3 px below y, with its text 20 px to the right.
void drawSwatch(QPainter &p, int x, int y, const QColor &colour, const QString &text) {
    p.fillRect(QRect(x, y + 3, 14, 12), colour);
    p.setPen(TextColour);
    p.drawText(QRect(x + 20, y, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

PlanFactChart::PlanFactChart(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PlanFactChart"));
    // The palette's white window colour, painted because of autofill, gives the chart an opaque
    // white ground.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PlanFactChart::setItems(const QList<PlanFact> &items) {
    m_items = items;
    // The minimum height follows the row count so every row stays visible. updateGeometry tells
    // the layout the size hint has changed, and update repaints.
    setMinimumHeight(sizeHint().height());
    updateGeometry();
    update();
}

QSize PlanFactChart::sizeHint() const {
    return QSize(600, heightFor(m_items.size()));
}

int PlanFactChart::heightFor(qsizetype count) {
    // At least one row is reserved, so an empty chart keeps room for its message. For 3 items: 56
    // + 3 × 34 + 10 = 168.
    return Top + RowHeight * int(qMax(qsizetype(1), count)) + BottomMargin;
}

int PlanFactChart::rowsFitting(int height) {
    // Integer division rounds down to whole rows, clamped at zero: 168 gives 3, 100 gives 1, 40
    // gives 0.
    return std::max(0, (height - Top - BottomMargin) / RowHeight);
}

void PlanFactChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paint(p, m_items, width(), height());
}

void PlanFactChart::paint(QPainter &p, const QList<PlanFact> &items, int width, int height) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(calibri(14));
    drawSwatch(p, 10, 8, PlanColour, QStringLiteral("План"));
    drawSwatch(p, 90, 8, FactColour, QStringLiteral("Факт"));
    drawSwatch(p, 170, 8, ShortColour, QStringLiteral("Факт меньше плана"));
    p.setPen(QColor(0x71, 0x71, 0x71));
    p.drawText(QRect(340, 8, std::max(0, width - 350), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("План — уроки сетки на каждый день периода, факт — уроки "
                              "сохраненных дней"));
    // With no items only the legend and the message are drawn; the scale is not.
    if (items.isEmpty()) {
        p.setPen(TextColour);
        p.drawText(QRect(0, Top, width, std::max(0, height - Top)), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Нет данных"));
        return;
    }

    // top starts at 1 so all-zero data still gives a nonzero divisor in xOf. It is then rounded up
    // to a multiple of step: a largest value of 37 with step 10 gives top 40.
    int top = 1;
    for (const PlanFact &item : items)
        top = std::max({top, item.plan, item.fact});
    const int step = scaleStep(top);
    top = (top + step - 1) / step * step;
    const int left = NameWidth;
    // The bar area is at least 50 px wide, so on a very narrow area the bars can run past the
    // right edge.
    const int span = std::max(50, width - left - RightMargin);
    // Maps 0..top linearly onto left..left + span, with the product done in 64 bits. For span 350,
    // top 40 and value 37: 190 + 323 = 513.
    const auto xOf = [&](int value) { return left + int(qint64(span) * value / top); };

    const int bottom = Top + RowHeight * int(items.size());
    p.setFont(calibri(12));
    // Because top is a multiple of step, the last mark falls exactly at the right end of the
    // scale.
    for (int value = 0; value <= top; value += step) {
        const int x = xOf(value);
        p.setPen(LineColour);
        p.drawLine(x, Top - 4, x, bottom);
        p.setPen(TextColour);
        p.drawText(QRect(x - 30, Top - 22, 60, 16), Qt::AlignCenter, QString::number(value));
    }

    // The metrics come from the same font the names are drawn with, so the elided text fits the
    // box it is drawn in.
    const QFontMetrics names(calibri(14));
    for (int k = 0; k < items.size(); ++k) {
        const PlanFact &item = items.at(k);
        const int y = Top + RowHeight * k;
        p.setFont(calibri(14));
        p.setPen(TextColour);
        p.drawText(QRect(8, y, NameWidth - 16, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   names.elidedText(item.name, Qt::ElideRight, NameWidth - 16));
        // Bars are at least 1 px wide, so a zero value still shows. The plan bar starts 5 px into
        // the row and the fact bar 1 px below it: 5 + 11 + 1 + 11 = 28 of the 34 px.
        const QRect plan(left, y + 5, std::max(1, xOf(item.plan) - left), BarHeight);
        const QRect fact(left, y + 6 + BarHeight, std::max(1, xOf(item.fact) - left), BarHeight);
        p.fillRect(plan, PlanColour);
        // A fact below the plan is drawn in the shortfall colour.
        p.fillRect(fact, item.fact < item.plan ? ShortColour : FactColour);
        p.setFont(calibri(12));
        p.drawText(QRect(plan.right() + 4, plan.top() - 2, 50, BarHeight + 4),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(item.plan));
        p.drawText(QRect(fact.right() + 4, fact.top() - 2, 50, BarHeight + 4),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(item.fact));
    }
}

} // namespace kranvel
