#pragma once

#include "reports/PlanFact.h"

#include <QList>
#include <QString>

class QPagedPaintDevice;

namespace kranvel {

// Prints the chart of plan against fact under its title, scaled to the page's width, on as
// many pages as its rows need; every page repeats the title, the legend and the scale.
// Returns the number of pages printed.
int printPlanFact(QPagedPaintDevice &device, const QString &title, const QList<PlanFact> &items);

} // namespace kranvel
