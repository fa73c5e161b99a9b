/*
 * Tests ReportWindow, which counts lessons per subject and class from the stored days of a date
 * range or from the template week, and TeacherHoursPanel, which counts the day's lessons per
 * teacher. The helpers write day files into the r_data folder of a GridWindow school, pick dates
 * through DatePicker popups, open tools from the page's tool panel and flatten a ReportGrid into
 * rows of cells joined by '|'. A dated count runs in the background: runDated presses
 * "Rectangle45", checks the running state and waits for the filled signal. Later steps read the
 * table, the chart, the printed PDF, the clipboard and saved xlsx files. Saving goes through a
 * real QFileDialog answered by typing a path, and the replace question is answered by a polling
 * timer.
 */
#include "app/GridWindow.h"
#include "app/ReportWindow.h"
#include "app/panels/MessageOverlay.h"
#include "app/panels/TeacherHoursPanel.h"
#include "app/widgets/ChartPrint.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/PlanFactChart.h"
#include "app/widgets/ReportGrid.h"
#include "app/widgets/ToolButton.h"
#include "reports/HtmlClipboard.h"
#include "support/OfficeFiles.h"
#include "timetable/Weekdays.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPdfWriter>
#include <QProgressBar>
#include <QSignalSpy>

using namespace kranvel;
using namespace kranvel::test;

// Each slot builds its own GridWindow, so no school state passes between them.
class TestReportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolButtonsAreAvailable();
    void datedReportOverARange();
    void runStaysDisabledUntilADateIsChosen();
    void damagedDayIsNamed();
    void chartOfPlanAgainstFact();
    void chartPrintedOnItsPages();
    void closingStopsTheCount();
    void templateWeekFilledAtOnce();
    void copyPutsTheTableOnTheClipboard();
    void savesTheTableAsSpreadsheet();
    void failedSaveIsReportedInTheWindow();
    void replacingAFileIsAsked();
    void templateWeekSavedAsSpreadsheet();
    void teacherHoursOfTheDay();
    void nothingFoundWithoutTeachers();
};

