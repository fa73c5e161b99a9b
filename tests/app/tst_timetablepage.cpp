/*
 * Drives the main window through its timetable and template grid pages the way a user would, by
 * clicking tabs, cells, tool buttons and date pickers, then checks the session state, widget
 * layout, files on disk and messages that result. Each test builds a SchoolFolder workspace, opens
 * a MainWindow on it and waits until the window is exposed. The window's questions are answered by
 * an Answers script that polls for the question box, and its info messages are read with
 * messageText and dismissed with closeMessage. File URLs are routed to a UrlCatcher, so exports
 * and folder opening can be checked without launching anything, and a ShowCounter watches the
 * waiting picture during exports.
 */
#include "app/GridWindow.h"
#include "app/MainWindow.h"
#include "app/grid/CellEditor.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/GridRowStrip.h"
#include "app/grid/GridView.h"
#include "app/pages/TimetablePage.h"
#include "app/panels/DateBar.h"
#include "app/panels/MessageOverlay.h"
#include "app/panels/OverlayPanel.h"
#include "app/panels/ToolPanel.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/TabStrip.h"
#include "app/widgets/WeekdayStrip.h"
#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "support/OfficeFiles.h"
#include "support/SchoolBuilder.h"
#include "support/TypeText.h"
#include "timetable/TimetableFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kranvel;
using namespace kranvel::test;

// Counts the times a widget is shown and notes whether the window was disabled meanwhile.
class ShowCounter : public QObject {
public:
    // Filters the events of watched from construction on. The page is read only when a Show
    // arrives, so it has to stay alive for as long as watched can be shown.
    ShowCounter(QWidget *watched, QWidget *page)
        : m_page(page) {
        watched->installEventFilter(this);
    }
    int shown = 0;
    // Reflects only the most recent Show: it is true when the page was disabled at that moment.
    // With shown at 1, as exportButtons expects, it describes that single showing.
    bool pageDisabled = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            pageDisabled = !m_page->isEnabled();
        }
        // Returning false lets every event, Show included, reach the watched widget unchanged, so
        // the counter only observes.
        return false;
    }

private:
    QWidget *m_page;
};

// Receives the folders the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Holds every URL handed to open, in arrival order and with duplicates, so comparing the whole
    // list fails on an extra or a missing request.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices::setUrlHandler calls this by the name "open" through the meta-object
    // system, which is why it has to be a slot of a Q_OBJECT class.
    void open(const QUrl &url) { urls << url; }
};

// QtTest runs each private slot as a test function. A slot with the _data suffix supplies rows for
// the function of the same name, which then runs once per row.
class TestTimetablePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabQuestions_data();
    void tabQuestions();
    void leavingTheLoadTabRebuildsTheSubjectIndex();
    void toolButtonsPerMode();
    void typeSaveOpenAnotherDateAndComeBack();
    void templateWeekdaysKeepEditsUntilSaved();
    void toolPanelToggle_data();
    void toolPanelToggle();
    void exportFolderOpens_data();
    void exportFolderOpens();
    void exportButtons_data();
    void exportButtons();
    void failedExportLeavesTheWindowUsable();
    void oldFilesPanel();
    void startupShowsTodaysTimetable();
    void templateWithMissingRowsCanBeSaved();
    void captionsAreSpelledRight_data();
    void captionsAreSpelledRight();
};

namespace {

// The confirmation the window shows before it discards unsaved edits, both when leaving a grid tab
// and when the tool panel opens another date; tests compare the recorded questions against it.
const QString DropChanges =
    QStringLiteral("Все несохраненные изменения будут удалены.\nПродолжить?");

// The school of GridWindow in a workspace of its own, for windows that keep their own size.
struct SchoolFolder {
    // Removed with all its contents when the SchoolFolder is destroyed. Each test declares the
    // SchoolFolder before its MainWindow, so the window is destroyed first and never outlives its
    // files or the credential store.
    QTemporaryDir dir;
    FakeCredentialStore store;

    // Writes the school of GridWindow into the fresh directory, so every test starts from the same
    // data and never sees another test's saves.
    SchoolFolder() { GridWindow::writeSchool(dir.path()); }

    // Bundles the workspace path, a lock file path inside it and a pointer to the store; that
    // pointer stays valid only while this SchoolFolder lives.
    StartupOptions options() {
        return {dir.path(), dir.filePath(QStringLiteral("guard.lock")), &store};
    }
    QString file(const QString &name) const { return dir.filePath(name); }
};

// Answers the questions of the window from a script as they appear, noting their texts.
class Answers : public QObject {
public:
    // The zero-interval timer runs poll on every pass of the event loop, and answers are used
    // front to back. Because the answer comes from a timer, it arrives while the window waits
    // inside an event loop during the click, which the checks on asked right after each click rely
    // on.
    Answers(MainWindow &window, QList<bool> answers)
        : m_window(window)
        , m_answers(std::move(answers)) {
        connect(&m_timer, &QTimer::timeout, this, &Answers::poll);
        m_timer.start(0);
    }

