/*
 * Exercises GridView on its own, without the main window. A Fixture fills a Session with numbered
 * classes and a lesson count, builds its grid with KlassCreate and shows the view at 800 x 500.
 * The tests check that typing in the cell editor writes into the session grid and that mouse and
 * key gestures come out as the view's signals. They also check that the editor, the strips, the
 * sliders and the note follow the model and the scroll position. After changing the session, the
 * tests call refresh() or VtorayaSmenaGranici() before checking, and expect the view to have
 * picked up the change by then.
 */
#include "app/grid/CellEditor.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/GridHeaderStrip.h"
#include "app/grid/GridRowStrip.h"
#include "app/grid/GridView.h"
#include "model/Session.h"
#include "support/TypeText.h"
#include "timetable/GridGeometry.h"
#include "timetable/GridShape.h"

#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

using namespace kranvel;

class TestGridView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingGoesIntoTheModel_data();
    void typingGoesIntoTheModel();
    void gesturesReachTheirHooks();
    void editorFollowsTheModel();
    void stripsFollowTheGridScrolling();
    void sliders_data();
    void sliders();
    void noteIsTheModelsNote();
};

namespace {

// A grid of rows x columns classes shown in a view of 800 x 500.
struct Fixture {
    // session is declared before view, so it is constructed first and still exists when view is
    // built from it.
    Session session;
    GridView view{session, nullptr};

    // Class k gets the pair {k, "kа"}, so columns = 3 gives 1а, 2а and 3а. rows goes into max_ur,
    // and KlassCreate runs before the view is refreshed and shown.
    Fixture(int rows, int columns) {
        for (int k = 1; k <= columns; ++k)
            session.mas_Klass << QStringList{QString::number(k), QStringLiteral("%1а").arg(k)};
        session.max_ur = rows;
        KlassCreate(session);
        view.resize(800, 500);
        view.refresh();
        view.show();
    }

    // Clicks the centre of the given cell part, so the same helper reaches a lesson or a room.
    void click(const CellRef &cell, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(view.canvas(), button, {}, view.cellCentre(cell));
    }
};

} // namespace

// Each row gives the part, the editor's object name for it, the text typed and the text expected
// in the model. Longer input is cut: the 24 characters typed for a lesson keep their first 20, and
// the 11 typed for a room keep 10.
void TestGridView::typingGoesIntoTheModel_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lesson") << int(CellPart::Lesson) << "RaspUr"
                            << "Физика"
                            << "Физика";
    QTest::newRow("lesson of 25 characters") << int(CellPart::Lesson) << "RaspUr"
                                             << "Основы безопасности жизн"
                                             << "Основы безопасности ";
    QTest::newRow("room") << int(CellPart::Room) << "RaspKab"
                          << "31/20"
                          << "31/20";
    QTest::newRow("room of 12 characters") << int(CellPart::Room) << "RaspKab"
                                           << "Спортзал 12"
                                           << "Спортзал 1";
}

void TestGridView::typingGoesIntoTheModel() {
    QFETCH(int, part);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Fixture f(8, 5);
    const CellRef cell{3, 4, CellPart(part)};
    f.click(cell);
    CellEditor *editor = f.view.editor();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->objectName(), name);
    // For row 3, column 4 the editor carries tag 103104 and address "3;4".
    QCOMPARE(editor->property("tag").toInt(), 103104);
    QCOMPARE(editor->property("address").toString(), QStringLiteral("3;4"));
    QCOMPARE(f.view.focusedCell(), cell);
    // The editor sits one pixel inside the cell rectangle on every side.
    QCOMPARE(editor->geometry(), f.view.canvas()->cellRect(cell).adjusted(1, 1, -1, -1));

    // No Return is pressed: the model must already hold the text once typing ends.
    test::typeText(editor, typed);
    const GridCell &model = f.session.grid.cell(3, 4);
    QCOMPARE(CellPart(part) == CellPart::Lesson ? model.lesson : model.room, stored);
    // The other part of the cell stays empty.
    QVERIFY((CellPart(part) == CellPart::Lesson ? model.room : model.lesson).isEmpty());
}