namespace {

// Start of every range; Monday.addDays(n) names the later days of that week and the next.
const QDate Monday(2025, 3, 3);

// A stored day of the school of GridWindow (classes 5а, 5б, 6а): lessons[r] is lesson r + 1.
void writeDay(const GridWindow &school, const QDate &date, const QList<QStringList> &lessons) {
    // The day file: a version line, the lesson count and the number 3 for the three classes, the
    // class names, one row per lesson with a '#' after each cell, then as many rows of three empty
    // fields and a closing blank line. Two lessons give the second line "2#3#".
    QString text = QStringLiteral("ver.2.0\r\n%1#3#\r\n5а#5б#6а#\r\n").arg(lessons.size());
    for (const QStringList &row : lessons)
        text += row.join(QLatin1Char('#')) + QStringLiteral("#\r\n");
    for (qsizetype k = 0; k < lessons.size(); ++k)
        text += QStringLiteral("###\r\n");
    text += QStringLiteral("\r\n");
    // The file is named by the date in DateShort form and written in Windows-1251.
    QFile file(
        school.dir.filePath(QStringLiteral("r_data/") + DateShort(date) + QStringLiteral(".ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QTextCodec::codecForName("Windows-1251")->fromUnicode(text));
}

void pickDate(DatePicker *picker, const QDate &date) {
    // The click opens the popup; Return on the calendar's item view accepts the selected date and
    // closes it, as the user would.
    QTest::mouseClick(picker, Qt::LeftButton);
    QVERIFY(picker->popup()->isVisible());
    picker->calendar()->setSelectedDate(date);
    QTest::keyClick(picker->calendar()->findChild<QAbstractItemView *>(), Qt::Key_Return);
    QVERIFY(!picker->popup()->isVisible());
}

ToolButton *tool(const GridWindow &school, Tool which) {
    return school.page()->tools()->button(which);
}

// Shows the tool panel and clicks a tool button.
void clickTool(const GridWindow &school, Tool which) {
    // The tool buttons sit on the tool panel, which must show before a click reaches them.
    if (school.page()->tools()->isHidden())
        QTest::mouseClick(school.page()->panelToggle(), Qt::LeftButton);
    QTest::mouseClick(tool(school, which), Qt::LeftButton);
}

ReportWindow *report(const GridWindow &school) {
    return school.window().reportWindow();
}

// Each row becomes its cells joined by '|' with empty cells kept, so a row with counts only in 5а
// and 5б reads "Физика|1|1|".
QStringList rowsOf(const ReportGrid *grid) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->textAt(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList headersOf(const ReportGrid *grid) {
    QStringList headers;
    for (int c = 0; c < grid->columnCount(); ++c)
        headers << grid->headerText(c);
    return headers;
}

template <typename T = QWidget>
T *in(const ReportWindow *window, const char *name) {
    return window->findChild<T *>(QLatin1String(name));
}

// Opens the dated report, picks the range and presses "Выполнить" until the table is full.
void runDated(const GridWindow &school, const QDate &from, const QDate &to) {
    // The report window opens from the tool button; both pickers are set before the run button is
    // pressed.
    clickTool(school, Tool::HoursReport);
    ReportWindow *window = report(school);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    pickDate(window->startPicker(), from);
    pickDate(window->endPicker(), to);
    QSignalSpy filled(window, &ReportWindow::filled);
    QTest::mouseClick(in(window, "Rectangle45"), Qt::LeftButton);
    // While counting, the run button and the table are disabled and the progress bar shows.
    QVERIFY(window->isRunning());
    QVERIFY(!in(window, "Rectangle45")->isEnabled());
    QVERIFY(!window->table()->isEnabled());
    QVERIFY(in(window, "sProgressBar1")->isVisible());
    // Up to five seconds for the background count to emit filled.
    QVERIFY(filled.wait(5000));
}

} // namespace

void TestReportWindow::toolButtonsAreAvailable() {
    GridWindow school;
    for (Tool which : {Tool::HoursReport, Tool::TeacherHours}) {
        QVERIFY(tool(school, which)->isEnabled());
        QVERIFY(!tool(school, which)->toolTip().contains(ToolButton::unavailableText()));
    }
}

void TestReportWindow::datedReportOverARange() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "Физика", "Химия"}, {"Химия", "", ""}});
    writeDay(school, Monday.addDays(2), {{"физика", "", "Химия"}});
    writeDay(school, Monday.addDays(9), {{"Биология", "", ""}}); // after the range

    // Monday gives Физика in 5а and 5б, and Химия in 6а and 5а; two days later adds "физика" in
    // 5а, a separate row because its case differs, and Химия in 6а, so Химия reaches 2 in 6а. The
    // day nine days on lies outside the seven-day range.
    runDated(school, Monday, Monday.addDays(6));
    ReportWindow *window = report(school);
    QCOMPARE(window->windowTitle(), QStringLiteral("Выполнение программы"));
    QVERIFY(in(window, "Rectangle16")->isVisible());
    QCOMPARE(headersOf(window->table()), (QStringList{"Предмет", "5а", "5б", "6а"}));
    QCOMPARE(rowsOf(window->table()), (QStringList{"Физика|1|1|", "Химия|1||2", "физика|1||"}));
    QVERIFY(window->table()->isEnabled());
    QVERIFY(!in(window, "sProgressBar1")->isVisible());
    // One progress step per day of the range, seven here.
    QCOMPARE(in<QProgressBar>(window, "sProgressBar1")->value(), 7);
    QVERIFY(in<QLabel>(window, "Label23")->text().isEmpty());
    QVERIFY(in<QLabel>(window, "LabelSkipped")->text().isEmpty());

    // The main window stays disabled until the report window is closed.
    QVERIFY(!school.page()->isEnabled());
    QVERIFY(!school.window().tabStrip()->isEnabled());
    window->close();
    QVERIFY(school.page()->isEnabled());
    QVERIFY(school.window().tabStrip()->isEnabled());
}