    // A question is added only when an answer is left for it, so the list matches the answers
    // actually given.
    QStringList asked;

private:
    // Does nothing while no answer remains or while the question box is hidden, so it can run any
    // number of times between questions. Otherwise it records the text of LabelSoob1 and clicks
    // ButtonSoob1 for true or ButtonSoob2 for false. For example, the script {false} clicks
    // ButtonSoob2 once and then stays idle.
    void poll() {
        OverlayPanel *box = m_window.overlay()->questionBox();
        if (m_answers.isEmpty() || !box->isVisible())
            return;
        asked << m_window.findChild<QLabel *>(QStringLiteral("LabelSoob1"))->text();
        const char *button = m_answers.takeFirst() ? "ButtonSoob1" : "ButtonSoob2";
        QTest::mouseClick(m_window.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

    MainWindow &m_window;
    QList<bool> m_answers;
    // Owned by the object, so leaving the scope of an Answers stops the polling; tests wrap each
    // script in braces to confine it to one action.
    QTimer m_timer;
};

// Returns an empty string whenever the info box is hidden, so an isEmpty check means no message
// was shown, not a message with empty text.
QString messageText(MainWindow &window) {
    return window.overlay()->infoBox()->isVisible()
               ? window.findChild<QLabel *>(QStringLiteral("Label10"))->text()
               : QString();
}

// Clicks Button1 to dismiss the info box; tests call it before their next action so the box does
// not stay over the page.
void closeMessage(MainWindow &window) {
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
}

// Clicks the tab button for the mode; any question this raises is left to an Answers script that
// is already running.
void clickTab(MainWindow &window, Mode mode) {
    QTest::mouseClick(window.tabStrip()->button(mode), Qt::LeftButton);
}

// Enters the mode through its tab, answering "Да" to any question.
void enter(MainWindow &window, Mode mode) {
    // Answers Да to at most one question, and the answer stays unused when the mode is entered
    // without a question. A failing QCOMPARE returns only from this helper, so the failure is
    // recorded but the caller goes on.
    Answers yes(window, {true});
    clickTab(window, mode);
    QCOMPARE(window.session().mode, mode);
}

// Clicking the picker opens its popup calendar. The date is set on the calendar, and Return on the
// calendar's item view commits it and has to close the popup.
void pickDate(DatePicker *picker, const QDate &date) {
    QTest::mouseClick(picker, Qt::LeftButton);
    QVERIFY(picker->popup()->isVisible());
    picker->calendar()->setSelectedDate(date);
    QTest::keyClick(picker->calendar()->findChild<QAbstractItemView *>(), Qt::Key_Return);
    QVERIFY(!picker->popup()->isVisible());
}

GridView *gridOf(MainWindow &window) {
    return window.timetablePage()->grid();
}

// Clicks the centre of the cell on the canvas with no modifiers, which puts the grid's editor on
// that cell.
void clickCell(MainWindow &window, const CellRef &cell) {
    QTest::mouseClick(gridOf(window)->canvas(), Qt::LeftButton, {},
                      gridOf(window)->cellCentre(cell));
}

ToolButton *tool(MainWindow &window, Tool which) {
    return window.timetablePage()->tools()->button(which);
}

} // namespace

// Mode values are carried as ints and cast back in tabQuestions. Leaving either grid mode asks
// before dropping edits, even when its own tab is clicked again, while leaving load or settings
// never asks.
void TestTimetablePage::tabQuestions_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("asks");
    const int timetable = int(Mode::Timetable);
    const int grid = int(Mode::Template);
    const int load = int(Mode::Load);
    const int settings = int(Mode::Settings);
    QTest::newRow("timetable to template") << timetable << grid << true;
    QTest::newRow("template to timetable") << grid << timetable << true;
    QTest::newRow("timetable to load") << timetable << load << true;
    QTest::newRow("template to load") << grid << load << true;
    QTest::newRow("timetable to settings") << timetable << settings << true;
    QTest::newRow("template to settings") << grid << settings << true;
    QTest::newRow("load to timetable") << load << timetable << false;
    QTest::newRow("settings to template") << settings << grid << false;
    QTest::newRow("load to settings") << load << settings << false;
    QTest::newRow("timetable again") << timetable << timetable << true;
    QTest::newRow("template again") << grid << grid << true;
}

void TestTimetablePage::tabQuestions() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, asks);
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window starts in timetable mode, so only the other starting modes need a tab click, and
    // enter answers the question that click raises.
    if (Mode(from) != Mode::Timetable)
        enter(window, Mode(from));
    // A marker goes into cell (2,2) only where the grid is in use, so later checks can tell
    // whether the grid kept its data or reloaded it.
    const bool gridShown = Mode(from) == Mode::Timetable || Mode(from) == Mode::Template;
    if (gridShown)
        window.session().grid.cell(2, 2).lesson = QStringLiteral("Маркер");

    {
        // Answers Нет to the first question. For rows that do not ask, the script stays unused and
        // asked stays empty.
        Answers no(window, {false});
        clickTab(window, Mode(to));
        QCOMPARE(no.asked, asks ? QStringList{DropChanges} : QStringList());
    }
    // After a refusal nothing may change: the mode, the active tab, the marker and the visible
    // page all stay. The tab is then clicked again and this time confirmed.
    if (asks) {
        // "Нет" keeps everything as it was.
        QCOMPARE(window.session().mode, Mode(from));
        QVERIFY(window.tabStrip()->button(Mode(from))->isActive());
        QCOMPARE(window.session().grid.cell(2, 2).lesson, QStringLiteral("Маркер"));
        QVERIFY(window.timetablePage()->isVisible());
        Answers yes(window, {true});
        clickTab(window, Mode(to));
    }
    QCOMPARE(window.session().mode, Mode(to));
    QVERIFY(window.tabStrip()->button(Mode(to))->isActive());
    // The timetable page serves both grid modes, Tab_2 belongs only to load and Tab_4 only to
    // settings, so exactly one of the three is visible.
    const bool gridMode = Mode(to) == Mode::Timetable || Mode(to) == Mode::Template;
    QCOMPARE(window.timetablePage()->isVisible(), gridMode);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("Tab_2"))->isVisible(),
             Mode(to) == Mode::Load);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("Tab_4"))->isVisible(),
             Mode(to) == Mode::Settings);
    // In the "again" rows the marker was present before the click, so an empty cell proves that a
    // confirmed click reloads the grid from the workspace.
    if (gridMode)
        QVERIFY(window.session().grid.cell(2, 2).lesson.isEmpty()); // reloaded
}

