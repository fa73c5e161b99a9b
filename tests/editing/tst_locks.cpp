/*
 * Tests the locking functions on a three-class day grid. The cases cover locking and unlocking one
 * cell, and locking every lesson of a cell's teachers. They also cover the subject tick list
 * applied over a row range, removing every lock, and freezing or unfreezing a whole row. When a
 * lesson to be locked is marked as clashing, a question is asked. The fixture's s.prompts supplies
 * scripted answers and collects the question texts, which the tests compare. Outcomes are checked
 * through cell lock states, row frozen flags, tick states and the returned focus target.
 */
#include "SchoolFixture.h"

#include "editing/CellLocks.h"
#include "editing/RowFreeze.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"

#include <QTest>

#include <utility>

using namespace kranvel;
using namespace kranvel::test;

// Needed so DisplayMode can be a QTest data column.
Q_DECLARE_METATYPE(kranvel::DisplayMode)

class TestLocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellLock();
    void teacherLock();
    void teacherLockWithClashQuestion_data();
    void teacherLockWithClashQuestion();
    void clashInAnyRowIsAskedAbout_data();
    void clashInAnyRowIsAskedAbout();
    void subjectLockList_data();
    void subjectLockList();
    void untickingSkipsFrozenRows();
    void tickChangeActsOnlyWhenAllowed();
    void removingAllLocksKeepsFrozenFlags();
    void rowFreeze();
};

namespace {

// Exact text asked before locking a clashing teacher's lessons or freezing a row; a carriage
// return separates its two sentences.
const QString clashQuestion =
    QStringLiteral("Этот предмет имеет совпадение\rВсе равно заблокировать?");

// Three classes: Иванов teaches Химия, Иванова Физика, Петров Музыка everywhere.
SchoolFixture school() {
    // Each teacher is given one subject in all three classes; no lessons are placed yet, so each
    // test adds only the cells it needs.
    SchoolFixture s(6, {"5а", "5б", "5в"});
    const QMap<int, QStringList> chemistry{{1, {"Химия"}}, {2, {"Химия"}}, {3, {"Химия"}}};
    const QMap<int, QStringList> physics{{1, {"Физика"}}, {2, {"Физика"}}, {3, {"Физика"}}};
    const QMap<int, QStringList> music{{1, {"Музыка"}}, {2, {"Музыка"}}, {3, {"Музыка"}}};
    s.teacher(QStringLiteral("Иванов"), 1, chemistry);
    s.teacher(QStringLiteral("Иванова"), 2, physics);
    s.teacher(QStringLiteral("Петров"), 3, music);
    return s;
}

} // namespace

void TestLocks::cellLock() {
    SchoolFixture s = school();
    s.lesson(2, 3, QStringLiteral("Музыка"));
    // Locking stores the lesson name as lockLabel and sends focus to the room cell.
    EntryOutcome outcome = BlokUrYachejka(s.session, 2, 3);
    QVERIFY(s.cell(2, 3).locked());
    QCOMPARE(s.cell(2, 3).lockLabel, QStringLiteral("Музыка"));
    QCOMPARE(outcome.focus, FocusTarget::RoomCell);
    QCOMPARE(outcome.cell, (CellPos{2, 3}));

    // Unlocking restores the bold style and returns focus to the lesson cell.
    outcome = RazBlokUrYachejka(s.session, 2, 3);
    QCOMPARE(s.cell(2, 3).style, StyleBold);
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);

    // A cell with no lesson can still be locked directly.
    BlokUrYachejka(s.session, 4, 1);
    QVERIFY(s.cell(4, 1).locked());
}