// Each gesture is expected to come out as its own signal of the view, and the spies count how many
// arrive.
void TestGridView::gesturesReachTheirHooks() {
    Fixture f(8, 5);
    f.session.grid.cell(5, 2).lesson = QStringLiteral("Музыка");
    f.session.grid.lock(5, 2);
    f.view.refresh();
    QSignalSpy keys(&f.view, &GridView::lessonKeyReleased);
    QSignalSpy roomKeys(&f.view, &GridView::roomKeyReleased);
    QSignalSpy clicks(&f.view, &GridView::cellClicked);
    QSignalSpy roomReleases(&f.view, &GridView::roomMouseReleased);
    QSignalSpy locks(&f.view, &GridView::lockPictureClicked);
    QSignalSpy lessonDoubles(&f.view, &GridView::lessonDoubleClicked);
    QSignalSpy roomDoubles(&f.view, &GridView::roomDoubleClicked);
    QSignalSpy menus(&f.view, &GridView::lessonContextMenuRequested);
    QSignalSpy toggles(&f.view, &GridView::freezeToggleClicked);

    f.click({2, 3, CellPart::Lesson});
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.last().at(0).toInt(), 2);
    QCOMPARE(clicks.last().at(1).toInt(), 3);
    // A key on the lesson editor reports the row, the column and the key.
    QTest::keyClick(f.view.editor(), Qt::Key_F4);
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.last(), QVariantList({2, 3, int(Qt::Key_F4)}));
    QTest::mouseDClick(f.view.editor(), Qt::LeftButton);
    QCOMPARE(lessonDoubles.size(), 1);

    // Clicking the room part emits roomMouseReleased and also cellClicked, with the part as the
    // third argument.
    f.click({2, 3, CellPart::Room});
    QCOMPARE(roomReleases.size(), 1);
    QCOMPARE(clicks.last().at(2).value<CellPart>(), CellPart::Room);
    QTest::keyClick(f.view.editor(), Qt::Key_Down);
    QCOMPARE(roomKeys.last(), QVariantList({2, 3, int(Qt::Key_Down)}));
    QTest::mouseDClick(f.view.editor(), Qt::LeftButton);
    QCOMPARE(roomDoubles.size(), 1);
    QContextMenuEvent roomMenu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(100, 100));
    QCoreApplication::sendEvent(f.view.editor(), &roomMenu);
    QCOMPARE(menus.size(), 0); // room cells have an empty menu

    // A locked cell shows its lock picture: no editing, its own click and the timetable menu.
    f.click({5, 2, CellPart::Lesson});
    // The click on the locked cell emits lockPictureClicked and leaves the focus on the room cell
    // chosen earlier.
    QCOMPARE(locks.size(), 1);
    QCOMPARE(f.view.focusedCell(), CellRef({2, 3, CellPart::Room}));
    QContextMenuEvent lockMenu(QContextMenuEvent::Mouse,
                               f.view.cellCentre({5, 2, CellPart::Lesson}), QPoint(100, 100));
    QCoreApplication::sendEvent(f.view.canvas(), &lockMenu);
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.last().at(0).toInt(), 5);

    // Toggle 4 of the row strip reports its row. After setFreezeTogglesEnabled(false), the same
    // click emits nothing.
    QTest::mouseClick(f.view.rowStrip(), Qt::LeftButton, {},
                      f.view.rowStrip()->toggleRect(4).center());
    QCOMPARE(toggles.size(), 1);
    QCOMPARE(toggles.last().at(0).toInt(), 4);
    f.view.setFreezeTogglesEnabled(false);
    QTest::mouseClick(f.view.rowStrip(), Qt::LeftButton, {},
                      f.view.rowStrip()->toggleRect(4).center());
    QCOMPARE(toggles.size(), 1);

    // A click in the gap between two columns is no cell.
    const QRect lesson = f.view.canvas()->lessonRect(1, 1);
    QTest::mouseClick(f.view.canvas(), Qt::LeftButton, {},
                      QPoint(lesson.right() + 3, lesson.center().y()));
    // The count stays at 2 from the lesson and room clicks above: neither the locked cell nor the
    // gap three pixels right of lesson 1,1 adds one.
    QCOMPARE(clicks.size(), 2);
}

// The focus survives refresh(), and the editor takes the cell's new text and background.
void TestGridView::editorFollowsTheModel() {
    Fixture f(8, 5);
    f.view.focusLesson(4, 4);
    f.session.grid.cell(4, 4).lesson = QStringLiteral("История");
    f.session.grid.cell(4, 4).background = colorr[3];
    f.view.refresh();
    QCOMPARE(f.view.editor()->text(), QStringLiteral("История"));
    // The RGBA value colorr[3], stored as the cell background, becomes the editor's base colour.
    QCOMPARE(f.view.editor()->palette().color(QPalette::Base), QColor::fromRgba(colorr[3]));

    f.view.focusLesson(4, 4);
    // Focusing the cell again puts the cursor after the seven letters of История.
    QCOMPARE(f.view.editor()->cursorPosition(), 7);

    f.session.grid.lock(4, 4);
    f.view.refresh();
    // Locking the focused cell hides the editor and clears the focus on refresh.
    QVERIFY(!f.view.editor()->isVisible());
    QVERIFY(!f.view.focusedCell().isValid());
    f.view.focusLesson(4, 4);
    QVERIFY(!f.view.focusedCell().isValid()); // a locked lesson cannot take the focus

    // With 5 classes, focusing column 5 and then removing the last class leaves the focus outside
    // the grid, and refresh hides the editor.
    f.view.focusRoom(8, 5);
    f.session.mas_Klass.removeLast();
    KlassCreate(f.session);
    f.view.refresh();
    QVERIFY(!f.view.editor()->isVisible());
}