void TestTimetablePage::leavingTheLoadTabRebuildsTheSubjectIndex() {
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    enter(window, Mode::Load);
    // The subject is stored with a trailing \r, yet the index later holds the bare name, so the
    // rebuild drops that character.
    QVERIFY(addTeacher(*window.database(), QStringLiteral("Сидоров"), 3, {"", "", "Астрономия\r"}));
    // Adding the teacher alone does not touch the index; only leaving the load tab rebuilds it,
    // and it does so without a question.
    QVERIFY(!window.session().RaspUrPredm.predmet.contains(QStringLiteral("Астрономия")));
    {
        Answers none(window, {});
        clickTab(window, Mode::Timetable);
        QVERIFY(none.asked.isEmpty());
    }
    QVERIFY(window.session().RaspUrPredm.predmet.contains(QStringLiteral("Астрономия")));
    QCOMPARE(window.session().mas_Ped.size(), 3);
    QVERIFY(window.timetablePage()->isVisible());
}

void TestTimetablePage::toolButtonsPerMode() {
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *toggle = window.timetablePage()->panelToggle();
    // Opening the panel turns the caption's arrow into △.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("△ Панель инструментов"));

    const QList<Tool> order{Tool::HoursReport,
                            Tool::TeacherHours,
                            Tool::FromTemplate,
                            Tool::Clear,
                            Tool::Save,
                            Tool::WordExport,
                            Tool::SpreadsheetExport,
                            Tool::Publish,
                            Tool::Withdraw,
                            Tool::OpenFolder,
                            Tool::Undo,
                            Tool::Redo};
    // Buttons sit 40 pixels apart starting at x = 10, in this order. For example, Save is fifth
    // and lands at 10 + 40 × 4 = 170, and Redo is twelfth and lands at 450.
    for (int k = 0; k < order.size(); ++k) {
        QVERIFY(tool(window, order.at(k))->isVisible());
        QCOMPARE(tool(window, order.at(k))->x(), 10 + 40 * k);
    }
    // Twelve buttons at 40 pixels each make 480, plus the 10-pixel start gives 490. In template
    // mode three buttons are hidden and the box shrinks by 3 × 40 to 370.
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("sGroupBox4"))->width(), 490);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("sDateTimePicker2"))->isVisible());
    // Hints end with the target date in dd.MM.yyyy, read here from sDateTimePicker3 as the page
    // shows it.
    const QString d = window.findChild<DatePicker *>(QStringLiteral("sDateTimePicker3"))
                          ->date()
                          .toString(QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(tool(window, Tool::Save)->hint(), QStringLiteral("Сохранить расписание на \r\n") + d);
    QCOMPARE(tool(window, Tool::Undo)->hint(), QStringLiteral("Отменить"));
    QCOMPARE(tool(window, Tool::Redo)->hint(), QStringLiteral("Повторить"));

    // Every button except Undo and Redo is enabled right after start-up; Undo and Redo are not
    // checked here.
    for (Tool ready : {Tool::HoursReport, Tool::TeacherHours, Tool::FromTemplate, Tool::Clear,
                       Tool::Save, Tool::WordExport, Tool::SpreadsheetExport, Tool::Publish,
                       Tool::Withdraw, Tool::OpenFolder})
        QVERIFY(tool(window, ready)->isEnabled());
    QCOMPARE(tool(window, Tool::Publish)->hint(),
             QStringLiteral("Опубликовать расписание\r\nна\r\n") + d);
    QCOMPARE(tool(window, Tool::Withdraw)->hint(),
             QStringLiteral("Отменить публикацию\r\nрасписания на\r\n") + d);

    // The hover marker frames the button under the mouse.
    auto *marker = window.findChild<QWidget *>(QStringLiteral("Rectangle105"));
    // The enter event at (5,5) is sent straight to Save without moving the real cursor, so the
    // check does not depend on the pointer. The marker frames the button 5 pixels to the left and
    // above: Save's x of 170 gives 165, in a 40 by 40 frame.
    QEnterEvent entering(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(tool(window, Tool::Save), &entering);
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->geometry(), QRect(165, tool(window, Tool::Save)->y() - 5, 40, 40));
    // A Leave event hides the marker again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tool(window, Tool::Save), &leave);
    QVERIFY(!marker->isVisible());
    // Rectangle100 takes the tool area's width minus the notes part.
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("Rectangle100"))->width(),
             ToolPanel::ToolAreaWidth - ToolPanel::NotesWidth);

    // In template mode the three date-bound buttons are hidden, and the rest close up at the same
    // 40-pixel step; Save, for example, moves from 170 to 130.
    enter(window, Mode::Template);
    const QList<std::pair<Tool, int>> places{
        {Tool::HoursReport, 10}, {Tool::TeacherHours, 50}, {Tool::Clear, 90},
        {Tool::Save, 130},       {Tool::WordExport, 170},  {Tool::SpreadsheetExport, 210},
        {Tool::OpenFolder, 250}, {Tool::Undo, 290},        {Tool::Redo, 330}};
    for (const auto &[which, left] : places) {
        QVERIFY(tool(window, which)->isVisible());
        QCOMPARE(tool(window, which)->x(), left);
    }
    for (Tool hidden : {Tool::FromTemplate, Tool::Publish, Tool::Withdraw})
        QVERIFY(!tool(window, hidden)->isVisible());
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("sGroupBox4"))->width(), 370);
    // Template mode also hides sDateTimePicker2 and sMemo1, shows RctSet, and gives Save a hint
    // without a date.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("sDateTimePicker2"))->isVisible());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("sMemo1"))->isVisible());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("RctSet"))->isVisible());
    QCOMPARE(tool(window, Tool::Save)->hint(), QStringLiteral("Сохранить сетку"));
}

