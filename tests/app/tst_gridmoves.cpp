/*
 * Drives a GridWindow built from a small day timetable through mouse and key gestures. It checks
 * how lessons move between rows, how the undo history records and restores edits, and how the
 * teacher-week panel moves or copies a lesson. Each test builds its own window from today(), so no
 * state carries from one test to the next. Drags go through drag(), which sends the press, the
 * moves and the release to whichever widget is under the mouse. Tests that use keyboard shortcuts
 * call activate() first.
 */
#include "GridWindow.h"
#include "app/pages/LessonMenu.h"
#include "app/pages/LessonMoveHandlers.h"
#include "app/pages/LockCommands.h"
#include "app/panels/TeacherWeekPanel.h"
#include "app/panels/ToolPanel.h"
#include "app/widgets/DatePicker.h"
#include "editing/TeacherWeek.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTableWidget>

using namespace kranvel;
using namespace kranvel::test;

// Each private slot is one QtTest case; a slot with a matching _data slot runs once for each row
// that _data adds.
class TestGridMoves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lessonTwoDraggedToFive_data();
    void lessonTwoDraggedToFive();
    void rightClickThenDrag();
    void noDragDuringAnArrangement();
    void undoRedoKeysAndButtons();
    void historyClearedOnLoadingAnotherDate();
    void teacherWeekMovesALessonToThursday();
    void teacherWeekCopiedAsATable();
};

namespace {

// These are the two lessons of today(); comparing against them tells whether rows 2 and 5 have
// swapped.
const QString Physics = QStringLiteral("Физика");
const QString Chemistry = QStringLiteral("Химия");

// drag() and the focus checks always address the lesson part of a cell, never the room.
CellRef lesson(int row, int column) {
    return {row, column, CellPart::Lesson};
}

// Today: 5а has Физика in lesson 2 and Химия in lesson 5.
QList<QStringList> today() {
    // List index 1 becomes lesson row 2 and index 4 becomes row 5, as the tests address them; only
    // the first column has anything in it.
    return {{"", "", ""}, {"Физика", "", ""}, {"", "", ""},
            {"", "", ""}, {"Химия", "", ""},  {"", "", ""}};
}

// Presses lesson (row, 1) with the mouse, drags it down by `rows` rows and lets it go. The
// mouse goes down on the grid area, or on the editor when the cell is the one being edited.
void drag(GridWindow &w, int row, int rows) {
    // The default target is the grid canvas, at the cell's centre.
    QWidget *target = w.grid()->canvas();
    QPoint from = w.grid()->cellCentre(lesson(row, 1));
    // A focused cell is covered by the editor, so the press has to go to the editor itself, at the
    // editor's own centre, or the canvas would not see it.
    if (w.grid()->focusedCell() == lesson(row, 1)) {
        target = w.editor();
        from = w.editor()->rect().center();
    }
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    // The editor travels with the lesson: each position is taken where the widget is now.
    const QPoint start = target->mapToGlobal(from);
    for (int step = 1; step <= rows; ++step) {
        // Each step goes 45 pixels further down, which the drags here treat as one row: drag(w, 2,
        // 3) moves by 45, 90 and 135 pixels and lets go over row 5.
        const QPoint global = start + QPoint(0, 45 * step);
        QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers each move at once, so it is handled before the next position is
        // computed.
        QCoreApplication::sendEvent(target, &move);
    }
    // The release lands where the last move went, so the drop row is the one the drag ended over.
    QTest::mouseRelease(target, Qt::LeftButton, {},
                        target->mapFromGlobal(start + QPoint(0, 45 * rows)));
}

// The window made active, so that its shortcuts answer.
void activate(GridWindow &w) {
    w.window().activateWindow();
    // Waits until the window system reports the window active, and fails the test if it never
    // does.
    QVERIFY(QTest::qWaitForWindowActive(&w.window()));
}

} // namespace

// There are three runs: with the glide, without it, and starting from the cell that holds the
// editor, which drag() then presses instead of the canvas.
void TestGridMoves::lessonTwoDraggedToFive_data() {
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("fromEditor");
    QTest::newRow("gliding") << true << false;
    QTest::newRow("without the glide") << false << false;
    QTest::newRow("the cell being edited") << true << true;
}