void TestLocks::teacherLock() {
    SchoolFixture s = school();
    s.lesson(1, 1, QStringLiteral("Химия"));
    s.cell(1, 1).teacher = QStringLiteral("Иванов, Петров");
    s.lesson(2, 2, QStringLiteral("Химия"));
    s.cell(2, 2).teacher = QStringLiteral("Иванов");
    s.lesson(3, 3, QStringLiteral("Музыка"));
    s.cell(3, 3).teacher = QStringLiteral("Петров");
    s.lesson(4, 1, QStringLiteral("Физика"));
    s.cell(4, 1).teacher = QStringLiteral("Иванова");
    s.cell(5, 1).teacher = QStringLiteral("Иванов"); // no lesson: never locked by teacher

    // Every teacher named in (1, 1) counts, so both Иванов's (2, 2) and Петров's (3, 3) lock.
    // Иванова's (4, 1) stays unlocked because only whole names match.
    EntryOutcome outcome = BlokUrUchitel(s.session, 1, 1);
    QCOMPARE(outcome.focus, FocusTarget::RoomCell);
    QVERIFY(s.cell(1, 1).locked());
    QVERIFY(s.cell(2, 2).locked());
    QVERIFY(s.cell(3, 3).locked());
    QVERIFY(!s.cell(4, 1).locked());
    QVERIFY(!s.cell(5, 1).locked());

    // Unlocking from (2, 2), which names only Иванов, frees his lessons including the shared (1,
    // 1), but leaves Петров's (3, 3) locked.
    outcome = RazBlokUrUchitel(s.session, 2, 2);
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);
    QVERIFY(!s.cell(1, 1).locked());
    QVERIFY(!s.cell(2, 2).locked());
    QVERIFY(s.cell(3, 3).locked());

    // An empty cell has no teacher to lock, so focus stays put.
    outcome = BlokUrUchitel(s.session, 6, 2);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
}

void TestLocks::teacherLockWithClashQuestion_data() {
    // Each row gives the display mode, whether Иванов gets a clash in row 4, the scripted answer,
    // and whether a question and a lock are expected.
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<bool>("ivanovClashes");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("locked");

    QTest::newRow("clashes: none of his")
        << DisplayMode::Clashes << false << false << false << true;
    QTest::newRow("clashes: answered Нет")
        << DisplayMode::Clashes << true << false << true << false;
    QTest::newRow("clashes: answered Да") << DisplayMode::Clashes << true << true << true << true;
    QTest::newRow("teacher: marks in other rows")
        << DisplayMode::SelectedTeacher << false << false << false << true;
    QTest::newRow("teacher: two marks in a row, Нет")
        << DisplayMode::SelectedTeacher << true << false << true << false;
    QTest::newRow("teacher: two marks in a row, Да")
        << DisplayMode::SelectedTeacher << true << true << true << true;
    // With no colouring mode nothing is asked and nothing is locked, even with a yes answer
    // queued.
    QTest::newRow("no colours") << DisplayMode::None << true << true << false << false;
}

void TestLocks::teacherLockWithClashQuestion() {
    QFETCH(DisplayMode, mode);
    QFETCH(bool, ivanovClashes);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, locked);
    SchoolFixture s = school();
    s.lesson(1, 1, QStringLiteral("Химия"));
    s.lesson(3, 2, QStringLiteral("Химия"));
    // Иванова always clashes; her name holds his, but only whole names count.
    s.lesson(2, 1, QStringLiteral("Физика"));
    s.lesson(2, 3, QStringLiteral("Физика"));
    if (ivanovClashes) {
        s.lesson(4, 1, QStringLiteral("Химия"));
        s.lesson(4, 3, QStringLiteral("Химия"));
    }
    s.session.displayMode = mode;
    // Selects Иванов in column 1 so that SelectedTeacher mode marks his lessons.
    PoiskUchit(s.session, QStringLiteral("Иванов"), 1);
    s.prompts.answer({answer});

    // Started from Иванов's Химия in (1, 1); his other lesson in (3, 2) must lock or stay unlocked
    // together with it.
    BlokUchNach(s.session, s.prompts, 1, 1);
    QCOMPARE(s.prompts.questions, asked ? QStringList{clashQuestion} : QStringList{});
    QCOMPARE(s.cell(1, 1).locked(), locked);
    QCOMPARE(s.cell(3, 2).locked(), locked);
    // Иванова's Физика is never touched by locking Иванов's lessons.
    QVERIFY(!s.cell(2, 1).locked());
}

void TestLocks::clashInAnyRowIsAskedAbout_data() {
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<int>("row");
    for (const auto &[mode, name] : {std::pair{DisplayMode::Clashes, "clashes"},
                                     std::pair{DisplayMode::SelectedTeacher, "teacher"}}) {
        QTest::addRow("%s: first row", name) << mode << 1;
        QTest::addRow("%s: a middle row", name) << mode << 3;
        QTest::addRow("%s: last row", name) << mode << 6;
    }
}