void TestTimetablePage::typeSaveOpenAnotherDateAndComeBack() {
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TimetablePage *page = window.timetablePage();
    QTest::mouseClick(page->panelToggle(), Qt::LeftButton);

    // The target date: changing it asks nothing and shows its weekday.
    const QDate wednesday(2025, 3, 12);
    // The date bar's target picker changes the date without asking, unlike the tool panel's edit
    // picker used later. QTRY_COMPARE retries for a while, so the change need not be applied
    // inside the click.
    pickDate(page->dateBar()->targetPicker(), wednesday);
    QTRY_COMPARE(window.session().targetDate, wednesday);
    QTRY_COMPARE(page->dateBar()->weekdayLabel()->text(), QStringLiteral("Среда"));

    // A lesson part opens the editor named RaspUr and a room part renames it RaspKab, so one
    // editor object serves both parts.
    clickCell(window, {1, 1, CellPart::Lesson});
    CellEditor *editor = gridOf(window)->editor();
    QCOMPARE(editor->objectName(), QStringLiteral("RaspUr"));
    typeText(editor, QStringLiteral("Физика"));
    // Return commits Физика and moves focus to {2,1}. Химия is typed there without Return, and
    // clicking another cell has to commit it, as the later check on cell (2,1) shows.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(gridOf(window)->focusedCell(), CellRef({2, 1, CellPart::Lesson}));
    typeText(editor, QStringLiteral("Химия"));
    clickCell(window, {1, 2, CellPart::Room});
    QCOMPARE(editor->objectName(), QStringLiteral("RaspKab"));
    typeText(editor, QStringLiteral("31"));
    // The note under the grid is edited too, so the save has to include it and loading has to
    // restore it.
    typeText(gridOf(window)->memo(), QStringLiteral("Линейка"));

    {
        // The save question names the weekday, and confirming it writes r_data/<dd.MM.yyyy>.ini,
        // here 12.03.2025.ini.
        Answers yes(window, {true});
        QTest::mouseClick(tool(window, Tool::Save), Qt::LeftButton);
        QCOMPARE(yes.asked, QStringList{"Сохранить расписание на среду?"});
    }
    QCOMPARE(messageText(window), QStringLiteral("Расписание на среду успешно сохранено"));
    closeMessage(window);
    QVERIFY(QFile::exists(school.file(QStringLiteral("r_data/12.03.2025.ini"))));

    // Another date, which has no timetable.
    const QDate earlier(2025, 3, 5);
    {
        // The tool panel's edit picker drops unsaved changes, so it asks first; the script keeps
        // polling while QTRY_COMPARE waits for the date.
        Answers yes(window, {true});
        pickDate(page->tools()->editPicker(), earlier);
        QTRY_COMPARE(window.session().targetDate, earlier);
        QCOMPARE(yes.asked, QStringList{DropChanges});
    }
    // A date without a file gives an info message and an empty grid, and the date bar's picker
    // follows the edit picker.
    QCOMPARE(messageText(window), QStringLiteral("А расписания на 05.03.2025 не существует"));
    closeMessage(window);
    QVERIFY(window.session().grid.cell(1, 1).lesson.isEmpty());
    QCOMPARE(page->dateBar()->targetPicker()->date(), earlier);

    // And back.
    {
        // Going back loads the saved file with no message and every typed value restored. The
        // editor returns to the first cell with the cursor after Физика, whose six letters give
        // position 6.
        Answers yes(window, {true});
        pickDate(page->tools()->editPicker(), wednesday);
        QTRY_COMPARE(window.session().targetDate, wednesday);
    }
    QVERIFY(!window.overlay()->infoBox()->isVisible());
    QCOMPARE(window.session().grid.cell(1, 1).lesson, QStringLiteral("Физика"));
    QCOMPARE(window.session().grid.cell(2, 1).lesson, QStringLiteral("Химия"));
    QCOMPARE(window.session().grid.cell(1, 2).room, QStringLiteral("31"));
    QCOMPARE(gridOf(window)->memo()->toPlainText(), QStringLiteral("Линейка"));
    QCOMPARE(gridOf(window)->focusedCell(), CellRef({1, 1, CellPart::Lesson}));
    QCOMPARE(editor->text(), QStringLiteral("Физика"));
    QCOMPARE(editor->cursorPosition(), 6);
}

