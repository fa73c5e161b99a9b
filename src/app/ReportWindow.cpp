/*
 * Shows an hours report in its own window, in one of two kinds chosen by the session mode when
 * `open` runs. For the template, the table is counted at once by `RaschetVipProg(1)`. For the
 * dated kind, the user picks a range and the run button starts a `DatedHoursRun`, which a
 * zero-interval timer advances in short slices through `runSlice` until `finish` yields the table.
 * `showHours` is where the table, the skipped-days note, the save button and the chart controls
 * are refreshed, with `m_counted` deciding whether saving and the chart are open to a dated table.
 * The main window is disabled through the `formEnable` callback while this window is shown.
 */
#include "app/ReportWindow.h"

#include "app/ClipboardTable.h"
#include "app/grid/GridFonts.h"
#include "app/panels/MessageOverlay.h"
#include "app/widgets/ChartPrint.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/FlatButton.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/PlanFactChart.h"
#include "app/widgets/ReportGrid.h"
#include "export/DocumentExport.h"
#include "export/ReportSheet.h"
#include "model/Session.h"
#include "reports/DatedHoursRun.h"
#include "reports/HoursReport.h"
#include "reports/HtmlClipboard.h"
#include "reports/PlanFact.h"
#include "timetable/Weekdays.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kranvel {