// Even with animateMoves off, the checks right after drag() expect busy() and an active timer, so
// in every row the move finishes later and QTRY_COMPARE waits for it.
void TestGridMoves::lessonTwoDraggedToFive() {
    QFETCH(bool, animate);
    QFETCH(bool, fromEditor);
    GridWindow w(today());
    activate(w);
    w.session().settings.animateMoves = animate;
    if (fromEditor)
        w.click(lesson(2, 1));
    drag(w, 2, 3);
    LessonMoveHandlers *moves = w.page()->moves();
    QVERIFY(moves->busy());
    QVERIFY(moves->timer1()->isActive());
    // While the move runs, two floating pieces are on the canvas; both are gone once it ends.
    QCOMPARE(w.grid()->canvas()->floating().size(), 2);
    // QTRY_COMPARE runs the event loop until the timer has finished the swap, and Химия from row 5
    // ends up in row 2.
    QTRY_COMPARE(w.cell(5, 1).lesson, Physics);
    QCOMPARE(w.cell(2, 1).lesson, Chemistry);
    QCOMPARE(w.cell(5, 1).teacher, QStringLiteral("Иванов И.И."));
    QVERIFY(!moves->busy());
    QVERIFY(!moves->timer1()->isActive());
    QVERIFY(w.grid()->canvas()->floating().isEmpty());
    // The focus and the frame follow the lesson.
    QCOMPARE(w.grid()->focusedCell(), lesson(5, 1));
    QCOMPARE(w.grid()->canvas()->frameRow(), 5);
    // One step of history puts it back.
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.cell(2, 1).lesson, Physics);
    QCOMPARE(w.cell(5, 1).lesson, Chemistry);
    QCOMPARE(w.grid()->focusedCell(), lesson(2, 1));
}

// No activate() is needed here, because only mouse events are sent.
void TestGridMoves::rightClickThenDrag() {
    GridWindow w(today());
    GridCanvas *canvas = w.grid()->canvas();
    // A right click on lesson 2 brings up the lesson menu, which is hidden at once so that later
    // presses reach the canvas.
    QTest::mousePress(canvas, Qt::RightButton, {}, w.grid()->cellCentre(lesson(2, 1)));
    QTest::mouseRelease(canvas, Qt::RightButton, {}, w.grid()->cellCentre(lesson(2, 1)));
    w.page()->locks()->menu()->hide();
    // The first left press after the menu starts no drag; the next one does.
    drag(w, 2, 3);
    QVERIFY(!w.page()->moves()->busy());
    QCOMPARE(w.cell(2, 1).lesson, Physics);
    drag(w, 2, 3);
    QTRY_COMPARE(w.cell(5, 1).lesson, Physics);
}

void TestGridMoves::noDragDuringAnArrangement() {
    GridWindow w(today());
    // With EnabledKomponent(false) the drag must leave the grid as it was and raise no floating
    // pieces.
    w.window().EnabledKomponent(false);
    drag(w, 2, 3);
    QVERIFY(!w.page()->moves()->busy());
    QCOMPARE(w.cell(2, 1).lesson, Physics);
    QVERIFY(w.grid()->canvas()->floating().isEmpty());
    w.window().EnabledKomponent(true);
    // A drop on a locked row moves nothing either.
    w.session().grid.lock(5, 1);
    drag(w, 2, 3);
    QVERIFY(!w.page()->moves()->busy());
    QCOMPARE(w.cell(2, 1).lesson, Physics);
}

