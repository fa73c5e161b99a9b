#pragma once

#include "reports/PlanFact.h"

#include <QWidget>

class QPainter;

namespace kranvel {

// A bar chart of lessons planned ("План") against lessons given ("Факт"): one pair of
// horizontal bars per class or teacher, the numbers at the bars' ends and a legend on top.
class PlanFactChart : public QWidget {
    Q_OBJECT
public:
    explicit PlanFactChart(QWidget *parent);

    void setItems(const QList<PlanFact> &items);
    const QList<PlanFact> &items() const { return m_items; }

    QSize sizeHint() const override;

    // The height the chart of count rows needs, and how many rows fit in a height.
    static int heightFor(qsizetype count);
    static int rowsFitting(int height);
    // Draws the chart of items into the area (0, 0, width, height) of the painter.
    static void paint(QPainter &p, const QList<PlanFact> &items, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PlanFact> m_items;
};

} // namespace kranvel