void TestReportWindow::runStaysDisabledUntilADateIsChosen() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "", ""}});
    runDated(school, Monday, Monday);
    ReportWindow *window = report(school);
    QCOMPARE(rowsOf(window->table()), QStringList{"Физика|1||"});

    // Pressing again counts nothing twice: the button stays disabled.
    auto *run = in<QPushButton>(window, "Rectangle45");
    // After a run the button stays disabled until the range changes, so a second press starts
    // nothing.
    QVERIFY(!run->isEnabled());
    QTest::mouseClick(run, Qt::LeftButton);
    QVERIFY(!window->isRunning());
    QCOMPARE(rowsOf(window->table()), QStringList{"Физика|1||"});

    // Closing a date picker empties the table and enables the button again.
    pickDate(window->endPicker(), Monday);
    // The table keeps its four columns but loses its rows.
    QCOMPARE(window->table()->rowCount(), 0);
    QCOMPARE(window->table()->columnCount(), 4);
    QVERIFY(run->isEnabled());

    // An end before the start disables it.
    pickDate(window->endPicker(), Monday.addDays(-1));
    QVERIFY(!run->isEnabled());
    // Moving the start two days back, before the end, enables it again.
    pickDate(window->startPicker(), Monday.addDays(-2));
    QVERIFY(run->isEnabled());
}

void TestReportWindow::damagedDayIsNamed() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "", ""}});
    // The second day of the range holds a broken file; the report counts the other day and names
    // the skipped one.
    QFile damaged(school.dir.filePath(QStringLiteral("r_data/04.03.2025.ini")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("ver.2.0\r\nx#y#\r\n");
    damaged.close();

    runDated(school, Monday, Monday.addDays(1));
    ReportWindow *window = report(school);
    QCOMPARE(rowsOf(window->table()), QStringList{"Физика|1||"});
    QCOMPARE(in<QLabel>(window, "LabelSkipped")->text(),
             QStringLiteral("Не удалось прочитать и не учтены: 04.03.2025"));
}

void TestReportWindow::chartOfPlanAgainstFact() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "Физика", "Химия"}});
    clickTool(school, Tool::HoursReport);
    ReportWindow *window = report(school);
    // The chart toggle is visible but stays disabled until a count exists.
    auto *toggle = in<QPushButton>(window, "ChartToggle");
    // Nothing is counted yet: no chart.
    QVERIFY(toggle->isVisible());
    QVERIFY(!toggle->isEnabled());
    window->close();

    // Monday of the template: Физика in 5а, so two Mondays plan two lessons of 5а.
    school.session().Setka[1].SetkaMasUr[1][1] = QStringLiteral("Физика");
    // The eight-day range holds one stored day, where 5а has one Физика, so its fact is 1 against
    // a plan of 2.
    runDated(school, Monday, Monday.addDays(7));
    QVERIFY(toggle->isEnabled());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(in(window, "ChartArea")->isVisible());
    QVERIFY(!window->table()->isVisible());
    auto *chart = in<PlanFactChart>(window, "PlanFactChart");
    QCOMPARE(chart->items().size(), 3);
    QCOMPARE(chart->items().at(0).name, QStringLiteral("5а"));
    QCOMPARE(chart->items().at(0).plan, 2);
    QCOMPARE(chart->items().at(0).fact, 1);

    // Index 1 groups by teacher; Иванов И.И. teaches Физика, which the stored Monday has in 5а and
    // 5б, so his fact is 2 against the same plan of 2.
    in<QComboBox>(window, "ChartBy")->setCurrentIndex(1);
    QCOMPARE(chart->items().size(), 2); // Иванов И.И. and Петрова А.А.
    QCOMPARE(chart->items().at(0).name, QStringLiteral("Иванов И.И."));
    QCOMPARE(chart->items().at(0).plan, 2);
    QCOMPARE(chart->items().at(0).fact, 2);
    auto *print = in<QPushButton>(window, "PrintChart");
    QVERIFY(print->isVisible());
    QVERIFY(print->isEnabled());

    // A new range empties the table and puts the table back in view.
    pickDate(window->endPicker(), Monday);
    // The print button goes disabled together with the toggle.
    QVERIFY(!toggle->isEnabled());
    QVERIFY(!print->isEnabled());
    QVERIFY(window->table()->isVisible());
}