void TestGridView::stripsFollowTheGridScrolling() {
    // 16 rows of 40 classes overflow 800 x 500, so both scroll bars get a range.
    Fixture f(16, 40);
    QScrollArea *scroll = f.view.scrollArea();
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QSignalSpy scrolled(&f.view, &GridView::scrolled);
    const int sliderLeft = f.view.headerStrip()->shiftSlider()->x();
    // Before any scrolling, the slider sits 2 pixels left of LeftStripWidth.
    QCOMPARE(sliderLeft, gridGeometry::LeftStripWidth - 2);

    // Both strips take the scroll offsets. The horizontal slider moves from LeftStripWidth - 2 to
    // LeftStripWidth - 300, and the two scroll changes emit scrolled twice.
    scroll->horizontalScrollBar()->setValue(300);
    scroll->verticalScrollBar()->setValue(120);
    QCOMPARE(f.view.headerStrip()->offset(), 300);
    QCOMPARE(f.view.rowStrip()->offset(), 120);
    QCOMPARE(f.view.headerStrip()->shiftSlider()->x(), gridGeometry::LeftStripWidth - 300);
    QCOMPARE(f.view.rowStrip()->shiftSlider()->y(), -120);
    // Toggle rectangles move up with the vertical offset of 120.
    QCOMPARE(f.view.rowStrip()->toggleRect(3).top(), gridGeometry::freezeToggleTop(3) - 120);
    QCOMPARE(scrolled.size(), 2);

    // The headers scroll only with the grid.
    QWheelEvent wheel(QPointF(100, 10), QPointF(100, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The wheel sent to the header strip leaves both scroll values where they were.
    QCoreApplication::sendEvent(f.view.headerStrip(), &wheel);
    QCOMPARE(scroll->verticalScrollBar()->value(), 120);
    QCOMPARE(scroll->horizontalScrollBar()->value(), 300);

    // Focusing a cell far away scrolls it into view.
    f.view.focusLesson(16, 40);
    QVERIFY(scroll->horizontalScrollBar()->value() > 300);
    QCOMPARE(f.view.headerStrip()->offset(), scroll->horizontalScrollBar()->value());
}

// With one class the shift sliders stay hidden; with five they are shown.
void TestGridView::sliders_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("shown");
    QTest::newRow("one class") << 1 << false;
    QTest::newRow("five classes") << 5 << true;
}

void TestGridView::sliders() {
    QFETCH(int, columns);
    QFETCH(bool, shown);
    Fixture f(9, columns);
    // vt_sm_x is set to the last column index, so the horizontal slider ends at its maximum,
    // columns - 1.
    f.session.vt_sm_x = columns - 1;
    f.session.vt_sm_y = 3;
    f.view.VtorayaSmenaGranici();
    QSlider *horizontal = f.view.headerStrip()->shiftSlider();
    QSlider *vertical = f.view.rowStrip()->shiftSlider();
    QCOMPARE(horizontal->isVisible(), shown);
    QCOMPARE(vertical->isVisible(), shown);
    // Lesson 1,1 starts 5 pixels from the canvas edge whether or not the sliders show.
    QCOMPARE(f.view.canvas()->lessonRect(1, 1).left(), 5);
    if (!shown)
        return;
    QCOMPARE(horizontal->maximum(), columns - 1);
    QCOMPARE(horizontal->value(), columns - 1);
    QCOMPARE(horizontal->width(), gridGeometry::shiftColumnSliderWidth(55, columns));
    // With 9 rows the vertical range is 8, and its height is 45 pixels for each of 8 rows plus 4.
    QCOMPARE(vertical->maximum(), 8);
    QCOMPARE(vertical->value(), 3);
    QCOMPARE(vertical->height(), 45 * 8 + 4);

    QSignalSpy columnsMoved(&f.view, &GridView::shiftColumnsChanged);
    QSignalSpy rowsMoved(&f.view, &GridView::shiftRowsChanged);
    f.session.vt_sm_x = 1;
    f.view.VtorayaSmenaGranici(); // set by the program: no signal
    QCOMPARE(columnsMoved.size(), 0);
    // A user step moves the vertical slider from 3 to 4 and emits shiftRowsChanged once, with 4.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(rowsMoved.size(), 1);
    QCOMPARE(rowsMoved.last().at(0).toInt(), 4);
}

void TestGridView::noteIsTheModelsNote() {
    Fixture f(8, 3);
    QPlainTextEdit *memo = f.view.memo();
    QVERIFY(!memo->isVisible());
    f.view.setMemoShown(true);
    QVERIFY(memo->isVisible());
    // The memo sits 5 pixels in, at memoTop(8); it is 3 columns of 55 plus 10 wide and 50 high.
    QCOMPARE(memo->geometry(), QRect(5, gridGeometry::memoTop(8), 3 * 55 + 10, 50));
    f.session.grid.note = QStringLiteral("Сокращенный день\nЛинейка");
    // A note set in the session shows after refresh(), and typing in the memo writes straight back
    // into the session.
    f.view.refresh();
    QCOMPARE(memo->toPlainText(), QStringLiteral("Сокращенный день\nЛинейка"));
    memo->clear();
    test::typeText(memo, QStringLiteral("Экскурсия"));
    QCOMPARE(f.session.grid.note, QStringLiteral("Экскурсия"));
}

// QTEST_MAIN creates the application object and runs the slots in the order they are declared.
QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"
