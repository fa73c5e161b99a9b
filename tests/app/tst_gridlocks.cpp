/*
 * Qt Test cases for cell locking in the timetable grid: the F4 and F5 keys, the lesson menu's
 * range and teacher commands, the subject lock list, the row freeze toggle and the menu texts.
 * Each test builds a GridWindow, types lessons into cells, then drives the page with keys, menu
 * actions or mouse clicks. It checks the result as the whole set of locked cells read back from
 * the session grid. Menu commands go through choose(), which opens the menu with a context menu
 * event and triggers one action. Questions are answered in advance with answerNext(), and the
 * questions shown are read back from w.asked.
 */
#include "GridWindow.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/GridRowStrip.h"
#include "app/pages/LessonMenu.h"
#include "app/pages/LockCommands.h"
#include "app/panels/SubjectLockList.h"
#include "app/panels/ToolPanel.h"
#include "app/widgets/WaitPicture.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QSet>

using namespace kranvel;
using namespace kranvel::test;

// Each slot ending in _data feeds rows to the slot of the same name without it; QFETCH reads the
// columns back in that slot.
class TestGridLocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f4LocksAndUnlocksInTheRoomCell();
    void rangeCommands_data();
    void rangeCommands();
    void cellCommandsOnALockPicture();
    void teacherLockAsksAboutAClash_data();
    void teacherLockAsksAboutAClash();
    void subjectLockList_data();
    void subjectLockList();
    void subjectLockListFollowsTheLoad();
    void freezeToggleLocksTheRow();
    void menuItemsAndHelp();
};

namespace {

const QString Physics = QStringLiteral("Физика");
const QString Chemistry = QStringLiteral("Химия");
// The exact question expected when a teacher lock meets a clash; QCOMPARE needs the line break and
// the wording character for character.
const QString LockClash = QStringLiteral("Этот предмет имеет совпадение\nВсе равно заблокировать?");

// Only lesson parts get a helper; room cells are written inline as CellRef with CellPart::Room.
CellRef lesson(int row, int column) {
    return {row, column, CellPart::Lesson};
}

using Cells = QSet<std::pair<int, int>>;

// Walks rows 1..rowCount() and columns 1..klassvis(), both counted from 1, and collects every
// locked (row, column). Comparing whole sets means a stray extra lock fails a test as surely as a
// missing one. An unlocked grid gives an empty set.
Cells lockedCells(const Session &session) {
    Cells cells;
    for (int i = 1; i <= session.grid.rowCount(); ++i) {
        for (int j = 1; j <= session.grid.klassvis(); ++j) {
            if (session.grid.cell(i, j).locked())
                cells.insert({i, j});
        }
    }
    return cells;
}

// Opens the lesson menu on the cell (its lock picture when locked) and chooses an item.
void choose(GridWindow &w, const CellRef &cell, const char *item) {
    // Both positions come from the same cell centre: local for the canvas, global mapped through
    // it, so the menu opens on that cell.
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.grid()->cellCentre(cell),
                            w.grid()->canvas()->mapToGlobal(w.grid()->cellCentre(cell)));
    QCoreApplication::sendEvent(w.grid()->canvas(), &event);
    LessonMenu *menu = w.page()->locks()->menu();
    QVERIFY(menu->isVisible());
    QAction *action = menu->action(item);
    QVERIFY(action);
    // The menu is hidden before the trigger, so the action runs with the popup closed, as after a
    // real choice.
    menu->hide();
    action->trigger();
}

// Notes whether the wait picture was painted and whether the page was disabled then.
class PaintWatch : public QObject {
public:
    // Keeps the page pointer without owning it; the page must outlive the watch.
    explicit PaintWatch(QWidget *page)
        : m_page(page) {}

    bool painted = false;
    bool pageDisabled = false;

protected:
    // Sets painted on every Paint event of the watched widget and overwrites pageDisabled each
    // time, so pageDisabled reflects the last paint. Returning false lets the paint go ahead.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
            pageDisabled = !m_page->isEnabled();
        }
        return false;
    }

private:
    QWidget *m_page;
};

} // namespace