void TestTimetablePage::templateWeekdaysKeepEditsUntilSaved() {
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    enter(window, Mode::Template);
    WeekdayStrip *days = window.timetablePage()->dateBar()->weekdays();
    // Template mode opens on day 1, and vibr_den_set follows the day buttons, as the check after
    // clicking day 3 shows.
    QCOMPARE(days->activeDay(), 1);

    clickCell(window, {3, 2, CellPart::Lesson});
    typeText(gridOf(window)->editor(), QStringLiteral("Физика"));
    // Switching to day 3 shows that day's empty grid while day 1's edit stays in memory; switching
    // back shows the edit again without any save.
    QTest::mouseClick(days->dayButton(3), Qt::LeftButton);
    QCOMPARE(window.session().vibr_den_set, 3);
    QVERIFY(window.session().grid.cell(3, 2).lesson.isEmpty());
    QTest::mouseClick(days->dayButton(1), Qt::LeftButton);
    QCOMPARE(window.session().grid.cell(3, 2).lesson, QStringLiteral("Физика"));

    QTest::mouseClick(window.timetablePage()->panelToggle(), Qt::LeftButton);
    {
        // The template save question carries no date. The saved value is read back from the
        // database table for day 1, at row 3 and column 2 of the returned records.
        Answers yes(window, {true});
        QTest::mouseClick(tool(window, Tool::Save), Qt::LeftButton);
        QCOMPARE(yes.asked, QStringList{"Сохранить сетку?"});
    }
    QCOMPARE(messageText(window), QStringLiteral("Данные сохранены"));
    closeMessage(window);
    const TMasRecord2 monday = window.database()->SpisZapis(
        QStringLiteral("*Setka"), TemplateSchema::setkaUrTable(1), window.session().mas_Klass);
    QCOMPARE(monday.at(3).at(2), QStringLiteral("Физика"));
}