namespace {

// The pages of a PDF file: its page objects, not the page tree.
int pdfPages(const QString &path) {
    QFile file(path);
    // Returns -1 when the file cannot be read or lacks the "%PDF-" header.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // A page object has "/Type /Page" followed by a line end, '/' or '>', while the page tree's
    // "/Type /Pages" has 's' there and is never counted.
    return int(bytes.count("/Type /Page\n")) + int(bytes.count("/Type /Page\r")) +
           int(bytes.count("/Type /Page/")) + int(bytes.count("/Type /Page>"));
}

} // namespace

void TestReportWindow::chartPrintedOnItsPages() {
    QTemporaryDir dir;
    // The window prints the chart it shows.
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "Физика", "Химия"}});
    clickTool(school, Tool::HoursReport);
    runDated(school, Monday, Monday);
    const QString shown = dir.filePath(QStringLiteral("shown.pdf"));
    {
        // The writer finishes the file when it goes out of scope, so the count reads a complete
        // PDF.
        QPdfWriter writer(shown);
        report(school)->printChart(writer);
    }
    QCOMPARE(pdfPages(shown), 1);

    // A long chart goes on as many pages as its rows need.
    QList<PlanFact> items;
    // 120 teachers with plan k % 9 and fact k % 7, values 0 to 8 and 0 to 6, too many rows for one
    // A4 page.
    for (int k = 1; k <= 120; ++k)
        items.append({QStringLiteral("Учитель %1").arg(k), k % 9, k % 7});
    const QString longChart = dir.filePath(QStringLiteral("long.pdf"));
    int pages = 0;
    {
        QPdfWriter writer(longChart);
        writer.setPageSize(QPageSize(QPageSize::A4));
        pages = printPlanFact(writer, QStringLiteral("Выполнение программы"), items);
    }
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    // The page count printPlanFact returns must match the page objects in the file.
    QCOMPARE(pdfPages(longChart), pages);
}

void TestReportWindow::closingStopsTheCount() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "", ""}});
    clickTool(school, Tool::HoursReport);
    ReportWindow *window = report(school);
    // A start 300 days back makes the count long enough to still be running when the window
    // closes.
    pickDate(window->startPicker(), Monday.addDays(-300));
    QSignalSpy filled(window, &ReportWindow::filled);
    QTest::mouseClick(in(window, "Rectangle45"), Qt::LeftButton);
    QVERIFY(window->isRunning());
    // Closing stops the count: no filled arrives within 50 ms, the progress bar hides, the start
    // picker is enabled again and so is the main page.
    window->close();
    QVERIFY(!window->isRunning());
    QVERIFY(school.page()->isEnabled());
    QTest::qWait(50);
    QCOMPARE(filled.count(), 0);
    QVERIFY(!in(window, "sProgressBar1")->isVisible());
    QVERIFY(window->startPicker()->isEnabled());
}

void TestReportWindow::templateWeekFilledAtOnce() {
    GridWindow school;
    school.ui->openTab(Mode::Template);
    QCOMPARE(school.session().mode, Mode::Template);
    TSetka &setka = school.session().Setka;
    // Entries with second index 1 land in 5а and the one with 3 in 6а, so the table reads Физика 2
    // in 5а and Химия 1 in 6а, with no run needed.
    setka[1].SetkaMasUr[1][1] = QStringLiteral("Физика");
    setka[6].SetkaMasUr[2][1] = QStringLiteral("Физика");
    setka[7].SetkaMasUr[3][3] = QStringLiteral("Химия");

    clickTool(school, Tool::HoursReport);
    ReportWindow *window = report(school);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The template report has its own title and neither the date range nor the chart toggle.
    QCOMPARE(window->windowTitle(), QStringLiteral("Соответствие часов учебному плану"));
    QVERIFY(!in(window, "Rectangle16")->isVisible());
    QVERIFY(!in(window, "ChartToggle")->isVisible());
    QCOMPARE(rowsOf(window->table()), (QStringList{"Физика|2||", "Химия|||1"}));
    QCOMPARE(window->height(), ReportWindow::OpenHeight);
    window->close();
}