void TestGridLocks::f4LocksAndUnlocksInTheRoomCell() {
    GridWindow w;
    w.type(lesson(2, 1), Physics);
    w.key(Qt::Key_F4);
    QVERIFY(w.cell(2, 1).locked());
    QCOMPARE(w.cell(2, 1).lockLabel, Physics);
    // After locking, the focus moves to the room part of the same cell, and the room editor takes
    // over.
    QCOMPARE(w.grid()->focusedCell(), CellRef({2, 1, CellPart::Room}));
    QCOMPARE(w.editor()->objectName(), QStringLiteral("RaspKab"));

    w.key(Qt::Key_F4);
    QVERIFY(!w.cell(2, 1).locked());
    QCOMPARE(w.grid()->focusedCell(), lesson(2, 1));
    QCOMPARE(w.editor()->text(), Physics);
    // The cursor sits after the last letter: Physics has 6 letters, so position 6.
    QCOMPARE(w.editor()->cursorPosition(), int(Physics.size()));

    // F5 locks every lesson of the teacher; F5 in the room cell unlocks them.
    w.type(lesson(4, 2), Physics);
    w.click(lesson(2, 1));
    w.key(Qt::Key_F5);
    QCOMPARE(lockedCells(w.session()), Cells({{2, 1}, {4, 2}}));
    QCOMPARE(w.grid()->focusedCell(), CellRef({2, 1, CellPart::Room}));
    w.key(Qt::Key_F5);
    QVERIFY(lockedCells(w.session()).isEmpty());
}

// From (4, 2), "right and up" spans rows 1–4 and columns 2–3: 8 cells, minus the lesson at (2, 3),
// gives 7. "left and down" spans rows 4–6 and columns 1–2: 6 cells, minus (5, 1), gives 5. The
// outside column names the lesson cell that lies beyond each block.
void TestGridLocks::rangeCommands_data() {
    QTest::addColumn<QString>("lockItem");
    QTest::addColumn<QString>("unlockItem");
    // True only for "right and up": there locking is expected to paint the wait picture while the
    // page is disabled.
    QTest::addColumn<bool>("waitsToLock");
    QTest::addColumn<Cells>("locked");
    QTest::addColumn<Cells>("outside");
    // Opened on cell (4, 2) of 3 classes x 6 lessons; (2, 3) and (5, 1) hold lessons.
    Cells upRight;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 2; j <= 3; ++j)
            upRight.insert({i, j});
    }
    upRight.remove({2, 3});
    Cells downLeft;
    for (int i = 4; i <= 6; ++i) {
        for (int j = 1; j <= 2; ++j)
            downLeft.insert({i, j});
    }
    downLeft.remove({5, 1});
    QTest::newRow("right and up") << QStringLiteral("MenuItem11") << QStringLiteral("MenuItem14")
                                  << true << upRight << Cells({{5, 1}});
    QTest::newRow("left and down") << QStringLiteral("MenuItem12") << QStringLiteral("MenuItem15")
                                   << false << downLeft << Cells({{2, 3}});
}

void TestGridLocks::rangeCommands() {
    QFETCH(QString, lockItem);
    QFETCH(QString, unlockItem);
    QFETCH(bool, waitsToLock);
    QFETCH(Cells, locked);
    QFETCH(Cells, outside);
    GridWindow w;
    w.type(lesson(2, 3), Chemistry);
    w.type(lesson(5, 1), Physics);
    WaitPicture *wait = w.page()->locks()->waitPicture();
    PaintWatch watch(w.page());
    wait->installEventFilter(&watch);

    // choose() takes a C string, hence the Latin-1 conversion of the menu item name.
    choose(w, lesson(4, 2), lockItem.toLatin1().constData());
    QCOMPARE(lockedCells(w.session()), locked);
    QCOMPARE(watch.painted, waitsToLock);
    QCOMPARE(watch.pageDisabled, waitsToLock);
    QVERIFY(!wait->isVisible());
    QVERIFY(w.page()->isEnabled());

    // Unlocking the same block unlocks everything in it, with the wait picture.
    w.session().grid.lock(2, 3);
    w.session().grid.lock(5, 1);
    // Reset so the next checks see only paints from the unlock; pageDisabled needs no reset
    // because any paint overwrites it.
    watch.painted = false;
    choose(w, lesson(4, 2), unlockItem.toLatin1().constData());
    QCOMPARE(lockedCells(w.session()), outside);
    QVERIFY(watch.painted);
    QVERIFY(watch.pageDisabled);
    QVERIFY(w.page()->isEnabled());
}

