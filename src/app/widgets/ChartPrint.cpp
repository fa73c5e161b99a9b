/*
 * Prints plan-against-fact rows page by page. The chart is laid out at a fixed logical width and
 * scaled to the page width. Each page then holds as many rows as fit in the scaled page height
 * below the title.
 */
#include "app/widgets/ChartPrint.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/PlanFactChart.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace kranvel {

namespace {

constexpr int ChartWidth = 900; // the width the chart is drawn at before scaling
constexpr int TitleHeight = 36;

} // namespace

int printPlanFact(QPagedPaintDevice &device, const QString &title, const QList<PlanFact> &items) {
    QPainter p(&device);
    if (!p.isActive())
        return 0;
    const QRect page = p.viewport();
    const double scale = double(page.width()) / ChartWidth;
    // pageHeight is the page height in chart units: a page 4500 pixels wide gives scale 5, so a
    // page 6000 pixels high holds 1200 units.
    const int pageHeight = int(page.height() / scale);
    // At least one row per page, so first always advances even on a page too short for any row.
    const int rowsPerPage = std::max(1, PlanFactChart::rowsFitting(pageHeight - TitleHeight));

    int pages = 0;
    qsizetype first = 0;
    // do-while prints one page even for an empty list, so the title always appears.
    do {
        if (pages > 0)
            device.newPage();
        const QList<PlanFact> rows = items.mid(first, rowsPerPage);
        p.save();
        p.scale(scale, scale);
        p.setFont(calibri(18, true));
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, ChartWidth, TitleHeight), Qt::AlignLeft | Qt::AlignTop, title);
        p.translate(0, TitleHeight);
        PlanFactChart::paint(p, rows, ChartWidth, PlanFactChart::heightFor(rows.size()));
        p.restore();
        first += rowsPerPage;
        ++pages;
    } while (first < items.size());
    return pages;
}

} // namespace kranvel