void TestReportWindow::copyPutsTheTableOnTheClipboard() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "Физика", "Химия"}});
    runDated(school, Monday, Monday.addDays(1));
    ReportWindow *window = report(school);
    // "Image1" copies the table to the clipboard.
    QTest::mouseClick(in(window, "Image1"), Qt::LeftButton);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString html = data->html();
    // The HTML starts with the bold title and range, then the table, with the subject cell bold
    // and the empty 6а cell kept.
    QVERIFY(html.startsWith(QStringLiteral(
        "<b>Выполнение программы в период с 03.03.2025 по 04.03.2025</b><br><br><table")));
    QVERIFY(html.contains(QStringLiteral("<tr><td><b>Физика</b></td><td>1</td><td>1</td>"
                                         "<td></td></tr>")));
    // datedReportHtml of the window's hours over the same range must give the clipboard HTML
    // exactly; the plain text has tab-separated cells and a line end after each row.
    QCOMPARE(html, datedReportHtml(window->hours(), Monday, Monday.addDays(1)));
    QCOMPARE(data->text(), QStringLiteral("Предмет\t5а\t5б\t6а\nФизика\t1\t1\t\nХимия\t\t\t1\n"));
}

namespace {

// Presses the save button and returns its file dialog.
QFileDialog *saveDialog(ReportWindow *window) {
    // A dialog closed before is deleted once the events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one dialog of that name must exist after the press; otherwise null is returned.
    QTest::mouseClick(in(window, "SaveXlsx"), Qt::LeftButton);
    const QList<QFileDialog *> dialogs =
        window->findChildren<QFileDialog *>(QStringLiteral("SaveXlsxDialog"));
    if (dialogs.size() != 1 || !QTest::qWaitForWindowExposed(dialogs.first()))
        return nullptr;
    return dialogs.first();
}

// Types path into the dialog's file name and presses Enter, as the user would.
void choose(QFileDialog *dialog, const QString &path) {
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // The name field takes a full path; Return accepts the dialog, which must then be hidden.
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    // The choice is saved once the dialog has closed.
    QCoreApplication::sendPostedEvents();
}

// Answers the window's next question once it shows, noting its text; "под диалогом: " leads
// the text when the file dialog was still shown over the question.
void answerWhenAsked(ReportWindow *window, bool yes, QString *asked) {
    // Polls every 10 ms; the timer is parented to the window and deletes itself after one answer.
    auto *timer = new QTimer(window);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, yes, asked] {
        if (!window->findChild<QWidget *>(QStringLiteral("Rct_soobDlg"))->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        *asked = window->findChild<QLabel *>(QStringLiteral("LabelSoob1"))->text();
        // Any visible file dialog marks the text, so a test expecting the plain text proves the
        // question came after the dialog closed.
        for (const QFileDialog *dialog : window->findChildren<QFileDialog *>()) {
            if (dialog->isVisible())
                asked->prepend(QStringLiteral("под диалогом: "));
        }
        QTest::mouseClick(window->findChild<QPushButton *>(yes ? QStringLiteral("ButtonSoob1")
                                                               : QStringLiteral("ButtonSoob2")),
                          Qt::LeftButton);
    });
    timer->start();
}

} // namespace