void TestGridLocks::cellCommandsOnALockPicture() {
    GridWindow w;
    w.type(lesson(3, 2), Physics);
    w.key(Qt::Key_F4);
    // "Ячейку" under "Блокировать" opened on a lock picture does nothing ...
    w.click(lesson(1, 1));
    // On a lock picture "Z1" changes nothing, not even the focus, which stays where the click left
    // it at (1, 1).
    choose(w, lesson(3, 2), "Z1");
    QCOMPARE(w.grid()->focusedCell(), lesson(1, 1));
    // The teacher lock finds only one lesson of this teacher, so the set holds only (3, 2).
    choose(w, lesson(3, 2), "MenuItem19");
    QCOMPARE(lockedCells(w.session()), Cells({{3, 2}}));
    // ... and under "Разблокировать" unlocks, the focus in the lesson.
    choose(w, lesson(3, 2), "N1");
    QVERIFY(lockedCells(w.session()).isEmpty());
    QCOMPARE(w.grid()->focusedCell(), lesson(3, 2));
    // From a lesson cell it locks, the focus in the room cell.
    choose(w, lesson(3, 2), "Z1");
    QVERIFY(w.cell(3, 2).locked());
    QCOMPARE(w.grid()->focusedCell(), CellRef({3, 2, CellPart::Room}));

    // A click on the lock picture selects the cell: frame, teacher, focus in the room.
    w.click(lesson(1, 1));
    w.click(lesson(3, 2));
    QCOMPARE(w.grid()->focusedCell(), CellRef({3, 2, CellPart::Room}));
    QCOMPARE(w.grid()->canvas()->frameRow(), 3);
    QCOMPARE(w.teacherLabel(), QStringLiteral("Иванов И.И."));
}

void TestGridLocks::teacherLockAsksAboutAClash_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Да") << true;
    QTest::newRow("Нет") << false;
}

// (2, 1) and (2, 2) hold Physics in the same lesson row, which makes a clash. The question is
// asked once; "Да" locks all three lessons, "Нет" locks none.
void TestGridLocks::teacherLockAsksAboutAClash() {
    QFETCH(bool, answer);
    GridWindow w;
    w.type(lesson(2, 1), Physics);
    w.type(lesson(2, 2), Physics);
    w.type(lesson(5, 2), Physics);
    w.answerNext(answer);
    choose(w, lesson(5, 2), "MenuItem19");
    QCOMPARE(w.asked, QStringList{LockClash});
    QCOMPARE(lockedCells(w.session()), answer ? Cells({{2, 1}, {2, 2}, {5, 2}}) : Cells());
}

void TestGridLocks::subjectLockList_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Да") << true;
    QTest::newRow("Нет") << false;
}

void TestGridLocks::subjectLockList() {
    QFETCH(bool, answer);
    GridWindow w;
    QTest::mouseClick(w.page()->panelToggle(), Qt::LeftButton);
    SubjectLockList *locks = w.page()->tools()->subjectLockList();
    QListWidget *list = w.ui->find<QListWidget>("sCheckListBox1");
    QVERIFY(list->isVisible());
    QCOMPARE(list->parentWidget()->parentWidget()->objectName(), QStringLiteral("sGroupBox3"));
    QStringList subjects;
    for (int k = 0; k < list->count(); ++k)
        subjects << list->item(k)->text();
    QCOMPARE(subjects, QStringList({"Биология", "Физика", "Химия"}));

    w.type(lesson(2, 1), Physics);
    w.type(lesson(2, 2), Physics);
    w.type(lesson(4, 1), Physics);
    w.answerNext(answer);
    // Row 1 is Физика in the sorted list, and index 1 of subjectLocks is checked against it below.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(w.asked, QStringList{"Предмет Физика имеет совпадение\nВсе равно заблокировать?"});
    QCOMPARE(list->item(1)->checkState(), answer ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(w.session().subjectLocks.at(1).ticked, answer);
    QCOMPARE(lockedCells(w.session()), answer ? Cells({{2, 1}, {2, 2}, {4, 1}}) : Cells());

    if (answer) {
        // A ticked subject typed anywhere is locked at once ...
        w.type(lesson(6, 2), Physics);
        QVERIFY(w.cell(6, 2).locked());
        // ... after the question when it clashes; the typing goes on in the cell.
        w.asked.clear();
        w.answerNext(false);
        // (4, 2) shares lesson row 4 with (4, 1), so it clashes. Answering "Нет" unticks the
        // subject and leaves this cell unlocked, with the editor still in it.
        w.type(lesson(4, 2), Physics);
        QCOMPARE(w.asked.size(), 1);
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        QVERIFY(!w.cell(4, 2).locked());
        QCOMPARE(QApplication::focusWidget(), w.editor());
        QCOMPARE(w.grid()->focusedCell(), lesson(4, 2));
    }

    // "Снять все блокировки" unticks everything and unlocks every cell.
    w.session().grid.lock(1, 3);
    QCOMPARE(locks->menu()->objectName(), QStringLiteral("PopupMenuBlokPredm"));
    QAction *removeAll = locks->menu()->findChild<QAction *>(QStringLiteral("N2"));
    QCOMPARE(removeAll->text(), QStringLiteral("Снять все блокировки"));
    removeAll->trigger();
    QVERIFY(lockedCells(w.session()).isEmpty());
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);

    // While an arrangement runs the list cannot be changed.
    w.window().EnabledKomponent(false);
    QVERIFY(!list->isEnabled());
    w.window().EnabledKomponent(true);
    QVERIFY(list->isEnabled());
}

