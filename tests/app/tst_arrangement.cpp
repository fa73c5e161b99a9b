#include "WindowDriver.h"
#include "app/grid/CellEditor.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/GridRowStrip.h"
#include "app/grid/GridView.h"
#include "app/pages/ArrangeRunner.h"
#include "app/pages/SettingsPage.h"
#include "app/pages/TimetablePage.h"
#include "app/panels/MessageOverlay.h"
#include "app/widgets/DatePicker.h"
#include "db/Database.h"
#include "db/Workspace.h"
#include "editing/DayChecks.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPrompts.h"
#include "timetable/TimetableFile.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QTimer>

using namespace kranvel;
using namespace kranvel::test;

class TestArrangement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runSettlesTheDayAndRevertRestoresIt();
    void stopEndsARunThatCannotSucceed_data();
    void stopEndsARunThatCannotSucceed();
    void choosersFollowTheSession();
    void minimumIdleRunsTheSearch();
    void impossibleDayIsExplainedAtStart();
    void questionPausesTheRun();
    void revertIsOffAfterTheClassesChange();
};

namespace {

const QString Done = QStringLiteral("Готово!");
const QString Stopped =
    QStringLiteral("Сделайте несколько перестановок вручную и повторите автоподбор еще раз");
const QString RevertQuestion = QStringLiteral("Вернуть предыдущее состояние расписания?");

// Lessons per class column, from lesson 1 down.
using Day = QList<QStringList>;

// Иванов teaches mathematics in every class, Петрова Russian in 5а and 5б, Кузнецов
// physics in 5а and 5б and biology in 6а, Орлов geography in 6а.
const Day ClashingDay{
    {"Математика", "Русский язык", "Физика"},
    {"Математика", "Русский язык", "Физика"},
    {"Математика", "Биология", "География"},
};

// A window on a school of three classes whose teachers the grid resolves itself.
class School {
public:
    School() {
        QString path;
        QString error;
        if (!Workspace::prepare(m_dir.path(), &path, &error))
            qFatal("workspace: %s", qPrintable(error));
        {
            Database db(path);
            for (const char *name : {"5а", "5б", "6а"})
                addClass(db, QString::fromUtf8(name));
            addTeacher(db, QStringLiteral("Иванов И.И."), 1,
                       {"Математика\r", "Математика\r", "Математика\r"});
            addTeacher(db, QStringLiteral("Петрова А.А."), 2,
                       {"Русский язык\r", "Русский язык\r", ""});
            addTeacher(db, QStringLiteral("Кузнецов П.П."), 3,
                       {"Физика\r", "Физика\r", "Биология\r"});
            addTeacher(db, QStringLiteral("Орлов С.С."), 4, {"", "", "География\r"});
        }
        m_driver = std::make_unique<WindowDriver>(m_dir, m_credentials);
        m_checks =
            std::make_unique<DayChecks>(session(), *window().overlay(), std::function<void()>());
        session().checks = m_checks.get();
    }
    ~School() { m_driver.reset(); }

    WindowDriver &driver() { return *m_driver; }
    MainWindow &window() { return *m_driver->window; }
    Session &session() { return window().session(); }
    ArrangeRunner &runner() { return *window().arrangeRunner(); }
    GridView *grid() { return window().timetablePage()->grid(); }
    QString folder() const { return m_dir.path(); }

    // The day typed in, its teachers resolved and its clashes marked.
    void fill(const Day &day) {
        DayGrid &grid = session().grid;
        for (int j = 1; j <= day.size(); ++j) {
            for (int i = 1; i <= day.at(j - 1).size(); ++i)
                grid.cell(i, j).lesson = day.at(j - 1).at(i - 1);
        }
        m_checks->resolveTeachersAndMark();
        window().timetablePage()->refresh();
    }

    void setPasses(int passes) {
        window()
            .settingsPage()
            ->findChild<QComboBox *>(QStringLiteral("ComboBox2"))
            ->setCurrentIndex(passes - 1);
        QCOMPARE(session().max_prohod, passes);
    }

    // Circle1 pressed and its question answered "Да". Each pass is capped at stepCap steps,
    // so a run that cannot end fails at once instead of running on; a run the test stops
    // itself goes uncapped (0).
    void start(int stepCap = StepCap) {
        runner().setStepCap(stepCap);
        driver().answerNext(true);
        driver().click("Circle1");
        QVERIFY(runner().isRunning());
    }