// Иванов's Химия in 5а and 5в clashes in one row; locking his lessons from 5б asks first.
void TestLocks::clashInAnyRowIsAskedAbout() {
    QFETCH(DisplayMode, mode);
    QFETCH(int, row);
    SchoolFixture s = school();
    s.lesson(row, 1, QStringLiteral("Химия"));
    s.lesson(row, 3, QStringLiteral("Химия"));
    // The clicked lesson goes in a row other than the clash: for row 1 it sits in row 2, otherwise
    // in row 1.
    const int own = row == 1 ? 2 : 1;
    s.lesson(own, 2, QStringLiteral("Химия"));
    s.session.displayMode = mode;
    PoiskUchit(s.session, QStringLiteral("Иванов"), 1);
    s.prompts.answer({false});
    // A no answer leaves both the clicked lesson and the clashing ones unlocked.
    BlokUchNach(s.session, s.prompts, own, 2);
    QCOMPARE(s.prompts.questions, QStringList{clashQuestion});
    QVERIFY(!s.cell(own, 2).locked());
    QVERIFY(!s.cell(row, 1).locked());
}

void TestLocks::subjectLockList_data() {
    QTest::addColumn<int>("ind");
    QTest::addColumn<bool>("clash");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("locked");

    // ind 1 asks before locking a clashing subject, and ind 0 locks without asking.
    QTest::newRow("no clash") << 1 << false << false << false << true;
    QTest::newRow("clash, Нет") << 1 << true << false << true << false;
    QTest::newRow("clash, Да") << 1 << true << true << true << true;
    QTest::newRow("clash, without asking") << 0 << true << false << false << true;
}

void TestLocks::subjectLockList() {
    QFETCH(int, ind);
    QFETCH(bool, clash);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, locked);
    SchoolFixture s = school();
    s.lesson(1, 1, QStringLiteral("Химия"));
    s.lesson(2, 2, QStringLiteral("Химия"));
    s.lesson(5, 3, QStringLiteral("Химия"));
    s.lesson(3, 1, QStringLiteral("Музыка"));
    if (clash)
        s.lesson(1, 3, QStringLiteral("Химия"));
    // The frozen row 2 still gets its Химия locked by ticking, as (2, 2) shows below.
    s.session.grid.row(2).frozen = true;
    PoiskUchit(s.session, QString(), 1);
    s.tick(QStringLiteral("Химия"));
    s.tick(QStringLiteral("Музыка"));
    s.prompts.answer({answer});

    // Applies the Химия item to rows 1 to 2 only; a no answer also leaves it unticked.
    CheckList(s.session, s.prompts, ind, 1, 2, subjectLockIndex(s.session, "Химия"));
    const QString question =
        QStringLiteral("Предмет Химия имеет совпадение\rВсе равно заблокировать?");
    QCOMPARE(s.prompts.questions, asked ? QStringList{question} : QStringList{});
    QCOMPARE(s.ticked(QStringLiteral("Химия")), locked);
    QCOMPARE(s.cell(1, 1).locked(), locked);
    QCOMPARE(s.cell(2, 2).locked(), locked);
    QVERIFY(!s.cell(5, 3).locked()); // outside the rows
    QVERIFY(!s.cell(3, 1).locked()); // another item

    // Index -1 applies every ticked item over all six rows, which locks Музыка and, if Химия is
    // still ticked, its lesson in row 5.
    CheckList(s.session, s.prompts, 0, 1, 6, -1);
    QVERIFY(s.cell(3, 1).locked());
    QCOMPARE(s.cell(5, 3).locked(), locked);
}

void TestLocks::untickingSkipsFrozenRows() {
    SchoolFixture s = school();
    for (int i = 1; i <= 3; ++i)
        s.lesson(i, i, QStringLiteral("Музыка"));
    s.lesson(1, 2, QStringLiteral("Химия"));
    s.session.grid.row(2).frozen = true;
    for (int j = 1; j <= 3; ++j)
        s.session.grid.lock(2, j);
    s.session.grid.lock(1, 1); // locked on its own
    s.session.grid.lock(1, 2);

    // Музыка is not ticked, so this unlocks its lessons, except in the frozen row 2. Химия's own
    // lock in (1, 2) stays, and unlocking asks nothing.
    CheckList(s.session, s.prompts, 1, 1, 6, subjectLockIndex(s.session, "Музыка"));
    QVERIFY(!s.cell(1, 1).locked());
    QVERIFY(s.cell(2, 2).locked());
    QVERIFY(!s.cell(3, 3).locked());
    QVERIFY(s.cell(1, 2).locked());
    QVERIFY(s.prompts.questions.isEmpty());

    // This -1 call over rows 3 to 2 leaves (1, 2) locked.
    CheckList(s.session, s.prompts, 1, 3, 2, -1);
    QVERIFY(s.cell(1, 2).locked());
}