// The undo and redo buttons, the keys and the lesson menu all act on one history, and the test
// walks it two steps back and forth.
void TestGridMoves::undoRedoKeysAndButtons() {
    GridWindow w(today());
    activate(w);
    w.page()->setToolPanelShown(true);
    ToolPanel *tools = w.page()->tools();
    QVERIFY(!tools->button(Tool::Undo)->isEnabled());
    w.type(lesson(3, 2), Physics);
    // The typed lesson is one step, ready as soon as it is typed.
    QVERIFY(tools->button(Tool::Undo)->isEnabled());
    // Return commits the lesson and fills in the teacher. The typing and the teacher count as one
    // step: after the lock below, one Undo removes only the lock and one Ctrl+Z then clears both.
    w.key(Qt::Key_Return);
    QCOMPARE(w.cell(3, 2).teacher, QStringLiteral("Иванов И.И."));
    w.key(Qt::Key_F4); // lock lesson 4 of 5б
    QVERIFY(w.cell(4, 2).locked());

    // The first undo takes back only the lock, the newest step.
    QTest::mouseClick(tools->button(Tool::Undo), Qt::LeftButton);
    QVERIFY(!w.cell(4, 2).locked());
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.cell(3, 2).lesson.isEmpty());
    QVERIFY(w.cell(3, 2).teacher.isEmpty());
    QCOMPARE(w.grid()->focusedCell(), lesson(3, 2));
    // Two undos empty the history, so Undo is off and Redo is on.
    QVERIFY(!tools->button(Tool::Undo)->isEnabled());
    QVERIFY(tools->button(Tool::Redo)->isEnabled());
    // Ctrl+Y and Ctrl+Shift+Z both redo: the first brings back the lesson, which the editor also
    // shows, and the second brings back the lock.
    w.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.cell(3, 2).lesson, Physics);
    QCOMPARE(w.editor()->text(), Physics);
    w.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(w.cell(4, 2).locked());
    // The lesson menu offers the same.
    LessonMenu *menu = w.page()->locks()->menu();
    // After both redos, Undo is available and Redo is not; the menu actions, found by object name,
    // show the same.
    QVERIFY(menu->action("MenuItemUndo")->isEnabled());
    QVERIFY(!menu->action("MenuItemRedo")->isEnabled());
    menu->action("MenuItemUndo")->trigger();
    QVERIFY(!w.cell(4, 2).locked());
}

// Loading another date must empty the history, even when that load only reports a missing
// timetable.
void TestGridMoves::historyClearedOnLoadingAnotherDate() {
    GridWindow w(today());
    w.type(lesson(3, 2), Physics);
    w.key(Qt::Key_Return);
    QVERIFY(w.page()->history().canUndo());
    // The picker's operation runs after it closed: the question comes after this answer.
    Q_EMIT w.page()->tools()->editPicker()->pickerClosed(QDate::currentDate().addDays(-1));
    // answerNext(true) answers in advance the question that the picker's later operation asks.
    w.answerNext(true);
    QTRY_VERIFY(!w.ui->message().isEmpty()); // "А расписания на ... не существует"
    w.ui->closeMessage();
    // The edit typed before the date change can no longer be undone, and the Undo button is off.
    QVERIFY(!w.page()->history().canUndo());
    QVERIFY(!w.page()->tools()->button(Tool::Undo)->isEnabled());
}