void TestGridLocks::subjectLockListFollowsTheLoad() {
    // Chemistry passed as the second argument appears ticked from the start and locks wherever it
    // is typed.
    GridWindow w({}, {Chemistry});
    auto *list = w.ui->find<QListWidget>("sCheckListBox1");
    const auto ticks = [list] {
        QStringList ticked;
        for (int k = 0; k < list->count(); ++k)
            ticked << (list->item(k)->checkState() == Qt::Checked ? "+" : "-") +
                          list->item(k)->text();
        return ticked;
    };
    // The automatically locked subject is ticked from the start and locks where typed.
    QCOMPARE(ticks(), QStringList({"-Биология", "-Физика", "+Химия"}));
    w.type(lesson(1, 3), Chemistry);
    QVERIFY(w.cell(1, 3).locked());

    w.ui->openTab(Mode::Load);
    QVERIFY(
        addTeacher(*w.window().database(), QStringLiteral("Сидоров"), 3, {"", "", "Астрономия\r"}));
    w.ui->openTab(Mode::Timetable);
    QCOMPARE(ticks(), QStringList({"-Астрономия", "-Биология", "-Физика", "+Химия"}));
}

void TestGridLocks::freezeToggleLocksTheRow() {
    GridWindow w;
    w.type(lesson(2, 1), Physics);
    GridRowStrip *rows = w.grid()->rowStrip();
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->toggleRect(2).center());
    QVERIFY(w.session().grid.row(2).frozen);
    // Freezing row 2 locks all 3 class columns, the empty ones too, and the typed lesson keeps its
    // subject as lock label.
    QCOMPARE(lockedCells(w.session()), Cells({{2, 1}, {2, 2}, {2, 3}}));
    QCOMPARE(w.cell(2, 1).lockLabel, Physics);
    QVERIFY(w.page()->isEnabled());

    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->toggleRect(2).center());
    QVERIFY(!w.session().grid.row(2).frozen);
    QVERIFY(lockedCells(w.session()).isEmpty());

    // Not while an arrangement runs.
    w.window().EnabledKomponent(false);
    // With the components disabled, the click on the toggle leaves the row unfrozen.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->toggleRect(2).center());
    QVERIFY(!w.session().grid.row(2).frozen);
}

void TestGridLocks::menuItemsAndHelp() {
    GridWindow w;
    LessonMenu *menu = w.page()->locks()->menu();
    QCOMPARE(menu->objectName(), QStringLiteral("PopupMenuRasp"));
    // The spaces inside the texts line up the shortcut keys, and the comparison checks them
    // exactly.
    const QList<std::pair<const char *, QString>> texts{
        {"MenuItem7", "Блокировать"},
        {"Z1", "Ячейку                F4"},
        {"MenuItem11", "Вправо и вверх"},
        {"MenuItem12", "Влево и вниз"},
        {"MenuItem19", "Учителя               F5"},
        {"MenuItem9", "Разблокировать"},
        {"N1", "Ячейку                F4"},
        {"MenuItem14", "Вправо и вверх"},
        {"MenuItem15", "Влево и вниз"},
        {"MenuItem20", "Учителя               F5"},
        {"MenuItem2", "Справка"},
        {"MenuItem25", "Расписание учителя"},
    };
    for (const auto &[name, text] : texts)
        QCOMPARE(menu->action(name)->text(), text);
    // The teacher's week belongs to the template tab.
    for (const char *name : {"MenuItem24", "MenuItem25", "MenuItem1"})
        QVERIFY(!menu->action(name)->isVisible());
    // MenuItem24, MenuItem25 and MenuItem1 are hidden on the timetable tab and shown on the
    // template tab.
    w.ui->openTab(Mode::Template);
    for (const char *name : {"MenuItem24", "MenuItem25", "MenuItem1"})
        QVERIFY(menu->action(name)->isVisible());
    QVERIFY(menu->action("MenuItem25")->isEnabled());
    QCOMPARE(menu->action("MenuItem1")->text(), QStringLiteral("Перенести"));

    // "Справка" shows the message about a subject taught in two rooms, written with / or \.
    choose(w, lesson(1, 1), "MenuItem2");
    QCOMPARE(w.ui->message(),
             QStringLiteral("Если предмет ведется в двух кабинетах, то разделите номера "
                            "кабинетов знаком / или \\\nНапример 31/20 или 31\\20"));
}

// QTEST_MAIN builds main() for this class; the moc include is needed because the Q_OBJECT class
// lives in this .cpp file.
QTEST_MAIN(TestGridLocks)
#include "tst_gridlocks.moc"