    // Empty when every pass of the run ended acceptable, else which one did not.
    QString unendedPass() {
        const QList<PassOutcome> &passes = runner().arrangement().passes();
        for (qsizetype p = 0; p < passes.size(); ++p) {
            if (!passes.at(p).acceptable)
                return QStringLiteral("pass %1 of %2 did not end in %3 steps")
                    .arg(p + 1)
                    .arg(passes.size())
                    .arg(StepCap);
        }
        return QString();
    }

    static constexpr int StepCap = 2000;

    bool enabled(const char *name) { return driver().find(name)->isEnabled(); }

private:
    QTemporaryDir m_dir;
    FakeCredentialStore m_credentials;
    std::unique_ptr<WindowDriver> m_driver;
    std::unique_ptr<DayChecks> m_checks;
};

struct CellState {
    QString lesson;
    QString room;
    QString teacher;
    quint8 style = 0;
    bool operator==(const CellState &) const = default;
};

QList<CellState> cellsOf(const DayGrid &grid) {
    QList<CellState> cells;
    for (int i = 1; i <= grid.rowCount(); ++i) {
        for (int j = 1; j <= grid.klassvis(); ++j) {
            const GridCell &c = grid.cell(i, j);
            cells << CellState{c.lesson, c.room, c.teacher, c.style};
        }
    }
    return cells;
}

// The lessons of each class, in any order.
QList<QStringList> lessonsPerClass(const DayGrid &grid) {
    QList<QStringList> classes;
    for (int j = 1; j <= grid.klassvis(); ++j) {
        QStringList lessons;
        for (int i = 1; i <= grid.rowCount(); ++i) {
            if (!grid.cell(i, j).lesson.isEmpty())
                lessons << grid.cell(i, j).lesson;
        }
        lessons.sort();
        classes << lessons;
    }
    return classes;
}

// Pairs of lessons in one row that share a teacher.
int teacherClashes(const DayGrid &grid) {
    int clashes = 0;
    for (int i = 1; i <= grid.rowCount(); ++i) {
        QStringList seen;
        for (int j = 1; j <= grid.klassvis(); ++j) {
            for (const QString &name :
                 grid.cell(i, j).teacher.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                clashes += int(seen.count(name));
                seen << name;
            }
        }
    }
    return clashes;
}

// The controls a run keeps from being used, by objectName.
const QStringList RunTimeDisabled{
    "Circle1",    "Circle3",    "CBox11",           "CBox12",    "CBox21",    "CBox22",
    "sGroupBox1", "sGroupBox4", "sDateTimePicker3", "sMemo1",    "RctSet",    "TrackBar1",
    "TrackBar2",  "Rct_Tab_1",  "Rct_Tab_2",        "Rct_Tab_4", "Rct_Tab_5",
};

} // namespace

void TestArrangement::runSettlesTheDayAndRevertRestoresIt() {
    School school;
    WindowDriver &d = school.driver();
    school.fill(ClashingDay);
    const DayGrid &grid = school.session().grid;
    QCOMPARE(teacherClashes(grid), 5);
    const QList<CellState> before = cellsOf(grid);
    QVERIFY(!school.enabled("Circle3"));

    school.start();
    QTRY_VERIFY(!school.runner().isRunning());
    const QString unended = school.unendedPass();
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    QCOMPARE(d.message(), Done);
    QCOMPARE(teacherClashes(grid), 0);
    QList<QStringList> expected;
    for (QStringList lessons : ClashingDay) {
        lessons.sort();
        expected << lessons;
    }
    QCOMPARE(lessonsPerClass(grid), expected);
    // The grid view shows the result: no lesson cell keeps a clash colour.
    for (int j = 1; j <= grid.klassvis(); ++j) {
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!grid.cell(i, j).marked());
    }
    d.closeMessage();
    QVERIFY(school.enabled("Circle1"));
    QVERIFY(!school.enabled("Circle2"));
    QVERIFY(school.enabled("Circle3"));

    // "Нет" keeps the result; "Да" brings the day back and Revert is spent.
    const QList<CellState> result = cellsOf(grid);
    d.answerNext(false);
    d.click("Circle3");
    QCOMPARE(cellsOf(grid), result);
    QVERIFY(school.enabled("Circle3"));
    d.answerNext(true);
    d.click("Circle3");
    QCOMPARE(d.find<QLabel>("LabelSoob1")->text(), RevertQuestion);
    QCOMPARE(d.message(), QStringLiteral("Готово"));
    QCOMPARE(cellsOf(grid), before);
    QCOMPARE(teacherClashes(grid), 5);
    d.closeMessage();
    QVERIFY(!school.enabled("Circle3"));
    QVERIFY(school.enabled("Circle1"));
}