// In the template tab, a lesson typed in row 1 gets a new day through the teacher-week panel
// opened from the lesson menu.
void TestGridMoves::teacherWeekMovesALessonToThursday() {
    GridWindow w(today());
    w.ui->openTab(Mode::Template);
    w.type(lesson(1, 1), Physics);
    w.key(Qt::Key_Return);
    QCOMPARE(w.cell(1, 1).teacher, QStringLiteral("Иванов И.И."));

    // The menu is hidden before and after the context-menu event, so no menu stays on screen while
    // its action is triggered directly.
    w.page()->locks()->menu()->hide();
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.grid()->cellCentre(lesson(1, 1)),
                            w.grid()->canvas()->mapToGlobal(w.grid()->cellCentre(lesson(1, 1))));
    QCoreApplication::sendEvent(w.grid()->canvas(), &event);
    LessonMenu *menu = w.page()->locks()->menu();
    menu->hide();
    // MenuItem1 opens the teacher-week panel for the lesson under the menu, without the copy
    // picture Image14.
    menu->action("MenuItem1")->trigger();

    auto *panel = w.ui->find<TeacherWeekPanel>("Rct_rasp_ucitelya");
    QVERIFY(panel->isVisible());
    QCOMPARE(w.ui->find<QLabel>("Label32")->text(),
             QStringLiteral("На какой день перенести ФИЗИКА для 5а класса ?"));
    QCOMPARE(w.ui->find<QLabel>("Label33")->text(), QStringLiteral("Учитель Иванов И.И."));
    QVERIFY(w.ui->find("Rectangle44")->isVisible());
    QVERIFY(!w.ui->find("Image14")->isVisible());
    QTableWidget *week = panel->grid();
    // Table rows count lessons from 0 and columns count days from 1, so index(2, 4) below is
    // lesson 3 on Thursday and row 0 is lesson 1.
    QCOMPARE(week->rowCount(), 6);
    QCOMPARE(week->item(0, 1)->text(), QStringLiteral("✕"));
    QVERIFY(week->item(0, 4)->text().isEmpty());

    // Monday is taken: the callout says so, and so does "Выполнить".
    QTest::mouseClick(week->viewport(), Qt::LeftButton, {},
                      week->visualRect(week->model()->index(2, 1)).center());
    QCOMPARE(w.ui->find<QLabel>("Label65")->text(), QStringLiteral("Нельзя"));
    QVERIFY(w.ui->find("Suda")->isVisible());
    QTest::mouseClick(w.ui->find("Rectangle44"), Qt::LeftButton);
    // Executing on a taken slot only shows a message and leaves the panel enabled.
    QCOMPARE(w.ui->message(), QStringLiteral("Вы же видите, что тут занято"));
    w.ui->closeMessage();
    QVERIFY(panel->isEnabled());

    // Thursday, lesson 3 is free.
    QTest::mouseClick(week->viewport(), Qt::LeftButton, {},
                      week->visualRect(week->model()->index(2, 4)).center());
    // A free slot shows one of the texts that TeacherWeek::invitations() lists.
    QVERIFY(TeacherWeek::invitations().contains(w.ui->find<QLabel>("Label65")->text()));
    QTest::mouseClick(w.ui->find("Rectangle44"), Qt::LeftButton);
    // Executing on the free slot closes the panel, takes the lesson out of row 1 and enables the
    // page again.
    QVERIFY(!panel->isVisible());
    QVERIFY(w.cell(1, 1).lesson.isEmpty());
    QVERIFY(w.page()->isEnabled());

    // RctSetMas4 then places the lesson in row 3, the lesson number chosen in the week.
    QTest::mouseClick(w.ui->find("RctSetMas4"), Qt::LeftButton);
    QCOMPARE(w.cell(3, 1).lesson, Physics);
}

void TestGridMoves::teacherWeekCopiedAsATable() {
    GridWindow w(today());
    w.ui->openTab(Mode::Template);
    w.type(lesson(2, 1), Physics);
    w.key(Qt::Key_Return);

    w.page()->locks()->menu()->hide();
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.grid()->cellCentre(lesson(2, 1)),
                            w.grid()->canvas()->mapToGlobal(w.grid()->cellCentre(lesson(2, 1))));
    QCoreApplication::sendEvent(w.grid()->canvas(), &event);
    LessonMenu *menu = w.page()->locks()->menu();
    menu->hide();
    // MenuItem25 opens the same panel, but with the copy picture shown and enabled.
    menu->action("MenuItem25")->trigger();

    QWidget *copy = w.ui->find("Image14");
    QVERIFY(copy->isVisible());
    QVERIFY(copy->isEnabled());
    QCOMPARE(copy->toolTip(), QStringLiteral("Копировать в буфер обмена"));
    QTest::mouseClick(copy, Qt::LeftButton);

    // The clipboard carries the teacher's week both as HTML and as tab-separated text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString html = data->html();
    // The HTML opens with the bold teacher caption, followed by the header row of lesson number
    // and days.
    QVERIFY(html.startsWith(
        QStringLiteral("<b>Учитель Иванов И.И.<br><table border=\"1\" style=\"border-collapse: "
                       "collapse;\"></b><br><tr><td><b>№</b></td><td><b>Понедельник</b></td>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td><b>1</b></td>")));
    QVERIFY(html.endsWith(QStringLiteral("</table>")));
    const QStringList lines = data->text().split(QLatin1Char('\n'));
    QVERIFY(lines.first().startsWith(QStringLiteral("№\tПонедельник\tВторник")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("2\t")));
    QVERIFY(lines.at(2).contains(Physics));
}

// QTEST_MAIN creates the application object and runs the slots in the order they are declared.
QTEST_MAIN(TestGridMoves)
#include "tst_gridmoves.moc"