void TestReportWindow::savesTheTableAsSpreadsheet() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "Физика", "Химия"}, {"Химия", "", ""}});
    // report() gives the window before the tool is clicked; the same object is then shown by the
    // click.
    ReportWindow *window = report(school);
    clickTool(school, Tool::HoursReport);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Nothing counted yet: nothing to save.
    QVERIFY(!in(window, "SaveXlsx")->isEnabled());
    runDated(school, Monday, Monday.addDays(1));
    QVERIFY(in(window, "SaveXlsx")->isEnabled());

    QFileDialog *dialog = saveDialog(window);
    QVERIFY(dialog);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The workspace and a name after the report and its range.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(school.dir.path()).canonicalPath());
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
             QStringLiteral("Выполнение программы 03.03.2025-04.03.2025.xlsx"));
    // The path has no extension; the saved file gains ".xlsx", as the read below expects.
    const QString path = school.dir.filePath(QStringLiteral("отчет"));
    choose(dialog, path);

    const ReadSheet sheet = readXlsx(path + QStringLiteral(".xlsx"));
    QVERIFY2(sheet.ok, qPrintable(sheet.error));
    // Title in A1, then the table from row 3: the header plus Физика and Химия, three rows.
    QCOMPARE(sheet.cell(1, 1).text,
             QStringLiteral("Выполнение программы в период с 03.03.2025 по 04.03.2025"));
    const QList<QStringList> texts = window->hours().texts();
    QCOMPARE(texts.size(), 3);
    for (int r = 0; r < texts.size(); ++r) {
        for (int c = 0; c < texts.at(r).size(); ++c)
            QCOMPARE(sheet.cell(r + 3, c + 1).text, texts.at(r).at(c));
    }
    // Borders cover rows 3 to 5 and columns 1 to 4, the whole table, and row 5 is the last used
    // one.
    QVERIFY(sheet.bordered({3, 1, 5, 4}));
    QCOMPARE(sheet.lastRow(), 5);
    // A successful save shows no message.
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("Rct_soob"))->isVisible());
    window->close();
}

void TestReportWindow::failedSaveIsReportedInTheWindow() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "", ""}});
    runDated(school, Monday, Monday);
    ReportWindow *window = report(school);
    // A file stands where the folder of the chosen file would be.
    QFile blocker(school.dir.filePath(QStringLiteral("отчеты")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Writing needs the folder "отчеты", which cannot be made while a file holds that name.
    const QString path = school.dir.filePath(QStringLiteral("отчеты/март.xlsx"));

    QFileDialog *dialog = saveDialog(window);
    QVERIFY(dialog);
    choose(dialog, path);

    auto *box = window->findChild<QWidget *>(QStringLiteral("Rct_soob"));
    // The error shows in the report window's own box, not in the main window's.
    QVERIFY(box->isVisible());
    QVERIFY(!school.window().findChild<QWidget *>(QStringLiteral("Rct_soob"))->isVisible());
    const QString text = box->findChild<QLabel *>(QStringLiteral("Label10"))->text();
    // The text starts with the message line, then the path in native separators, then further
    // text.
    QVERIFY2(text.startsWith(QStringLiteral("Не удалось сохранить файл\n") +
                             QDir::toNativeSeparators(path) + QLatin1Char('\n')),
             qPrintable(text));
    // While the box shows, "Rectangle2" and the table are disabled, and its button reads
    // "Понятно".
    QVERIFY(!in(window, "Rectangle2")->isEnabled());
    QVERIFY(!window->table()->isEnabled());
    QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("Button1"))->text(),
             QStringLiteral("Понятно"));

    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!box->isVisible());
    QVERIFY(in(window, "Rectangle2")->isEnabled());
    QVERIFY(window->table()->isEnabled());
    // The blocking file is still empty, so nothing was written into it.
    QCOMPARE(QFileInfo(school.dir.filePath(QStringLiteral("отчеты"))).size(), 0);
    window->close();
}