void TestArrangement::stopEndsARunThatCannotSucceed_data() {
    QTest::addColumn<QString>("stopper");
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("weeklyTemplate");
    QTest::newRow("Стоп, one pass") << QStringLiteral("Circle2") << 1 << false;
    QTest::newRow("close picture of the progress panel, template")
        << QStringLiteral("Image2") << 3 << true;
    QTest::newRow("closing the window") << QStringLiteral("close") << 2 << false;
}

// Иванов's locked lesson 1 in 5а and the locked lessons 2 and 3 of 5б leave 5б's
// mathematics only lesson 1, where Иванов already teaches: the clash stays for ever.
void TestArrangement::stopEndsARunThatCannotSucceed() {
    QFETCH(QString, stopper);
    QFETCH(int, passes);
    QFETCH(bool, weeklyTemplate);
    School school;
    WindowDriver &d = school.driver();
    school.setPasses(passes);
    if (weeklyTemplate) {
        // The empty template day set the last lesson to 0; the day typed in needs 3.
        d.openTab(Mode::Template);
        QCOMPARE(d.find<QComboBox>("CBox12")->currentText(), QStringLiteral("0"));
        d.find<QComboBox>("CBox12")->setCurrentIndex(3);
    }
    QCOMPARE(d.find<QProgressBar>("ProgressBar2")->maximum(), passes + 1);
    school.fill(ClashingDay);
    DayGrid &grid = school.session().grid;
    grid.lock(1, 1);
    grid.lock(2, 2);
    grid.lock(3, 2);
    school.window().timetablePage()->refresh();
    QTest::mouseClick(school.window().timetablePage()->panelToggle(), Qt::LeftButton);

    school.start(0);
    QTRY_COMPARE(school.runner().arrangement().currentPass(), 1);
    QCOMPARE(d.find("Rct_PrBar2")->isVisible(), passes > 1);
    if (passes > 1) {
        QCOMPARE(d.find<QLabel>("Label25")->text(), QStringLiteral("Проход 1 из %1").arg(passes));
        QCOMPARE(d.find<QProgressBar>("ProgressBar2")->value(), 1);
    }
    for (const QString &name : RunTimeDisabled)
        QVERIFY2(!d.find(qPrintable(name))->isEnabled(), qPrintable(name));
    QVERIFY(school.enabled("Circle2"));
    QVERIFY(!school.grid()->rowStrip()->togglesEnabled());

    // Neither the grid nor the tabs take anything while the run goes on.
    GridView *view = school.grid();
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {},
                      view->cellCentre({2, 3, CellPart::Lesson}));
    QVERIFY(!view->editor()->isVisible());
    const Mode mode = school.session().mode;
    QTest::mouseClick(school.window().tabStrip()->button(Mode::Load), Qt::LeftButton);
    QCOMPARE(school.session().mode, mode);
    if (weeklyTemplate) {
        d.click("RctSetMas3");
        QCOMPARE(school.session().vibr_den_set, 1);
    }
    QVERIFY(school.runner().isRunning());

    // "Нет" to the closing question: the window stays, and so do the run and its disabling.
    d.answerNext(false);
    school.window().close();
    QVERIFY(school.window().isVisible());
    QVERIFY(school.runner().isRunning());
    QVERIFY(!d.find("Rct_Tab_2")->isEnabled());

    if (stopper == QLatin1String("close")) {
        d.answerNext(true);
        school.window().close();
        QVERIFY(!school.window().isVisible());
    } else {
        d.click(qPrintable(stopper));
    }
    QTRY_VERIFY(!school.runner().isRunning());
    QVERIFY(!d.find("Rct_PrBar2")->isVisible());
    QCOMPARE(d.find<QLabel>("Label10")->text(), Stopped);
    // The pass under way was scored; no later pass began.
    const QList<PassOutcome> &outcomes = school.runner().arrangement().passes();
    QCOMPARE(outcomes.size(), passes);
    QVERIFY(outcomes.first().sum != -1);
    QVERIFY(!outcomes.first().acceptable);
    for (qsizetype p = 1; p < outcomes.size(); ++p)
        QCOMPARE(outcomes.at(p).sum, -1);
    QVERIFY(grid.cell(1, 1).locked() && grid.cell(2, 2).locked() && grid.cell(3, 2).locked());
    QCOMPARE(grid.cell(1, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(grid.cell(2, 2).lesson, QStringLiteral("Русский язык"));
    QCOMPARE(grid.cell(3, 2).lesson, QStringLiteral("Физика"));
    if (stopper == QLatin1String("close"))
        return;

    d.closeMessage();
    for (const QString &name : RunTimeDisabled)
        QVERIFY2(d.find(qPrintable(name))->isEnabled(), qPrintable(name));
    QVERIFY(!school.enabled("Circle2"));
    QVERIFY(school.grid()->rowStrip()->togglesEnabled());
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {},
                      view->cellCentre({2, 3, CellPart::Lesson}));
    QVERIFY(view->editor()->isVisible());
}

