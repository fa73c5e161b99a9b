#pragma once

#include "reports/HoursTable.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace kranvel {

class DatedHoursRun;
class Database;
class DatePicker;
class MessageOverlay;
class PlanFactChart;
class ReportGrid;
struct Session;

// The report window Form3: how many lessons of each lesson text every class had, counted from
// the stored days of a date range ("Выполнение программы") or from the weekly template
// ("Соответствие часов учебному плану"); the table can be copied as HTML, saved as an .xlsx
// workbook and, for a date range, drawn as a chart of lessons planned against lessons given.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 990;
    static constexpr int ClientHeight = 480;
    static constexpr int OpenHeight = 670;

    // formEnable enables (true) or disables (false) the main window's tabs and pages.
    ReportWindow(Session &session, std::function<void(bool)> formEnable, QWidget *parent);
    ~ReportWindow() override;

    void setDatabase(Database *db) { m_db = db; }

    // img_SB8Click: disables the main window and shows the report for its mode, the template
    // week filled at once.
    void open();

    // The table as it stands, and whether a dated report is being counted.
    const HoursTable &hours() const { return m_hours; }
    bool isRunning() const { return m_run != nullptr; }
    ReportGrid *table() const { return m_table; }
    DatePicker *startPicker() const { return m_start; }
    DatePicker *endPicker() const { return m_end; }

    // Prints the chart shown, under its title, on the device's pages.
    void printChart(QPagedPaintDevice &device) const;

Q_SIGNALS:
    // The table has been filled (RaschetVipProg has finished).
    void filled();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTopBar(QWidget *bar);
    void buildStatusStrip(QWidget *strip);
    // NachZapolSG: the columns of the current classes, no rows, progress 0.
    void NachZapolSG();
    void sDateTimePicker4ClosePicker();
    void Rectangle45Click();
    // Fills the table: reg 0 the stored days of the date range, reg 1 the template week.
    void RaschetVipProg(int reg);
    void runSlice();
    void showHours(HoursTable hours);
    void stopRun();
    void Image1Click();
    // Asks where to save the table as an .xlsx workbook, in the workspace by default.
    void SaveXlsxClick();
    void saveXlsx(const QString &path);
    // Enables (true) or disables (false) everything under a message of the window.
    void setContentEnabled(bool enabled);
    void showChart();
    void setChartShown(bool shown);
    QString chartTitle() const;
    // Asks for a printer and prints the chart shown.
    void PrintChartClick();

    Session &m_session;
    Database *m_db = nullptr;
    std::function<void(bool)> m_formEnable;
    HoursTable m_hours;
    std::unique_ptr<DatedHoursRun> m_run;
    QTimer m_slices;
    // The range of the dated table shown; a report of the template week when not m_dated.
    bool m_dated = true;
    bool m_counted = false;
    QDate m_from;
    QDate m_to;

    QWidget *m_bar;
    QWidget *m_strip;
    MessageOverlay *m_messages;
    QWidget *m_rangeBar;
    DatePicker *m_start;
    DatePicker *m_end;
    QPushButton *m_runButton;
    QProgressBar *m_progress;
    QToolButton *m_copy;
    QToolButton *m_saveXlsx;
    QLabel *m_reading;
    QLabel *m_skipped;
    QPushButton *m_chartToggle;
    QComboBox *m_chartBy;
    QPushButton *m_printChart;
    // The printer last chosen, kept for the next print.
    std::unique_ptr<QPrinter> m_printer;
    QStackedWidget *m_views;
    ReportGrid *m_table;
    PlanFactChart *m_chart;
};

} // namespace kranvel