void TestTimetablePage::toolPanelToggle_data() {
    QTest::addColumn<bool>("keepHeight");
    QTest::newRow("window follows the panel") << false;
    QTest::newRow("window keeps its height") << true;
}

void TestTimetablePage::toolPanelToggle() {
    QFETCH(bool, keepHeight);
    SchoolFolder school;
    MainWindow window(school.options());
    // The setting is changed before show, so the first layout already uses it.
    window.session().settings.keepWindowHeight = keepHeight;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *toggle = window.timetablePage()->panelToggle();
    QCOMPARE(toggle->text(), QStringLiteral("▽ Панель инструментов"));
    const int height = window.height();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(window.timetablePage()->tools()->isVisible());
    // With keepHeight the window keeps its height h; otherwise it grows by exactly
    // ToolPanel::Height. Closing the panel returns it to h either way and turns the arrow back to
    // ▽.
    QCOMPARE(window.height(), keepHeight ? height : height + ToolPanel::Height);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!window.timetablePage()->tools()->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("▽ Панель инструментов"));
    QCOMPARE(window.height(), height);
}

void TestTimetablePage::exportFolderOpens_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("folder");
    QTest::newRow("timetable") << int(Mode::Timetable) << "raspisanie";
    QTest::newRow("template") << int(Mode::Template) << "setka";
}

void TestTimetablePage::exportFolderOpens() {
    QFETCH(int, mode);
    QFETCH(QString, folder);
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (Mode(mode) != Mode::Timetable)
        enter(window, Mode(mode));
    QTest::mouseClick(window.timetablePage()->panelToggle(), Qt::LeftButton);
    UrlCatcher catcher;
    // Routing file URLs to the catcher keeps the desktop from opening a real folder. The handler
    // is removed right after the click, before the catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QTest::mouseClick(tool(window, Tool::OpenFolder), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Exactly one URL is expected: raspisanie in timetable mode or setka in template mode, under
    // the session's adr path.
    QCOMPARE(catcher.urls,
             QList<QUrl>{QUrl::fromLocalFile(QDir(window.session().adr).filePath(folder))});
}

void TestTimetablePage::exportButtons_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("file"); // empty: nothing is written
    // Day exports ask one question and template exports ask none, so the template rows have empty
    // answer lists; %1 is later filled with the target date in dd.MM.yyyy.
    QTest::newRow("day, spreadsheet") << int(Mode::Timetable) << int(Tool::SpreadsheetExport)
                                      << QList<bool>{true} << QStringLiteral("raspisanie/%1.xlsx");
    QTest::newRow("day, document") << int(Mode::Timetable) << int(Tool::WordExport)
                                   << QList<bool>{true} << QStringLiteral("raspisanie/%1.docx");
    QTest::newRow("day, declined")
        << int(Mode::Timetable) << int(Tool::WordExport) << QList<bool>{false} << QString();
    QTest::newRow("template, spreadsheet") << int(Mode::Template) << int(Tool::SpreadsheetExport)
                                           << QList<bool>() << QStringLiteral("setka/Сетка.xlsx");
    QTest::newRow("template, document") << int(Mode::Template) << int(Tool::WordExport)
                                        << QList<bool>() << QStringLiteral("setka/Сетка.docx");
}