void TestArrangement::choosersFollowTheSession() {
    School school;
    WindowDriver &d = school.driver();
    Session &session = school.session();
    QStringList items;
    for (int n = 0; n <= 6; ++n)
        items << QString::number(n);
    const char *choosers[] = {"CBox11", "CBox12", "CBox21", "CBox22"};
    int Session::*values[] = {&Session::cbox11, &Session::cbox12, &Session::cbox21,
                              &Session::cbox22};
    auto chooser = [&d](const char *name) { return d.find<QComboBox>(name); };
    auto shown = [&d](const char *name) { return !d.find(name)->isHidden(); };

    // Start-up: "0" .. max_ur, no leading empty lessons, the last lesson max_ur.
    for (const char *name : choosers) {
        QStringList texts;
        for (int k = 0; k < chooser(name)->count(); ++k)
            texts << chooser(name)->itemText(k);
        QCOMPARE(texts, items);
    }
    QCOMPARE(chooser("CBox11")->currentText(), QStringLiteral("0"));
    QCOMPARE(chooser("CBox12")->currentText(), QStringLiteral("6"));

    // The second-shift choosers follow "Вторая смена".
    for (const char *name : {"Label27", "sLabel5", "CBox21", "CBox22"})
        QVERIFY2(!shown(name), name);
    QVERIFY(shown("CBox11") && shown("CBox12"));
    auto *secondShift = school.window().settingsPage()->findChild<QCheckBox *>("CheckBox3");
    secondShift->setChecked(true);
    for (const char *name : {"Label27", "sLabel5", "CBox21", "CBox22"})
        QVERIFY2(shown(name), name);

    // A choice goes into the session.
    chooser("CBox11")->setCurrentIndex(2);
    QCOMPARE(session.cbox11, 2);
    chooser("CBox22")->setCurrentIndex(5);
    QCOMPARE(session.cbox22, 5);

    // A loaded day sets the last lessons used; the choosers show them.
    const QDate date(2025, 3, 12);
    school.fill({{"Математика", "Русский язык", "Физика", "Физика"}});
    ScriptedPrompts prompts;
    QVERIFY(RaspSave(session, prompts, timetableFile(date), QString()));
    school.fill({{"", "", "", ""}});
    TimetablePage *page = school.window().timetablePage();
    QTest::mouseClick(page->panelToggle(), Qt::LeftButton);
    DatePicker *picker = page->tools()->editPicker();
    QTest::mouseClick(picker, Qt::LeftButton);
    picker->calendar()->setSelectedDate(date);
    QTest::keyClick(picker->calendar()->findChild<QAbstractItemView *>(), Qt::Key_Return);
    // The date opens once the picker has closed, and asks first.
    d.answerNext(true);
    QTRY_COMPARE(session.editDate, date);
    QTRY_COMPARE(session.grid.cell(4, 1).lesson, QStringLiteral("Физика"));
    QCOMPARE(session.cbox12, 4);
    QCOMPARE(session.cbox22, 0);
    for (std::size_t k = 0; k < std::size(choosers); ++k)
        QCOMPARE(chooser(choosers[k])->currentIndex(), session.*values[k]);
    QCOMPARE(chooser("CBox12")->currentText(), QStringLiteral("4"));

    // Eight lessons a day: the rebuilt grid brings "0" .. "8".
    d.openTab(Mode::Settings);
    school.window().settingsPage()->findChild<QComboBox *>("ComboBox1")->setCurrentIndex(2);
    QCOMPARE(session.max_ur, 8);
    d.openTab(Mode::Timetable);
    for (std::size_t k = 0; k < std::size(choosers); ++k) {
        QCOMPARE(chooser(choosers[k])->count(), 9);
        QCOMPARE(chooser(choosers[k])->currentIndex(), session.*values[k]);
    }
}