void TestLocks::tickChangeActsOnlyWhenAllowed() {
    SchoolFixture s = school();
    s.lesson(3, 3, QStringLiteral("Музыка"));
    s.tick(QStringLiteral("Музыка"));
    const int index = subjectLockIndex(s.session, "Музыка");
    // While chek_pderm is 0 a tick change does nothing; at 1 it locks the ticked subject's
    // lessons.
    s.session.chek_pderm = 0;
    sCheckListBox1ChangeCheck(s.session, s.prompts, index);
    QVERIFY(!s.cell(3, 3).locked());
    s.session.chek_pderm = 1;
    sCheckListBox1ChangeCheck(s.session, s.prompts, index);
    QVERIFY(s.cell(3, 3).locked());
    // A subject missing from the list has index -1.
    QCOMPARE(subjectLockIndex(s.session, "Рисование"), -1);
}

void TestLocks::removingAllLocksKeepsFrozenFlags() {
    SchoolFixture s = school();
    s.lesson(1, 1, QStringLiteral("Химия"));
    s.tick(QStringLiteral("Химия"));
    s.tick(QStringLiteral("Физика"));
    // Applies the ticks first, so removeAllLocks has both ticks and cell locks to clear.
    CheckList(s.session, s.prompts, 0, 1, 6, -1);
    s.session.grid.row(2).frozen = true;
    for (int j = 1; j <= 3; ++j)
        s.session.grid.lock(2, j);
    s.session.grid.lock(6, 3);

    // Clears every tick and every cell lock, the frozen row's included, but the frozen flag itself
    // survives.
    removeAllLocks(s.session);
    for (const SubjectLockItem &item : std::as_const(s.session.subjectLocks))
        QVERIFY(!item.ticked);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 3; ++j)
            QVERIFY(!s.cell(i, j).locked());
    }
    QVERIFY(s.session.grid.row(2).frozen);
}

void TestLocks::rowFreeze() {
    SchoolFixture s = school();
    s.lesson(2, 1, QStringLiteral("Химия"));
    s.lesson(2, 2, QStringLiteral("Химия"));
    s.lesson(2, 3, QStringLiteral("Музыка"));
    s.tick(QStringLiteral("Музыка"));
    PoiskUchit(s.session, QString(), 1);
    // Counts calls of the callback, which Zamoroz makes only when unfreezing.
    int divisions = 0;
    const auto division = [&divisions] { ++divisions; };

    s.prompts.answer({false});
    // Row 2 holds Иванов's Химия twice, a clash, so freezing asks first; a no answer changes
    // nothing and returns false.
    QVERIFY(!Zamoroz(s.session, s.prompts, 2, division));
    QCOMPARE(s.prompts.questions, QStringList{clashQuestion});
    QVERIFY(!s.session.grid.row(2).frozen);
    QVERIFY(!s.cell(2, 1).locked());

    s.prompts.answer({true});
    // Second question, answered yes: the row freezes and all its cells lock.
    QVERIFY(Zamoroz(s.session, s.prompts, 2, division));
    QVERIFY(s.session.grid.row(2).frozen);
    for (int j = 1; j <= 3; ++j)
        QVERIFY(s.cell(2, j).locked());
    QCOMPARE(s.cell(2, 1).background, colorr[1]); // locked lessons keep their marks
    QCOMPARE(divisions, 0);

    // Calling it again on the frozen row unfreezes it without a question. It calls the callback
    // once and relocks the ticked Музыка.
    QVERIFY(Zamoroz(s.session, s.prompts, 2, division));
    QVERIFY(!s.session.grid.row(2).frozen);
    QVERIFY(!s.cell(2, 1).locked());
    QVERIFY(s.cell(2, 3).locked()); // the ticked subject is locked again
    QCOMPARE(divisions, 1);
    // Two questions so far: only the two freeze attempts on row 2 asked.
    QCOMPARE(s.prompts.questions.size(), 2);

    // A row without marked lessons freezes without a question.
    QVERIFY(Zamoroz(s.session, s.prompts, 4, division));
    QVERIFY(s.cell(4, 1).locked());
    QCOMPARE(s.prompts.questions.size(), 2);
}

QTEST_GUILESS_MAIN(TestLocks)
#include "tst_locks.moc"
