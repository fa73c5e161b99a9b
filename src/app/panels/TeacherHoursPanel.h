#pragma once

#include "app/panels/OverlayPanel.h"
#include "reports/TeacherHours.h"

#include <functional>

namespace kranvel {

class ReportGrid;

// Rct_KolUrUch "Количество часов в день": every teacher of the day in the grid with the
// number of lessons (StringGrid2); the close picture Image10 hides it.
class TeacherHoursPanel : public OverlayPanel {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the rest of the window.
    TeacherHoursPanel(std::function<void(bool)> formEnable, QWidget *parent);

    // Fills the table, disables the window and shows the panel.
    void open(const QList<TeacherHours> &rows);

    ReportGrid *table() const { return m_table; }

private:
    void Image10Click();

    std::function<void(bool)> m_formEnable;
    ReportGrid *m_table;
};

} // namespace kranvel
