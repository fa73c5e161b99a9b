#include "GridWindow.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/PickList.h"
#include "app/pages/LessonEntryHandlers.h"
#include "app/panels/DateBar.h"
#include "app/panels/MissingTeacherPanel.h"
#include "app/panels/MissingTeacherWarning.h"
#include "app/panels/WeekCountCallout.h"
#include "app/widgets/WeekdayStrip.h"
#include "editing/MissingTeachers.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace kranvel;
using namespace kranvel::test;

class TestGridEditing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingNamesTheTeacherAndColoursClashes();
    void enterSkipsLockedCells();
    void subjectPickList_data();
    void subjectPickList();
    void roomPickListOffersFreeRooms();
    void f8AndF9SwitchTheHighlight();
    void idleCountersFollowTheCheckBox();
    void templateWeekCount();
    void missingTeachersWarningOpensItsList();
};

namespace {

const CellRef lesson(int row, int column) {
    return {row, column, CellPart::Lesson};
}
const CellRef room(int row, int column) {
    return {row, column, CellPart::Room};
}

const QString Ivanov = QStringLiteral("Иванов И.И.");
const QString Physics = QStringLiteral("Физика");

// Double clicks an item of a pick list as a mouse does: a click, then the double click.
void chooseItem(PickList *list, QListWidgetItem *item) {
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The colour the grid shows in the middle of the lower half of a lesson cell.
QColor paintedColour(GridView *grid, int row, int column) {
    const QRect rect = grid->canvas()->lessonRect(row, column);
    return grid->canvas()->grab().toImage().pixelColor(rect.left() + 3, rect.bottom() - 2);
}

} // namespace

void TestGridEditing::typingNamesTheTeacherAndColoursClashes() {
    GridWindow w;
    w.type(lesson(1, 1), QStringLiteral("Ф"));
    // One letter in an unmarked cell looks nothing up yet.
    QVERIFY(w.cell(1, 1).teacher.isEmpty());
    typeText(w.editor(), QStringLiteral("изика"));
    QCOMPARE(w.cell(1, 1).teacher, Ivanov);
    QCOMPARE(w.teacherLabel(), Ivanov);
    QCOMPARE(paintedColour(w.grid(), 1, 1), QColor(Qt::white));

    // The same teacher in 5б in the same lesson: both lessons take his colour.
    w.type(lesson(1, 2), Physics);
    const QColor ivanovColour = QColor::fromRgba(colorr[1]);
    QCOMPARE(w.cell(1, 1).background, colorr[1]);
    QCOMPARE(w.cell(1, 2).background, colorr[1]);
    QCOMPARE(w.cell(1, 2).lessonColor, colors::White);
    QCOMPARE(paintedColour(w.grid(), 1, 1), ivanovColour);
    QCOMPARE(w.editor()->palette().color(QPalette::Base), ivanovColour);

    // One room for two classes turns both room texts red; another room clears them.
    w.type(room(1, 1), QStringLiteral("31"));
    w.type(room(1, 2), QStringLiteral("31"));
    QCOMPARE(w.cell(1, 1).roomColor, colors::Red);
    QCOMPARE(w.cell(1, 2).roomColor, colors::Red);
    w.key(Qt::Key_Backspace);
    typeText(w.editor(), QStringLiteral("2"));
    QCOMPARE(w.cell(1, 2).room, QStringLiteral("32"));
    QCOMPARE(w.cell(1, 1).roomColor, colors::Black);

    // Clearing a lesson clears the clash.
    w.click(lesson(1, 2));
    w.key(Qt::Key_End);
    for (int k = 0; k < Physics.size(); ++k)
        w.key(Qt::Key_Backspace);
    QCOMPARE(w.cell(1, 1).background, colors::White);
    QCOMPARE(paintedColour(w.grid(), 1, 1), QColor(Qt::white));
}

void TestGridEditing::enterSkipsLockedCells() {
    GridWindow w;
    w.session().grid.lock(4, 2);
    w.type(lesson(3, 2), Physics);
    w.key(Qt::Key_Return);
    QCOMPARE(w.grid()->focusedCell(), lesson(5, 2));
    QCOMPARE(w.editor()->objectName(), QStringLiteral("RaspUr"));
    QCOMPARE(w.grid()->canvas()->frameRow(), 5);
    // After Enter the label still names the teacher of the cell that was left.
    QCOMPARE(w.teacherLabel(), Ivanov);

    // Up skips the locked cell too, reaches row 1; above row 1 there is nothing.
    w.key(Qt::Key_Up);
    QCOMPARE(w.grid()->focusedCell(), lesson(3, 2));
    w.click(lesson(2, 2));
    w.key(Qt::Key_Up);
    QCOMPARE(w.grid()->focusedCell(), lesson(1, 2));
    QCOMPARE(w.grid()->canvas()->frameRow(), 1);
    w.key(Qt::Key_Up);
    QCOMPARE(w.grid()->focusedCell(), lesson(1, 2));

    // Room cells move row by row, locked lessons or not.
    w.click(room(3, 2));
    w.key(Qt::Key_Down);
    QCOMPARE(w.grid()->focusedCell(), room(4, 2));
    QCOMPARE(w.editor()->objectName(), QStringLiteral("RaspKab"));
}

void TestGridEditing::subjectPickList_data() {
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<bool>("under");
    QTest::newRow("room under the cell") << 760 << true;
    QTest::newRow("no room under the cell") << 500 << false;
}

void TestGridEditing::subjectPickList() {
    QFETCH(int, windowHeight);
    QFETCH(bool, under);
    GridWindow w;
    w.window().resize(1200, windowHeight);
    PickList *list = w.page()->entry()->subjectList();
    const CellRef cell = lesson(5, 1);

    w.doubleClick(cell);
    QVERIFY(list->isVisible());
    QCOMPARE(list->objectName(), QStringLiteral("ListBox4"));
    QCOMPARE(list->property("address").toString(), QStringLiteral("5;1"));
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items << list->item(k)->text();
    QCOMPARE(items, QStringList({"Биология", "Физика", "Химия"}));
    QCOMPARE(list->height(), 190);
    const QRect cellRect = w.grid()->cellRectIn(cell, w.page());
    QCOMPARE(list->opensUnder(), under);
    QCOMPARE(list->x(), cellRect.left());
    QCOMPARE(list->y(), under ? cellRect.bottom() + 1 : cellRect.top() - 190);
    const int windowBottom = w.page()->mapFrom(&w.window(), QPoint(0, w.window().height())).y();
    QVERIFY(!under || list->geometry().bottom() < windowBottom - PickList::WindowMargin);

    // A second double click on the cell closes it.
    w.doubleClick(cell);
    QVERIFY(!list->isVisible());

    // Choosing fills the cell, names its teacher and closes the list.
    w.doubleClick(cell);
    QVERIFY(list->isVisible());
    QListWidgetItem *physics = list->findItems(Physics, Qt::MatchExactly).first();
    chooseItem(list, physics);
    QVERIFY(!list->isVisible());
    QCOMPARE(w.cell(5, 1).lesson, Physics);
    QCOMPARE(w.cell(5, 1).teacher, Ivanov);
    QCOMPARE(w.teacherLabel(), Ivanov);
    QCOMPARE(w.grid()->focusedCell(), cell);
    QCOMPARE(w.editor()->text(), Physics);

    // A click on another cell closes an open list.
    w.doubleClick(cell);
    w.click(lesson(2, 2));
    QVERIFY(!list->isVisible());
}

void TestGridEditing::roomPickListOffersFreeRooms() {
    GridWindow w;
    PickList *list = w.page()->entry()->roomList();
    w.type(room(3, 1), QStringLiteral("31/32"));
    w.doubleClick(room(3, 3));
    QVERIFY(list->isVisible());
    QCOMPARE(list->objectName(), QStringLiteral("ListBox1"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("33"));
    QCOMPARE(list->height(), 24);

    chooseItem(list, list->item(0));
    QVERIFY(!list->isVisible());
    QCOMPARE(w.cell(3, 3).room, QStringLiteral("33"));
    QCOMPARE(w.grid()->focusedCell(), room(3, 3));

    // Every room taken: the list opens empty, 20 high.
    w.doubleClick(room(3, 2));
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->height(), 20);
    // Scrolling the grid closes it.
    Q_EMIT w.grid()->scrolled();
    QVERIFY(!list->isVisible());
}

void TestGridEditing::f8AndF9SwitchTheHighlight() {
    GridWindow w;
    w.type(lesson(1, 1), Physics);
    w.type(lesson(3, 2), Physics);
    w.type(lesson(2, 3), QStringLiteral("Химия"));
    w.click(lesson(2, 3));
    w.key(Qt::Key_F9);
    QCOMPARE(w.session().displayMode, DisplayMode::SelectedTeacher);
    QVERIFY(w.ui->find<QRadioButton>("sRadioButton4")->isChecked());
    // The marks start from this cell, not from (1, 1).
    QCOMPARE(w.grid()->focusedCell(), lesson(2, 3));
    QCOMPARE(w.cell(2, 3).background, colorr[2]);
    QCOMPARE(w.cell(1, 1).background, colors::White);

    w.click(lesson(3, 2));
    w.key(Qt::Key_F9);
    QCOMPARE(w.cell(1, 1).background, colorr[1]);
    QCOMPARE(w.cell(3, 2).background, colorr[1]);
    QCOMPARE(w.cell(2, 3).background, colors::White);

    // F8 goes back to the clashes: there are none.
    w.key(Qt::Key_F8);
    QVERIFY(w.ui->find<QRadioButton>("sRadioButton2")->isChecked());
    QCOMPARE(w.cell(1, 1).background, colors::White);
    QCOMPARE(w.grid()->focusedCell(), lesson(3, 2));

    // F9 from a room cell shows the teacher of the lesson above it.
    w.click(room(2, 3));
    w.key(Qt::Key_F9);
    QVERIFY(w.ui->find<QRadioButton>("sRadioButton4")->isChecked());
    QCOMPARE(w.cell(2, 3).background, colorr[2]);
    QCOMPARE(w.grid()->focusedCell(), lesson(2, 3));

    // Ticking an option with the mouse starts from cell (1, 1).
    QTest::mouseClick(w.page()->panelToggle(), Qt::LeftButton);
    QTest::mouseClick(w.ui->find("sRadioButton2"), Qt::LeftButton);
    QTest::mouseClick(w.ui->find("sRadioButton4"), Qt::LeftButton);
    QCOMPARE(w.grid()->focusedCell(), lesson(1, 1));
    QCOMPARE(w.cell(3, 2).background, colorr[1]);

    // Outside the cells F8 and F9 tick their option as that click does; the hints name them.
    auto *clashes = w.ui->find<QRadioButton>("sRadioButton2");
    auto *selected = w.ui->find<QRadioButton>("sRadioButton4");
    QCOMPARE(clashes->toolTip(), QStringLiteral("Показать совпадения уроков (F8)"));
    QCOMPARE(selected->toolTip(), QStringLiteral("Показать предметы выбранного учителя (F9)"));
    selected->setFocus();
    QTest::keyClick(selected, Qt::Key_F8);
    QVERIFY(clashes->isChecked());
    QCOMPARE(w.session().displayMode, DisplayMode::Clashes);
    QTest::keyClick(clashes, Qt::Key_F9);
    QVERIFY(selected->isChecked());
    QCOMPARE(w.cell(3, 2).background, colorr[1]);
}

void TestGridEditing::idleCountersFollowTheCheckBox() {
    GridWindow w;
    w.type(lesson(1, 1), Physics);
    w.type(lesson(4, 2), Physics);
    QVERIFY(!w.cell(1, 1).idleShown);

    QTest::mouseClick(w.page()->panelToggle(), Qt::LeftButton);
    auto *idle = w.ui->find<QCheckBox>("CheckBox4");
    QCOMPARE(idle->text(), QStringLiteral("окна"));
    QTest::mouseClick(idle, Qt::LeftButton);
    QVERIFY(w.cell(1, 1).idleShown);
    QCOMPARE(w.cell(1, 1).idleCount, QStringLiteral("2"));
    QVERIFY(!w.cell(4, 2).idleShown);

    // While ticked, edits redraw the counters.
    w.type(lesson(3, 2), Physics);
    QCOMPARE(w.cell(1, 1).idleCount, QStringLiteral("1"));

    QTest::mouseClick(idle, Qt::LeftButton);
    QVERIFY(!w.cell(1, 1).idleShown);
    QVERIFY(w.cell(1, 1).idleCount.isEmpty());
}

void TestGridEditing::templateWeekCount() {
    GridWindow w;
    w.ui->openTab(Mode::Template);
    QCOMPARE(w.session().mode, Mode::Template);
    WeekdayStrip *days = w.page()->dateBar()->weekdays();
    w.type(lesson(1, 1), Physics);
    w.type(lesson(3, 1), Physics);
    QVERIFY(days->badge(1)->isVisible());
    QCOMPARE(days->badge(1)->text(), QStringLiteral("2"));
    QVERIFY(!days->badge(2)->isVisible());
    WeekCountCallout *callout = w.page()->callout();
    QVERIFY(callout->isVisible());
    QCOMPARE(callout->text(), QStringLiteral("Всего 2"));
    const QRect cell = w.grid()->cellRectIn(lesson(3, 1), w.page());
    QCOMPARE(callout->geometry().bottom() + 1, cell.top());
    QCOMPARE(callout->x(), cell.center().x());

    // Thursday has it once more; a click on the lesson counts the week.
    QTest::mouseClick(days->dayButton(4), Qt::LeftButton);
    w.type(lesson(2, 1), Physics);
    QTest::mouseClick(days->dayButton(1), Qt::LeftButton);
    w.click(lesson(1, 1));
    QCOMPARE(days->badge(1)->text(), QStringLiteral("2"));
    QVERIFY(days->badge(4)->isVisible());
    QCOMPARE(days->badge(4)->text(), QStringLiteral("1"));
    QCOMPARE(callout->text(), QStringLiteral("Всего 3"));

    // A mouse move over the grid between the cells hides the callout.
    const QRect first = w.grid()->canvas()->lessonRect(1, 1);
    QTest::mouseMove(w.grid()->canvas(), QPoint(first.right() + 3, first.center().y()));
    QTRY_VERIFY(!callout->isVisible());
    QVERIFY(days->badge(4)->isVisible());
}

void TestGridEditing::missingTeachersWarningOpensItsList() {
    GridWindow w({{"Пение", "", "Химия"}, {"Физика", "Рисование", ""}});
    MissingTeacherWarning *warning = w.page()->missingTeacherWarning();
    QCOMPARE(warning->objectName(), QStringLiteral("Img_Migan"));
    QCOMPARE(warning->toolTip(), QStringLiteral("Нажми меня"));
    QVERIFY(warning->isVisible());
    QVERIFY(warning->isBlinking());
    QTRY_VERIFY(warning->glow().migan >= 30);
    QCOMPARE(warning->glowEffect()->color().rgba(), GenerateRandomColor(warning->glow().migan));

    QTest::mouseClick(warning, Qt::LeftButton);
    QVERIFY(!warning->isVisible());
    QVERIFY(!warning->isBlinking());
    MissingTeacherPanel *panel = w.page()->missingTeacherPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(w.ui->find<QLabel>("Label17")->text(), QStringLiteral("Не указаны учителя"));
    QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("5а\nПение\n5б\nРисование\n"));
    QVERIFY(netUchCaptions().contains(panel->button()->text()));
    QVERIFY(!w.page()->isEnabled());
    QTest::mouseClick(panel->button(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(w.page()->isEnabled());

    // Leaving the timetable stops the warning; a day without such lessons has none.
    w.ui->openTab(Mode::Template);
    QVERIFY(!warning->isVisible());
    QVERIFY(!warning->isBlinking());
}

QTEST_MAIN(TestGridEditing)
#include "tst_gridediting.moc"