// The export buttons write the document with the window disabled and the waiting picture
// shown, then hand the file to the desktop.
void TestTimetablePage::exportButtons() {
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, file);
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (Mode(mode) != Mode::Timetable)
        enter(window, Mode(mode));
    QTest::mouseClick(window.timetablePage()->panelToggle(), Qt::LeftButton);
    // Only the day rows contain %1, so template file names are used as they stand.
    if (file.contains(QLatin1String("%1")))
        file = file.arg(window.session().targetDate.toString(QStringLiteral("dd.MM.yyyy")));
    // Watches the waiting picture Img_zdite for Show events and notes whether the page was
    // disabled at that moment, which shows the export ran with the window locked.
    ShowCounter wait(window.findChild<QWidget *>(QStringLiteral("Img_zdite")),
                     window.timetablePage());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    {
        Answers script(window, answers);
        QTest::mouseClick(tool(window, Tool(button)), Qt::LeftButton);
        // asked has one entry per scripted answer, so each export must raise exactly as many
        // questions as its row expects.
        QCOMPARE(script.asked.size(), answers.size());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // Whether or not anything was written, no message remains, the page and tab strip are enabled
    // again, and the waiting picture is hidden.
    QVERIFY(messageText(window).isEmpty());
    QVERIFY(window.timetablePage()->isEnabled());
    QVERIFY(window.tabStrip()->isEnabled());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Img_zdite"))->isVisible());
    // A declined export writes nothing into raspisanie, never shows the waiting picture and hands
    // nothing to the desktop.
    if (file.isEmpty()) {
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(wait.shown, 0);
        QVERIFY(QDir(school.file(QStringLiteral("raspisanie"))).isEmpty());
        return;
    }
    // Otherwise the picture is shown exactly once with the page disabled and the written file is
    // handed to the desktop. Since .xlsx and .docx files are zip packages, zipEntries must find
    // entries in it.
    QCOMPARE(wait.shown, 1);
    QVERIFY(wait.pageDisabled);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(school.file(file))});
    QVERIFY(!zipEntries(school.file(file)).isEmpty());
}

void TestTimetablePage::failedExportLeavesTheWindowUsable() {
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.timetablePage()->panelToggle(), Qt::LeftButton);
    const QString file =
        school.file(QStringLiteral("raspisanie/") +
                    window.session().targetDate.toString(QStringLiteral("dd.MM.yyyy")) +
                    QStringLiteral(".xlsx"));
    // mkpath creates the target path as a directory, so writing the spreadsheet there has to fail.
    QVERIFY(QDir().mkpath(file)); // a folder in the file's place
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    {
        Answers yes(window, {true});
        QTest::mouseClick(tool(window, Tool::SpreadsheetExport), Qt::LeftButton);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The failed export hands nothing to the desktop.
    QVERIFY(catcher.urls.isEmpty());
    // The error message starts with a fixed text and names the path with native separators. After
    // it is closed, the page, tab strip and waiting picture are back to normal and the directory
    // is left in place.
    QVERIFY(messageText(window).startsWith(QStringLiteral("Не удалось сохранить файл")));
    QVERIFY(messageText(window).contains(QDir::toNativeSeparators(file)));
    closeMessage(window);
    QVERIFY(window.timetablePage()->isEnabled());
    QVERIFY(window.tabStrip()->isEnabled());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Img_zdite"))->isVisible());
    QVERIFY(QFileInfo(file).isDir());
}

