#pragma once

#include "app/panels/OverlayPanel.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kranvel {

struct TeacherWeekGrid;

// Rct_rasp_ucitelya: a teacher's week (grid StringGrid3, title Label32, teacher Label33, copy
// picture Image14, "Выполнить" Rectangle44 with its caption SpeedButton22, close picture
// Image12), the callout Suda (Label65) over the slot last clicked, and the hidden mode label
// Label67.
class TeacherWeekPanel : public OverlayPanel {
    Q_OBJECT
public:
    static constexpr int GridHeight = 420;

    explicit TeacherWeekPanel(QWidget *parent);

    // RaspUchSetki's view: the week's cells and row heights, the title; in mode 1 "Выполнить"
    // instead of the copy picture. The callout is hidden.
    void showWeek(const TeacherWeekGrid &week, bool moveMode, const QString &teacher);
    // Rct_rasp_ucitelya_SoobPokaz's selection: column 1 of the current row, the grid focused.
    void selectFirstDay();
    // The callout Suda with text over cell (row, column) of the grid.
    void pointAt(int row, int column, const QString &text);
    bool rowSelected() const;
    // Image14Click: the week shown, as an HTML table on the clipboard.
    void Image14Click();

    QTableWidget *grid() const { return m_grid; }
    QLabel *mode() const { return m_mode; }
    QWidget *callout() const { return m_callout; }
    QLabel *calloutLabel() const { return m_calloutLabel; }

Q_SIGNALS:
    void cellClicked(int row, int column); // StringGrid3CellClick
    void moveRequested();                  // Rectangle44Click
    void closed();                         // Image12Click

private:
    QTableWidget *m_grid;
    QLabel *m_teacher;
    QToolButton *m_copy;
    QPushButton *m_move;
    QLabel *m_mode;
    QWidget *m_callout;
    QLabel *m_calloutLabel;
};

} // namespace kranvel
