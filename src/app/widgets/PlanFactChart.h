#pragma once

#include "reports/PlanFact.h"

#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PlanFact> m_items;
};

} // namespace kranvel