void TestTimetablePage::oldFilesPanel() {
    SchoolFolder school;
    // QFile does not create folders, so opening these empty files relies on writeSchool having
    // made r_data and raspisanie.
    for (const char *name :
         {"r_data/10.03.2025.ini", "r_data/12.03.2025.ini", "raspisanie/11.03.2025.xlsx"}) {
        QFile file(school.file(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openOldFilesPanel();
    auto *panel = window.findChild<OverlayPanel *>(QStringLiteral("Rct_soobDelRasp"));
    QVERIFY(panel->isVisible());
    // While the old-files panel is open, the page is disabled.
    QVERIFY(!window.timetablePage()->isEnabled());
    // Choosing 12.03.2025 deletes the files in both folders that are dated before it and keeps the
    // one on that date: 10.03 and 11.03 go, 12.03 stays.
    window.findChild<QCalendarWidget *>(QStringLiteral("Calendar1"))
        ->setSelectedDate(QDate(2025, 3, 12));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button6")), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(messageText(window), QStringLiteral("Готово"));
    QVERIFY(!QFile::exists(school.file(QStringLiteral("r_data/10.03.2025.ini"))));
    QVERIFY(QFile::exists(school.file(QStringLiteral("r_data/12.03.2025.ini"))));
    QVERIFY(!QFile::exists(school.file(QStringLiteral("raspisanie/11.03.2025.xlsx"))));
    closeMessage(window);
    QVERIFY(window.timetablePage()->isEnabled());

    // Closed by its close picture, it deletes nothing.
    window.openOldFilesPanel();
    // Image21 closes the panel without deleting anything and enables the page again.
    QTest::mouseClick(panel->findChild<QLabel *>(QStringLiteral("Image21")), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(window.timetablePage()->isEnabled());
}

void TestTimetablePage::startupShowsTodaysTimetable() {
    SchoolFolder school;
    // timetableFile gives the workspace-relative name of today's file, so start-up loads this file
    // instead of an empty grid.
    QFile file(school.file(timetableFile(QDate::currentDate())));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Six lessons and six room lines for three classes, then an empty note.
    file.write("ver.2.0\r\n6#3#\r\n5\xE0#5\xE1#6\xE0#\r\n\xD5\xE8\xEC\xE8\xFF###\r\n" +
               QByteArray("###\r\n").repeated(11) + "\r\n");
    file.close();
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The grid takes its class count, headers and first lesson from the file rather than from the
    // template.
    QCOMPARE(window.session().grid.klassvis(), 3);
    QCOMPARE(window.session().grid.header(1), QStringLiteral("5а"));
    QCOMPARE(window.session().grid.cell(1, 1).lesson, QStringLiteral("Химия"));
    QVERIFY(gridOf(window)->frameShown());
    QVERIFY(gridOf(window)->memo()->isVisible());
    QVERIFY(window.timetablePage()->isVisible());
    QCOMPARE(window.session().cbox12, 1); // the last used lesson of the loaded day
    // The height is reckoned while the page is still hidden: note, six rows, date bar, margin.
    QCOMPARE(window.height(), 50 + 42 * 6 + 40 + 10 + 250);
    const int screenWidth = window.screen()->availableGeometry().width();
    // The width is capped by the available screen width, so the check also holds on narrow
    // screens.
    QCOMPARE(window.width(), qMin(1320 - ToolPanel::NotesWidth, screenWidth));
    QCOMPARE(window.session().chek_pderm, 1);
}

// A workspace whose Wednesday table lacks its last two lesson rows: start-up adds them, so
// the template is saved.
void TestTimetablePage::templateWithMissingRowsCanBeSaved() {
    SchoolFolder school;
    {
        // The database is opened in its own block, so it is destroyed before the window opens
        // data.bcs.
        Database db(school.file(QStringLiteral("data.bcs")));
        const QString wednesday = TemplateSchema::setkaUrTable(3);
        const TMasRecord2 rows = db.SpisZapis(QStringLiteral("nam"), wednesday);
        // Rows are deleted by the first field of the sixth and fifth records read from the
        // Wednesday table.
        QVERIFY(db.DelStrokTable(wednesday, rows.at(5).at(0)));
        QVERIFY(db.DelStrokTable(wednesday, rows.at(4).at(0)));
    }
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    enter(window, Mode::Template);
    // Saving an edit in cell {6,2} succeeds, and the Wednesday table then holds seven records, so
    // start-up has added the deleted rows back.
    clickCell(window, {6, 2, CellPart::Lesson});
    typeText(gridOf(window)->editor(), QStringLiteral("Физика"));
    QTest::mouseClick(window.timetablePage()->panelToggle(), Qt::LeftButton);
    {
        Answers yes(window, {true});
        QTest::mouseClick(tool(window, Tool::Save), Qt::LeftButton);
    }
    QCOMPARE(messageText(window), QStringLiteral("Данные сохранены"));
    const TMasRecord2 wednesday = window.database()->SpisZapis(
        QStringLiteral("*Setka"), TemplateSchema::setkaUrTable(3), window.session().mas_Klass);
    QCOMPARE(wednesday.size(), 7);
}

void TestTimetablePage::captionsAreSpelledRight_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("timetable") << int(Mode::Timetable);
    QTest::newRow("template") << int(Mode::Template);
}

// Every text the window shows in a mode (captions, titles, hints, the old-files panel and
// the settings page included) is free of the misspellings it once had.
void TestTimetablePage::captionsAreSpelledRight() {
    QFETCH(int, mode);
    SchoolFolder school;
    MainWindow window(school.options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (Mode(mode) != Mode::Timetable)
        enter(window, Mode(mode));
    QStringList texts;
    // findChildren also returns hidden widgets, so texts not on screen, such as the old-files
    // panel and the settings page, are checked as well.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        texts << widget->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
    }
    // Joining with a newline keeps a match from spanning the texts of two widgets.
    const QString all = texts.join(QLatin1Char('\n'));
    // Every misspelling must be absent, and QVERIFY2 reports the word that was found.
    for (const char *wrong : {"клаасс", "передмет", "Венуть", "Расчитать", "Выберете"})
        QVERIFY2(!all.contains(QString::fromUtf8(wrong)), wrong);
    // Every correct phrase must appear whole in some text, which also proves that the widgets
    // carrying them exist in this mode.
    for (const char *right :
         {"Литера классов", "Вернуть предыдущий вариант", "Рассчитать количество выданных часов",
          "Рассчитать количество часов каждого учителя за день",
          "Выберите дату до которой необходимо удалить файлы расписания"})
        QVERIFY2(all.contains(QString::fromUtf8(right)), right);
}

QTEST_MAIN(TestTimetablePage)
#include "tst_timetablepage.moc"