// "Минимум окон" is a stored setting; with it Start searches for the fewest idle periods,
// shows its progress, reports the idle totals before and after, and Revert undoes it.
void TestArrangement::minimumIdleRunsTheSearch() {
    School school;
    WindowDriver &d = school.driver();
    auto *box = d.find<QCheckBox>("CheckBox7");
    QCOMPARE(box->text(), QStringLiteral("Минимум окон"));
    QVERIFY(!box->isChecked());
    box->click();
    QVERIFY(school.session().settings.minimumIdle);
    {
        Database db(school.folder() + QStringLiteral("/data.bcs"));
        QCOMPARE(
            db.SchitDan(QStringLiteral("set_3"), QStringLiteral("Setting"), QStringLiteral("6"), 0),
            QStringLiteral("1"));
    }

    // Кузнецов teaches lessons 1 and 3: one idle period that an exchange in 6а removes.
    const Day idleDay{
        {"Физика", "Русский язык", "Математика"},
        {"Русский язык", "Математика"},
        {"Математика", "География", "Биология"},
    };
    school.fill(idleDay);
    DayGrid &grid = school.session().grid;
    const QList<CellState> before = cellsOf(grid);
    school.start();
    QVERIFY(!box->isEnabled());
    QVERIFY(d.find("Rct_PrBar2")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!school.runner().isRunning(), 60000);
    QVERIFY(!d.find("Rct_PrBar2")->isVisible());
    QCOMPARE(d.message(), QStringLiteral("Готово!\nОкон было 1, стало 0"));
    QCOMPARE(teacherClashes(grid), 0);
    d.closeMessage();
    QVERIFY(box->isEnabled());
    QVERIFY(school.enabled("Circle3"));

    d.answerNext(true);
    d.click("Circle3");
    QCOMPARE(cellsOf(grid), before);
    d.closeMessage();
    QVERIFY(!school.enabled("Circle3"));
}

// Two locked lessons of Иванов in lesson 1: Start says so and asks nothing.
void TestArrangement::impossibleDayIsExplainedAtStart() {
    School school;
    WindowDriver &d = school.driver();
    school.fill(ClashingDay);
    school.session().grid.lock(1, 1);
    school.session().grid.lock(1, 2);
    d.click("Circle1");
    QVERIFY(!school.runner().isRunning());
    QCOMPARE(d.message(), QStringLiteral("У учителя Иванов И.И. два заблокированных урока на 1-м "
                                         "уроке: в классах 5а и 5б"));
    d.closeMessage();
    QVERIFY(school.enabled("Circle1"));
}

// The closing question opened while a short run goes on: the run waits for the answer
// instead of ending, and its "Готово!" comes only after "Нет".
void TestArrangement::questionPausesTheRun() {
    School school;
    WindowDriver &d = school.driver();
    school.fill(ClashingDay);
    school.start();
    bool stillRunning = false;
    bool tabsDisabled = false;
    QString messageMeanwhile;
    QTimer::singleShot(0, &school.window(), [&] {
        QTest::qWait(500);
        stillRunning = school.runner().isRunning();
        messageMeanwhile = d.message();
        tabsDisabled = !d.find("Rct_Tab_2")->isEnabled();
        d.click("ButtonSoob2");
    });
    school.window().close();
    QVERIFY(stillRunning);
    QVERIFY(messageMeanwhile.isEmpty());
    QVERIFY(tabsDisabled);
    QVERIFY(school.window().isVisible());
    QTRY_VERIFY(!school.runner().isRunning());
    const QString unended = school.unendedPass();
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    QCOMPARE(d.message(), Done);
}

// A class added after the run: the day before it no longer fits the grid, so Revert is off.
void TestArrangement::revertIsOffAfterTheClassesChange() {
    School school;
    WindowDriver &d = school.driver();
    school.fill(ClashingDay);
    school.start();
    QTRY_VERIFY(!school.runner().isRunning());
    d.closeMessage();
    QVERIFY(school.enabled("Circle3"));

    d.openTab(Mode::Load);
    QVERIFY(addClass(*school.window().database(), QStringLiteral("7а")));
    d.openTab(Mode::Timetable);
    QCOMPARE(school.session().grid.klassvis(), 4);
    QVERIFY(!school.enabled("Circle3"));
    d.click("Circle3");
    QVERIFY(d.find("Rct_soobDlg")->isHidden());
}

QTEST_MAIN(TestArrangement)
#include "tst_arrangement.moc"