void TestReportWindow::replacingAFileIsAsked() {
    GridWindow school;
    writeDay(school, Monday, {{"Физика", "", ""}});
    runDated(school, Monday, Monday);
    ReportWindow *window = report(school);
    const QString path = school.dir.filePath(QStringLiteral("март.xlsx"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old report") > 0);
    old.close();
    auto *question = window->findChild<QWidget *>(QStringLiteral("Rct_soobDlg"));

    // First "Нет" keeps the old bytes, then "Да" replaces them with a readable xlsx; each round
    // opens a new dialog.
    for (const bool yes : {false, true}) {
        QFileDialog *dialog = saveDialog(window);
        QVERIFY(dialog);
        QString asked;
        // Armed before choose(), since the question shows while choose() runs the events; the text
        // carries no "под диалогом: " mark, so the dialog had closed first.
        answerWhenAsked(window, yes, &asked);
        choose(dialog, path);
        QCOMPARE(asked, QStringLiteral("Файл март.xlsx уже существует.\nЗаменить его?"));
        QVERIFY(!question->isVisible());
        if (yes) {
            QVERIFY(readXlsx(path).ok);
        } else {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old report"));
        }
    }
    window->close();
}

void TestReportWindow::templateWeekSavedAsSpreadsheet() {
    GridWindow school;
    school.ui->openTab(Mode::Template);
    school.session().Setka[1].SetkaMasUr[1][1] = QStringLiteral("Физика");
    school.session().Setka[6].SetkaMasUr[2][3] = QStringLiteral("Химия");
    clickTool(school, Tool::HoursReport);
    ReportWindow *window = report(school);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(in(window, "SaveXlsx")->isEnabled());

    QFileDialog *dialog = saveDialog(window);
    QVERIFY(dialog);
    // The template name carries no range.
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
             QStringLiteral("Соответствие часов учебному плану.xlsx"));
    const QString path = school.dir.filePath(QStringLiteral("неделя.xlsx"));
    choose(dialog, path);

    const ReadSheet sheet = readXlsx(path);
    QVERIFY2(sheet.ok, qPrintable(sheet.error));
    QCOMPARE(sheet.cell(1, 1).text, QStringLiteral("Соответствие часов учебному плану"));
    // Three rows: the header, Физика in 5а and Химия in 6а.
    QCOMPARE(window->hours().texts().size(), 3);
    const QList<QStringList> texts = window->hours().texts();
    for (int r = 0; r < texts.size(); ++r) {
        for (int c = 0; c < texts.at(r).size(); ++c)
            QCOMPARE(sheet.cell(r + 3, c + 1).text, texts.at(r).at(c));
    }
    window->close();
}

void TestReportWindow::teacherHoursOfTheDay() {
    // Today: Физика in 5а and 5б (Иванов), Химия in 5а and 6а (Петрова), Физика again in 5а.
    GridWindow school({{"Физика", "Физика", "Химия"}, {"Химия", "", ""}, {"Физика", "", ""}});
    clickTool(school, Tool::TeacherHours);
    auto *panel = school.ui->find<TeacherHoursPanel>("Rct_KolUrUch");
    QVERIFY(panel->isVisible());
    QCOMPARE(school.ui->find<QLabel>("Label15")->text(), QStringLiteral("Количество часов в день"));
    QCOMPARE(headersOf(panel->table()), (QStringList{"Учитель", "Кол-во часов"}));
    QCOMPARE(rowsOf(panel->table()), (QStringList{"Иванов И.И.|3", "Петрова А.А.|2"}));
    QCOMPARE(panel->table()->columnWidth(0), 170);
    QCOMPARE(panel->table()->columnWidth(1), 90);
    // The page is disabled while the panel shows; "Image10" closes the panel and enables the page.
    QVERIFY(!school.page()->isEnabled());

    school.ui->click("Image10");
    QVERIFY(!panel->isVisible());
    QVERIFY(school.page()->isEnabled());
}

void TestReportWindow::nothingFoundWithoutTeachers() {
    // With only Музыка, the panel finds no teacher to count, stays hidden and shows the message
    // instead.
    GridWindow school({{"Музыка", "", ""}});
    clickTool(school, Tool::TeacherHours);
    QVERIFY(!school.ui->find("Rct_KolUrUch")->isVisible());
    QCOMPARE(school.ui->message(), QStringLiteral("Ничего не найдено"));
}

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