namespace {

constexpr int BarHeight = 40;
// These two widths are passed to `m_table->setTable` with the headers and rows in `showHours`.
constexpr int LessonColumnWidth = 100;
constexpr int ClassColumnWidth = 40;
// The time one slice of a dated report may take before the window repaints.
constexpr int SliceMs = 25;

QLabel *label(const QString &name, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// `CustomizeWindowHint` keeps only the listed hints, so the window has a title, system menu,
// maximize and close buttons but no minimize button; `formEnable` is kept to disable and re-enable
// the main window.
ReportWindow::ReportWindow(Session &session, std::function<void(bool)> formEnable, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_session(session)
    , m_formEnable(std::move(formEnable)) {
    setObjectName(QStringLiteral("Form3"));
    resize(ClientWidth, ClientHeight);
    // The white window colour shows only because auto-fill of the background is turned on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QWidget(this);
    buildTopBar(m_bar);
    layout->addWidget(m_bar);
    m_strip = new QWidget(this);
    buildStatusStrip(m_strip);
    layout->addWidget(m_strip);

    // The table is added first and the chart's scroll area second, and `setChartShown` relies on
    // those indexes 0 and 1.
    m_views = new QStackedWidget(this);
    m_table = new ReportGrid(QStringLiteral("StringGrid1"), m_views);
    m_chart = new PlanFactChart(m_views);
    auto *chartArea = new QScrollArea(m_views);
    chartArea->setObjectName(QStringLiteral("ChartArea"));
    chartArea->setWidgetResizable(true);
    chartArea->setWidget(m_chart);
    m_views->addWidget(m_table);
    m_views->addWidget(chartArea);
    layout->addWidget(m_views, 1);
    // While the overlay shows a message, its callback disables the bar, the strip and the views
    // through `setContentEnabled`.
    m_messages = new MessageOverlay(this, [this](bool enabled) { setContentEnabled(enabled); });

    // A zero interval fires whenever the event loop is free, so pending repaints are handled
    // between two slices of a dated run.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &ReportWindow::runSlice);

    // FormCreate: both dates today.
    m_start->setDate(QDate::currentDate());
    m_end->setDate(QDate::currentDate());
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::buildTopBar(QWidget *bar) {
    bar->setObjectName(QStringLiteral("Rectangle2"));
    bar->setFixedHeight(BarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);

    // The range bar holds the dates, the run button and the progress bar; `open` hides it for the
    // template report.
    m_rangeBar = new QWidget(bar);
    m_rangeBar->setObjectName(QStringLiteral("Rectangle16"));
    auto *range = new QHBoxLayout(m_rangeBar);
    range->setContentsMargins(0, 0, 0, 0);
    range->setSpacing(8);
    range->addWidget(
        label(QStringLiteral("LabelFrom"), QStringLiteral("Рассчитать с"), m_rangeBar));
    m_start = new DatePicker(QStringLiteral("sDateTimePicker4"), m_rangeBar);
    m_start->setFixedWidth(130);
    range->addWidget(m_start);
    range->addWidget(label(QStringLiteral("LabelTo"), QStringLiteral("по"), m_rangeBar));
    m_end = new DatePicker(QStringLiteral("sDateTimePicker5"), m_rangeBar);
    m_end->setFixedWidth(130);
    range->addWidget(m_end);
    m_runButton =
        new FlatButton(QStringLiteral("Rectangle45"), QStringLiteral("Выполнить"), m_rangeBar);
    range->addWidget(m_runButton);
    m_progress = new QProgressBar(m_rangeBar);
    m_progress->setObjectName(QStringLiteral("sProgressBar1"));
    m_progress->setFixedWidth(220);
    m_progress->setTextVisible(false);
    m_progress->hide();
    range->addWidget(m_progress);
    row->addWidget(m_rangeBar);
    row->addStretch(1);

    m_copy = new QToolButton(bar);
    m_copy->setObjectName(QStringLiteral("Image1"));
    m_copy->setIcon(QIcon(pictures::copy(26)));
    m_copy->setIconSize(QSize(26, 26));
    m_copy->setAutoRaise(true);
    m_copy->setCursor(Qt::PointingHandCursor);
    m_copy->setToolTip(QStringLiteral("Копировать в буфер обмена"));
    row->addWidget(m_copy);

    m_saveXlsx = new QToolButton(bar);
    m_saveXlsx->setObjectName(QStringLiteral("SaveXlsx"));
    m_saveXlsx->setIcon(QIcon(pictures::tool(pictures::ToolPicture::SpreadsheetExport, 26)));
    m_saveXlsx->setIconSize(QSize(26, 26));
    m_saveXlsx->setAutoRaise(true);
    m_saveXlsx->setCursor(Qt::PointingHandCursor);
    m_saveXlsx->setToolTip(QStringLiteral("Сохранить в файл Excel"));
    row->addWidget(m_saveXlsx);

    connect(m_start, &DatePicker::pickerClosed, this, &ReportWindow::sDateTimePicker4ClosePicker);
    connect(m_end, &DatePicker::pickerClosed, this, &ReportWindow::sDateTimePicker4ClosePicker);
    connect(m_runButton, &QPushButton::clicked, this, &ReportWindow::Rectangle45Click);
    connect(m_copy, &QToolButton::clicked, this, &ReportWindow::Image1Click);
    connect(m_saveXlsx, &QToolButton::clicked, this, &ReportWindow::SaveXlsxClick);
}

void ReportWindow::buildStatusStrip(QWidget *strip) {
    strip->setFixedHeight(30);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(10, 0, 8, 4);
    row->setSpacing(14);
    auto *note = label(QStringLiteral("Label12"),
                       QStringLiteral("Учитываются только сохраненные данные"), strip);
    note->setStyleSheet(QStringLiteral("color: #717171;"));
    row->addWidget(note);
    m_reading = label(QStringLiteral("Label23"), QString(), strip);
    // The label is made wide enough for a date of the form 00.00.0000 plus 8 pixels, so showing
    // dates during a run does not change the strip's layout.
    m_reading->setMinimumWidth(
        QFontMetrics(m_reading->font()).horizontalAdvance(QStringLiteral("00.00.0000")) + 8);
    row->addWidget(m_reading);
    m_skipped = label(QStringLiteral("LabelSkipped"), QString(), strip);
    m_skipped->setStyleSheet(QStringLiteral("color: #C00000;"));
    // The stretch factor 1 lets the skipped-days note take the strip's spare width.
    row->addWidget(m_skipped, 1);

    m_chartToggle = new QPushButton(QStringLiteral("Диаграмма"), strip);
    m_chartToggle->setObjectName(QStringLiteral("ChartToggle"));
    m_chartToggle->setCheckable(true);
    m_chartToggle->setToolTip(QStringLiteral("Уроки по сетке (план) и выданные уроки (факт)"));
    row->addWidget(m_chartToggle);
    m_chartBy = new QComboBox(strip);
    m_chartBy->setObjectName(QStringLiteral("ChartBy"));
    m_chartBy->addItems({QStringLiteral("по классам"), QStringLiteral("по учителям")});
    row->addWidget(m_chartBy);
    m_printChart = new QPushButton(QStringLiteral("Печать…"), strip);
    m_printChart->setObjectName(QStringLiteral("PrintChart"));
    m_printChart->setToolTip(QStringLiteral("Напечатать диаграмму"));
    row->addWidget(m_printChart);

    connect(m_chartToggle, &QPushButton::toggled, this, &ReportWindow::setChartShown);
    connect(m_printChart, &QPushButton::clicked, this, &ReportWindow::PrintChartClick);
    // Choosing classes or teachers rebuilds the chart items at once.
    connect(m_chartBy, &QComboBox::currentIndexChanged, this, &ReportWindow::showChart);
}

void ReportWindow::open() {
    m_formEnable(false);
    resize(ClientWidth, OpenHeight);
    m_reading->clear();
    // Every mode other than `Template` gives the dated report. `m_dated` is set before
    // `NachZapolSG` because `showHours` reads it to enable the save button.
    m_dated = m_session.mode != Mode::Template;
    NachZapolSG();
    if (m_dated) {
        setWindowTitle(QStringLiteral("Выполнение программы"));
        m_rangeBar->show();
        // A fresh table may be counted whatever was counted before.
        m_runButton->setEnabled(m_end->date() >= m_start->date());
    } else {
        setWindowTitle(QStringLiteral("Соответствие часов учебному плану"));
        m_rangeBar->hide();
        // The template table is counted at once, with no run button involved.
        RaschetVipProg(1);
    }
    m_chartToggle->setVisible(m_dated);
    m_chartBy->setVisible(m_dated);
    m_printChart->setVisible(m_dated);
    // The window is centred on the primary screen's available area, and left where it is if there
    // is no screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void ReportWindow::closeEvent(QCloseEvent *event) {
    // The timer and any run are dropped first, so no slice runs after the window closes.
    stopRun();
    // FormClose: the main window, disabled while the report is shown, is usable again.
    if (isVisible())
        m_formEnable(true);
    QWidget::closeEvent(event);
}

// Marks the table as not counted and shows the columns from `reportColumns`. Through `showHours`,
// this disables the chart controls and, for a dated report, saving.
void ReportWindow::NachZapolSG() {
    m_counted = false;
    showHours(reportColumns(m_session));
    m_progress->setValue(0);
}

// Both date pickers end here, so changing either date discards a counted table. The run button
// opens only when end ≥ start: 10.03 to 09.03 leaves it disabled.
void ReportWindow::sDateTimePicker4ClosePicker() {
    NachZapolSG();
    m_runButton->setEnabled(m_end->date() >= m_start->date());
}

void ReportWindow::Rectangle45Click() {
    // A run starts only when `m_db` is set and `isRunning()` is false, so a click during a run
    // starts nothing.
    if (m_db && !isRunning())
        RaschetVipProg(0);
}

// `reg` 1 counts the template table synchronously and returns; any other value starts a dated run
// that `runSlice` carries on.
void ReportWindow::RaschetVipProg(int reg) {
    m_table->setEnabled(false);
    m_runButton->setEnabled(false);
    m_progress->show();
    if (reg == 1) {
        m_progress->setRange(0, 7);
        m_progress->setValue(0);
        showHours(templateWeekHours(m_session));
        m_progress->hide();
        m_table->setEnabled(true);
        Q_EMIT filled();
        return;
    }

    // The dates stay as they are while their table is being counted.
    m_start->setEnabled(false);
    m_end->setEnabled(false);
    m_skipped->clear();
    // The counted range is kept in `m_from` and `m_to`, which `showChart` and `chartTitle` use.
    m_from = m_start->date();
    m_to = m_end->date();
    m_run = std::make_unique<DatedHoursRun>(m_session, *m_db, m_from, m_to);
    // The progress bar's maximum is the run's day count, and `runSlice` sets its value from the
    // run's position.
    m_progress->setRange(0, m_run->dayCount());
    m_progress->setValue(0);
    m_slices.start();
}

// Counts dates until the slice's time is used up, then lets the window repaint.
void ReportWindow::runSlice() {
    // The timer can still deliver a timeout after `stopRun` has dropped the run, so an empty
    // `m_run` does nothing.
    if (!m_run)
        return;
    QElapsedTimer clock;
    clock.start();
    // The time is checked before each step, so one slice may pass 25 ms by at most one step. The
    // date is read first because `step` moves the run on; the reading label shows it only when
    // `step` returns true.
    while (!m_run->atEnd() && clock.elapsed() < SliceMs) {
        const QDate date = m_run->date();
        if (m_run->step())
            m_reading->setText(DateShort(date));
    }
    m_progress->setValue(m_run->position());
    if (!m_run->atEnd())
        return;

    // `finish` must come before `stopRun`, which destroys the run.
    HoursTable hours = m_run->finish();
    stopRun();
    // `m_counted` is set before `showHours` so that the save button and the chart controls open
    // for this table.
    m_counted = true;
    showHours(std::move(hours));
    Q_EMIT filled();
}

void ReportWindow::stopRun() {
    m_slices.stop();
    m_run.reset();
    m_reading->clear();
    m_progress->hide();
    m_table->setEnabled(true);
    m_start->setEnabled(true);
    m_end->setEnabled(true);
}

void ReportWindow::showHours(HoursTable hours) {
    m_hours = std::move(hours);
    QList<QStringList> rows;
    for (int r = 0; r < m_hours.rows().size(); ++r)
        rows << m_hours.rowTexts(r);
    m_table->setTable(m_hours.headerTexts(), rows, {LessonColumnWidth, ClassColumnWidth});

    QStringList reasons;
    // The tooltip lists each skipped day as "date: reason" on its own line, while the label shows
    // the summary from `skippedDaysText`.
    for (const SkippedDay &day : m_hours.skipped())
        reasons << DateShort(day.date) + QStringLiteral(": ") + day.reason;
    m_skipped->setText(skippedDaysText(m_hours.skipped()));
    m_skipped->setToolTip(reasons.join(QLatin1Char('\n')));
    // A dated table is saved once it has been counted.
    m_saveXlsx->setEnabled(m_counted || !m_dated);

    m_chartToggle->setEnabled(m_counted);
    m_printChart->setEnabled(m_counted);
    // Unchecking the toggle fires `toggled`, which switches the view back to the table.
    if (!m_counted)
        m_chartToggle->setChecked(false);
    showChart();
}

void ReportWindow::Image1Click() {
    // The clipboard gets both an HTML table and tab-separated text built from the same cells.
    const QString html = m_dated ? datedReportHtml(m_hours, m_start->date(), m_end->date())
                                 : templateReportHtml(m_hours);
    StrToClipboard(html, tabSeparatedText(m_hours.texts()));
}

void ReportWindow::SaveXlsxClick() {
    // A dated report's file name is built from both picker dates; a template report uses
    // `templateReportTitle`.
    const QString name = m_dated ? QStringLiteral("Выполнение программы ") +
                                       DateShort(m_start->date()) + QLatin1Char('-') +
                                       DateShort(m_end->date())
                                 : templateReportTitle();
    // The dialog starts in the session's `adr` folder. It is shown without blocking and deletes
    // itself when closed.
    auto *dialog = new QFileDialog(this, QStringLiteral("Сохранить отчет"), m_session.adr,
                                   QStringLiteral("Книга Excel (*.xlsx)"));
    dialog->setObjectName(QStringLiteral("SaveXlsxDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Replacing a file is asked in the window's own question box.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    dialog->setDefaultSuffix(QStringLiteral("xlsx"));
    dialog->selectFile(name + QStringLiteral(".xlsx"));
    // Saved once the dialog has closed, so that a question or a message is not under it.
    connect(dialog, &QFileDialog::fileSelected, this, &ReportWindow::saveXlsx,
            Qt::QueuedConnection);
    dialog->open();
}

void ReportWindow::saveXlsx(const QString &path) {
    // An existing file is replaced only when the user agrees in the overlay's question box;
    // answering no ends the save.
    if (QFileInfo::exists(path) &&
        !m_messages->ask(QStringLiteral("Файл ") + QFileInfo(path).fileName() +
                         QStringLiteral(" уже существует.\r\nЗаменить его?")))
        return;
    const SheetLayout sheet = m_dated ? datedReportSheet(m_hours, m_start->date(), m_end->date())
                                      : templateReportSheet(m_hours);
    QString error;
    // If writing fails, the overlay shows the error text from `saveFailureText`.
    if (!writeSpreadsheet(sheet, path, &error))
        m_messages->inform(saveFailureText(path, error), MessageKind::Error);
}

// Called with false while the overlay shows a message and with true once it has gone.
void ReportWindow::setContentEnabled(bool enabled) {
    for (QWidget *part : {m_bar, m_strip, static_cast<QWidget *>(m_views)})
        part->setEnabled(enabled);
}

void ReportWindow::showChart() {
    // Until the table is counted the chart is emptied; after that, index 1 of the combo gives
    // teachers and any other index gives classes.
    if (!m_counted) {
        m_chart->setItems({});
        return;
    }
    m_chart->setItems(m_chartBy->currentIndex() == 1
                          ? planFactByTeacher(m_session, m_hours, m_from, m_to)
                          : planFactByClass(m_session, m_hours, m_from, m_to));
}

void ReportWindow::setChartShown(bool shown) {
    m_views->setCurrentIndex(shown ? 1 : 0);
}

// The title joins the counted range and the combo's text, for example "Выполнение программы с
// <from> по <to>, по классам".
QString ReportWindow::chartTitle() const {
    return QStringLiteral("Выполнение программы с ") + DateShort(m_from) + QStringLiteral(" по ") +
           DateShort(m_to) + QStringLiteral(", ") + m_chartBy->currentText();
}

void ReportWindow::printChart(QPagedPaintDevice &device) const {
    printPlanFact(device, chartTitle(), m_chart->items());
}

void ReportWindow::PrintChartClick() {
    // The printer is made once and kept, so the choices made in the print dialog stay for the next
    // print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("PrintChartDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Печать диаграммы"));
    // The chart is printed only when the dialog is accepted, with its current items and
    // `chartTitle`.
    connect(dialog, &QDialog::accepted, this, [this] { printChart(*m_printer); });
    dialog->open();
}

} // namespace kranvel
