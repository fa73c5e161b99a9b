/*
 * Checks how keys and clicks in the lesson and room cells of the grid act, through the
 * EntryOutcome that UrokKeyUp, KabKeyUp, ListBox4DblClick, ListBox1DblClick and RaspImgClick
 * return: where the focus goes, which cell it reaches, the teacher label and the week count. The
 * tests also cover when a key makes the day be checked again (refreshNeeded), locks set by keys or
 * ticked subjects, the F8 and F9 display modes, and the subject and room pick lists with the
 * height of the room list. Each test starts from school(), and those that need it switch to a
 * template day with templateMode().
 */
#include "SchoolFixture.h"

#include "editing/LessonEntry.h"
#include "editing/PickLists.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

// Needed so that EntryKey can be a data column and be read with QFETCH.
Q_DECLARE_METATYPE(kranvel::EntryKey)

class TestLessonEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refreshRule_data();
    void refreshRule();
    void firstLetterInAnUnmarkedCell();
    void columnMoves_data();
    void columnMoves();
    void movingOverLockedCells();
    void lockAndHighlightKeys();
    void editedSubjectTakesItsLock();
    void roomCellKeys();
    void keysLeaveTheCell_data();
    void keysLeaveTheCell();
    void deleteRefreshesTheDay();
    void subjectPickList();
    void roomPickList();
    void roomPickListHeight_data();
    void roomPickListHeight();
    void pickedSubjectAndRoom();
    void lockPictureClick();
};

namespace {

// Two teachers of 5а..5в: Андреев (Химия), Борисов (Музыка, and Химия in 5в).
SchoolFixture school() {
    SchoolFixture s(6, {"5а", "5б", "5в"});
    s.teacher(QStringLiteral("Андреев"), 1, {{1, {"Химия"}}, {2, {"Химия"}}});
    s.teacher(QStringLiteral("Борисов"), 2,
              {{1, {"Музыка"}}, {2, {"Музыка"}}, {3, {"Музыка", "Химия"}}});
    return s;
}

void templateMode(SchoolFixture &s, int day) {
    // In template mode the edits of day vibr_den_set are written into Setka[day], so tests read
    // them back from there. All seven days are first emptied to 7 rows of 4 texts.
    s.session.mode = Mode::Template;
    s.session.vibr_den_set = day;
    for (int d = 1; d <= 7; ++d) {
        s.session.Setka[d].SetkaMasUr = TMasRecord2(7, QStringList(4));
        s.session.Setka[d].SetkaMasKab = TMasRecord2(7, QStringList(4));
    }
}

} // namespace

void TestLessonEntry::refreshRule_data() {
    QTest::addColumn<EntryKey>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("refresh");
    // A single letter in an unmarked cell does not refresh the day, but a second letter or a
    // marked background does, and so does every movement key or Delete.
    QTest::newRow("first letter") << EntryKey::Other << "Х" << false << false;
    QTest::newRow("emptied") << EntryKey::Other << "" << false << false;
    QTest::newRow("second letter") << EntryKey::Other << "Хи" << false << true;
    QTest::newRow("one letter, marked") << EntryKey::Other << "Х" << true << true;
    QTest::newRow("Up") << EntryKey::Up << "" << false << true;
    QTest::newRow("Down") << EntryKey::Down << "Х" << false << true;
    QTest::newRow("Enter") << EntryKey::Enter << "" << false << true;
    for (auto [name, key] :
         {std::pair{"Left", EntryKey::Left}, std::pair{"Right", EntryKey::Right},
          std::pair{"Tab", EntryKey::Tab}, std::pair{"Backtab", EntryKey::Backtab},
          std::pair{"Delete", EntryKey::Delete}})
        QTest::newRow(name) << key << "" << false << true;
}

void TestLessonEntry::refreshRule() {
    QFETCH(EntryKey, key);
    QFETCH(QString, text);
    QFETCH(bool, marked);
    QFETCH(bool, refresh);
    GridCell cell;
    cell.lesson = text;
    if (marked)
        cell.background = colorr[4];
    QCOMPARE(refreshNeeded(key, cell), refresh);
}

void TestLessonEntry::firstLetterInAnUnmarkedCell() {
    SchoolFixture s = school();
    templateMode(s, 3);
    s.lesson(2, 1, QStringLiteral("Химия"));
    s.lesson(2, 2, QStringLiteral("Химия"));
    // Андреев teaches Химия in both 5а and 5б, so the check marks row 2. Clearing (2, 2)
    // afterwards leaves that marking in place until something refreshes the day.
    PoiskUchit(s.session, QString(), 1);
    s.cell(2, 2).lesson.clear();
    s.cell(2, 2).teacher.clear();
    s.session.Setka[3].SetkaMasUr[5][1] = QStringLiteral("Х");

    s.cell(5, 1).lesson = QStringLiteral("Х");
    s.cell(5, 1).teacher = QStringLiteral("Андреев");
    // The first letter "Х" clears the teacher and writes the table, but no refresh runs, so (2, 1)
    // keeps colorr[1]. The week count already sees the "Х" set in day 3.
    EntryOutcome outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Other, 5, 1);
    QVERIFY(s.cell(5, 1).teacher.isEmpty());
    QCOMPARE(s.session.Setka[3].SetkaMasUr[5][1], QStringLiteral("Х"));
    QCOMPARE(s.cell(2, 1).background, colorr[1]); // no refresh yet
    QVERIFY(!outcome.teacherLabel);
    QCOMPARE(outcome.weekCount->perDay[3], 1);

    s.cell(5, 1).lesson = QStringLiteral("Химия");
    // "Химия" is a second letter, so the day refreshes: the teacher resolves to Андреев and, with
    // the clash gone, (2, 1) turns white.
    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Other, 5, 1);
    QCOMPARE(s.cell(5, 1).teacher, QStringLiteral("Андреев"));
    QCOMPARE(s.cell(2, 1).background, colors::White);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Андреев"));
    QCOMPARE(s.session.Setka[3].SetkaMasUr[5][1], QStringLiteral("Химия"));
    QCOMPARE(outcome.weekCount->total, 1);
    QCOMPARE(outcome.countCell, (CellPos{5, 1}));
}

void TestLessonEntry::columnMoves_data() {
    QTest::addColumn<EntryKey>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("locked"); // rows of the column
    // For example, Up from row 5 with row 4 locked lands on row 3.
    QTest::addColumn<int>("to");            // 0: the focus stays
    using Rows = QList<int>;
    QTest::newRow("Up from 2 to 1") << EntryKey::Up << 2 << Rows{} << 1;
    QTest::newRow("Up over a locked cell") << EntryKey::Up << 5 << Rows{4} << 3;
    QTest::newRow("Up onto row 1 over locked cells") << EntryKey::Up << 4 << Rows{2, 3} << 1;
    QTest::newRow("Up, every cell above locked") << EntryKey::Up << 4 << Rows{1, 2, 3} << 0;
    QTest::newRow("Up in row 1") << EntryKey::Up << 1 << Rows{} << 0;
    QTest::newRow("Down from 5 to 6") << EntryKey::Down << 5 << Rows{} << 6;
    QTest::newRow("Down over a locked cell") << EntryKey::Down << 3 << Rows{4} << 5;
    QTest::newRow("Down in the last row") << EntryKey::Down << 6 << Rows{} << 0;
    QTest::newRow("Enter from 1 to 2") << EntryKey::Enter << 1 << Rows{} << 2;
    QTest::newRow("Enter, every cell below locked") << EntryKey::Enter << 4 << Rows{5, 6} << 0;
}

// The arrow keys and Enter in the lesson cells of 5б: the nearest cell that is not locked.
void TestLessonEntry::columnMoves() {
    QFETCH(EntryKey, key);
    QFETCH(int, from);
    QFETCH(QList<int>, locked);
    QFETCH(int, to);
    SchoolFixture s = school();
    // Only column 2 is locked, in the listed rows.
    for (const int row : locked)
        s.session.grid.lock(row, 2);
    s.lesson(from, 2, QStringLiteral("Химия"));
    const EntryOutcome outcome = UrokKeyUp(s.session, s.prompts, key, from, 2);
    if (to == 0) {
        QCOMPARE(outcome.focus, FocusTarget::Stay);
        return;
    }
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);
    QCOMPARE(outcome.cell, (CellPos{to, 2}));
}

void TestLessonEntry::movingOverLockedCells() {
    SchoolFixture s = school();
    s.lesson(3, 2, QStringLiteral("Химия"));
    s.lesson(5, 2, QStringLiteral("Музыка"));
    s.cell(5, 2).teacher = QStringLiteral("Борисов");
    s.lesson(1, 1, QStringLiteral("Музыка"));
    s.session.grid.lock(4, 2);
    s.session.showIdle = true;
    s.session.displayMode = DisplayMode::SelectedTeacher;

    // Enter from (3, 2) passes the locked (4, 2) and reaches (5, 2).
    EntryOutcome outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Enter, 3, 2);
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);
    QCOMPARE(outcome.cell, (CellPos{5, 2}));
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Андреев")); // the cell that was left
    // The teacher of the cell that now has the focus is shown, with the idle markers.
    QCOMPARE(s.cell(1, 1).background, colorr[2]);
    QCOMPARE(s.cell(3, 2).background, colors::White);
    // Борисов teaches lessons 1 and 5, which leaves rows 2, 3 and 4 free, so the marker on (1, 1)
    // reads "3".
    QCOMPARE(s.cell(1, 1).idleCount, QStringLiteral("3"));

    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Down, 5, 2);
    QCOMPARE(outcome.cell, (CellPos{6, 2}));
    QCOMPARE(outcome.teacherLabel, QString()); // the teacher of the new cell

    // With rows 1 to 3 of column 3 locked, Up from row 4 finds no cell and the focus stays.
    for (int i = 1; i <= 3; ++i)
        s.session.grid.lock(i, 3);
    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Up, 4, 3);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    // Here no label is given at all, while Enter from the last row below gives an empty one.
    QVERIFY(!outcome.teacherLabel);

    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Enter, 6, 2);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    QCOMPARE(outcome.teacherLabel, QString());
    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Up, 1, 1);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
}

void TestLessonEntry::lockAndHighlightKeys() {
    SchoolFixture s = school();
    s.lesson(2, 1, QStringLiteral("Музыка"));
    s.lesson(2, 3, QStringLiteral("Музыка"));
    s.lesson(4, 2, QStringLiteral("Химия"));
    PoiskUchit(s.session, QString(), 1);

    // F4 in a lesson cell locks it and sends the focus to its room cell; F4 in the room cell
    // unlocks it and brings the focus back to the lesson.
    EntryOutcome outcome = UrokKeyUp(s.session, s.prompts, EntryKey::F4, 4, 2);
    QVERIFY(s.cell(4, 2).locked());
    QCOMPARE(outcome.focus, FocusTarget::RoomCell);
    outcome = KabKeyUp(s.session, EntryKey::F4, 4, 2);
    QVERIFY(!s.cell(4, 2).locked());
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);
    QCOMPARE(outcome.cell, (CellPos{4, 2}));

    s.prompts.answer({true});
    // F5 asks one question. With the queued yes, Борисов's Музыка is locked in both (2, 1) and (2,
    // 3).
    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::F5, 2, 1);
    QCOMPARE(s.prompts.questions.size(), 1);
    QVERIFY(s.cell(2, 1).locked());
    QVERIFY(s.cell(2, 3).locked());
    outcome = KabKeyUp(s.session, EntryKey::F5, 2, 1);
    QVERIFY(!s.cell(2, 3).locked());
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);

    // F9 switches to SelectedTeacher mode and marks the teacher of (4, 2), while the earlier clash
    // marking at (2, 1) turns white.
    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::F9, 4, 2);
    QCOMPARE(s.session.displayMode, DisplayMode::SelectedTeacher);
    QVERIFY(outcome.displayModeChanged);
    QCOMPARE(outcome.cell, (CellPos{4, 2}));
    QCOMPARE(s.cell(4, 2).background, colorr[1]);
    QCOMPARE(s.cell(2, 1).background, colors::White);
    QCOMPARE(s.cell(4, 2).teacher, QStringLiteral("Андреев")); // the keys resolve nothing

    // F8 switches to Clashes: Борисов's two row-2 lessons are marked again, and the label names
    // him.
    outcome = UrokKeyUp(s.session, s.prompts, EntryKey::F8, 2, 3);
    QCOMPARE(s.session.displayMode, DisplayMode::Clashes);
    QVERIFY(outcome.displayModeChanged);
    QCOMPARE(s.cell(2, 1).background, colorr[2]);
    QCOMPARE(s.cell(4, 2).background, colors::White);
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Борисов"));
}

void TestLessonEntry::editedSubjectTakesItsLock() {
    SchoolFixture s = school();
    s.lesson(1, 1, QStringLiteral("Музыка"));
    s.lesson(3, 3, QStringLiteral("Химия"));
    // Both subjects are ticked before the new lessons are entered.
    s.tick(QStringLiteral("Музыка"));
    s.tick(QStringLiteral("Химия"));

    s.lesson(1, 2, QStringLiteral("Музыка"));
    // The question raised by the new Музыка clash is answered no, so Музыка loses its tick and
    // nothing is locked.
    s.prompts.answer({false});
    UrokKeyUp(s.session, s.prompts, EntryKey::Other, 1, 2);
    QCOMPARE(s.prompts.questions,
             QStringList{"Предмет Музыка имеет совпадение\rВсе равно заблокировать?"});
    QVERIFY(!s.ticked(QStringLiteral("Музыка")));
    QVERIFY(!s.cell(1, 1).locked());
    QVERIFY(!s.cell(1, 2).locked());
    QVERIFY(!s.cell(3, 3).locked());

    // Химия is still ticked, so picking it locks the new cell together with (3, 3) without asking
    // anything: the question count stays at 1.
    ListBox4DblClick(s.session, s.prompts, 5, 1, QStringLiteral("Химия"));
    QCOMPARE(s.cell(5, 1).lesson, QStringLiteral("Химия"));
    QVERIFY(s.cell(5, 1).locked());
    QVERIFY(s.cell(3, 3).locked());
    QCOMPARE(s.prompts.questions.size(), 1);
}

void TestLessonEntry::roomCellKeys() {
    SchoolFixture s = school();
    templateMode(s, 2);
    s.lesson(2, 1, QStringLiteral("Химия"));
    s.lesson(3, 1, QStringLiteral("Музыка"));
    s.lesson(3, 2, QString(), QStringLiteral("31"));
    PoiskUchit(s.session, QString(), 1);

    // Room 31 is now in both (3, 1) and (3, 2), so both are shown red. Enter moves on to the room
    // cell of row 4.
    s.cell(3, 1).room = QStringLiteral("31");
    EntryOutcome outcome = KabKeyUp(s.session, EntryKey::Enter, 3, 1);
    QCOMPARE(outcome.focus, FocusTarget::RoomCell);
    QCOMPARE(outcome.cell, (CellPos{4, 1}));
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Борисов"));
    QCOMPARE(s.cell(3, 1).roomColor, colors::Red);
    QCOMPARE(s.cell(3, 2).roomColor, colors::Red);
    QCOMPARE(s.session.Setka[2].SetkaMasKab[3][1], QStringLiteral("31"));

    outcome = KabKeyUp(s.session, EntryKey::Up, 3, 1);
    QCOMPARE(outcome.cell, (CellPos{2, 1}));
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Андреев"));

    // Changing the room to 32 ends the clash, and (3, 2) turns black again.
    s.cell(3, 1).room = QStringLiteral("32");
    outcome = KabKeyUp(s.session, EntryKey::Other, 3, 1);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    QCOMPARE(s.cell(3, 2).roomColor, colors::Black);

    outcome = KabKeyUp(s.session, EntryKey::Down, 6, 1);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    QVERIFY(!outcome.teacherLabel);

    // F9 and F8 from a room cell: the option of the lesson above it.
    outcome = KabKeyUp(s.session, EntryKey::F9, 3, 1);
    QCOMPARE(s.session.displayMode, DisplayMode::SelectedTeacher);
    QVERIFY(outcome.displayModeChanged);
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);
    QCOMPARE(outcome.cell, (CellPos{3, 1}));
    QCOMPARE(s.cell(3, 1).background, colorr[2]);
    QCOMPARE(s.cell(2, 1).background, colors::White);
    outcome = KabKeyUp(s.session, EntryKey::F8, 3, 1);
    QCOMPARE(s.session.displayMode, DisplayMode::Clashes);
    QVERIFY(outcome.displayModeChanged);
    QCOMPARE(s.cell(3, 1).background, colors::White);
}

// Six lessons of 5а, 5б, 5в; lessons (2, 2) and (1, 3) are locked, so only their rooms can be
// typed in. Lessons are "L", rooms "R"; "-" stays where it is.
void TestLessonEntry::keysLeaveTheCell_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<EntryKey>("key");
    QTest::addColumn<QString>("to");
    // Each row is named from its start cell and the key's number, for example "L 3 1" with the
    // number of Right.
    const auto row = [](const char *from, EntryKey key, const char *to) {
        QTest::addRow("%s %d", from, int(key))
            << QString::fromLatin1(from) << key << QString::fromLatin1(to);
    };
    row("L 3 1", EntryKey::Right, "L 3 2");
    row("L 2 1", EntryKey::Right, "L 2 3"); // past the locked lesson
    row("L 1 2", EntryKey::Right, "-");     // only a locked lesson to the right
    row("L 3 1", EntryKey::Left, "-");
    row("L 3 3", EntryKey::Left, "L 3 2");
    row("L 3 1", EntryKey::Tab, "R 3 1");
    row("L 3 1", EntryKey::Backtab, "R 2 1");
    row("L 1 2", EntryKey::Backtab, "R 6 1"); // back to the last room of the class before
    row("L 1 1", EntryKey::Backtab, "-");
    row("R 3 1", EntryKey::Tab, "L 4 1");
    row("R 1 2", EntryKey::Tab, "R 2 2"); // the locked lesson is passed over, its room is not
    row("R 6 1", EntryKey::Tab, "L 1 2"); // on to the first lesson of the next class
    row("R 6 2", EntryKey::Tab, "R 1 3");
    row("R 6 3", EntryKey::Tab, "-");
    row("R 2 2", EntryKey::Backtab, "R 1 2");
    row("R 3 2", EntryKey::Backtab, "L 3 2");
    row("R 1 3", EntryKey::Backtab, "R 6 2");
    row("R 3 2", EntryKey::Left, "R 3 1");
    row("R 3 2", EntryKey::Right, "R 3 3");
    row("R 3 3", EntryKey::Right, "-");
}

void TestLessonEntry::keysLeaveTheCell() {
    QFETCH(QString, from);
    QFETCH(EntryKey, key);
    QFETCH(QString, to);
    SchoolFixture s = school();
    // Every cell holds Музыка, which Борисов teaches in all three classes, so every cell reached
    // carries his label.
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 3; ++j)
            s.lesson(i, j, QStringLiteral("Музыка"));
    }
    PoiskUchit(s.session, QString(), 1);
    s.session.grid.lock(2, 2);
    s.session.grid.lock(1, 3);

    // The first word picks the handler: "L" calls UrokKeyUp, anything else calls KabKeyUp.
    const QStringList start = from.split(QLatin1Char(' '));
    const int i = start.at(1).toInt();
    const int j = start.at(2).toInt();
    const EntryOutcome outcome = start.at(0) == QLatin1String("L")
                                     ? UrokKeyUp(s.session, s.prompts, key, i, j)
                                     : KabKeyUp(s.session, key, i, j);
    if (to == QLatin1String("-")) {
        QCOMPARE(outcome.focus, FocusTarget::Stay);
        return;
    }
    const QStringList end = to.split(QLatin1Char(' '));
    QCOMPARE(outcome.focus,
             end.at(0) == QLatin1String("L") ? FocusTarget::LessonCell : FocusTarget::RoomCell);
    QCOMPARE(outcome.cell, (CellPos{end.at(1).toInt(), end.at(2).toInt()}));
    // The teacher label names the teacher of the cell reached.
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Борисов"));
}

// Delete has emptied a lesson that clashed: the day is checked again at once.
void TestLessonEntry::deleteRefreshesTheDay() {
    SchoolFixture s = school();
    s.lesson(2, 1, QStringLiteral("Музыка"));
    s.lesson(2, 2, QStringLiteral("Музыка"));
    PoiskUchit(s.session, QString(), 1);
    // Борисов's two row-2 lessons clash before the Delete.
    QCOMPARE(s.cell(2, 1).background, colorr[2]);

    s.cell(2, 2).lesson.clear();
    const EntryOutcome outcome = UrokKeyUp(s.session, s.prompts, EntryKey::Delete, 2, 2);
    QCOMPARE(s.cell(2, 1).background, colors::White);
    QCOMPARE(s.cell(2, 2).background, colors::White);
    QVERIFY(s.cell(2, 2).teacher.isEmpty());
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    QCOMPARE(outcome.teacherLabel, QString());
}

void TestLessonEntry::subjectPickList() {
    SchoolFixture s = school();
    s.teacher(QStringLiteral("Гусева"), 4, {{3, {"Английский"}}});
    // The texts split on "\r" with the empty parts dropped, then merge with the teachers' subjects
    // of column 3 and are sorted: Алгебра, Английский, Музыка, Химия.
    s.session.mas_Nagruzka[1][5] = QStringLiteral("Химия\r\r\nАлгебра\rМузыка\r");
    QCOMPARE(kranvel::subjectPickList(s.session, 3),
             (QStringList{"Алгебра", "Английский", "Музыка", "Химия"}));
    QCOMPARE(kranvel::subjectPickList(s.session, 1), (QStringList{"Музыка", "Химия"}));
    // There is no fourth class, so the list is empty.
    QVERIFY(kranvel::subjectPickList(s.session, 4).isEmpty());
}

void TestLessonEntry::roomPickList() {
    SchoolFixture s = school();
    s.session.mas_kab = QStringList{"31", "32", "33"};
    // Rooms 31 and 32, written as "31/32", are both taken in row 3; room 33 is used only in row 4,
    // so it stays free in row 3.
    s.lesson(3, 2, QStringLiteral("Химия"), QStringLiteral("31/32"));
    s.lesson(4, 1, QStringLiteral("Химия"), QStringLiteral("33"));
    const QStringList free = kranvel::roomPickList(s.session, 3);
    QCOMPARE(free, QStringList{"33"});
    QCOMPARE(kranvel::roomPickListHeight(int(free.size())), 24);

    s.session.mas_kab = QStringList{"112", "4", "31"};
    // The rooms are sorted as numbers, not as text, which would have put "112" first.
    QCOMPARE(kranvel::roomPickList(s.session, 5), (QStringList{"4", "31", "112"}));
}

void TestLessonEntry::roomPickListHeight_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    // From eleven items on, the height stays at 190 whatever the count.
    QTest::newRow("none") << 0 << 20;
    QTest::newRow("one") << 1 << 24;
    QTest::newRow("ten") << 10 << 195;
    QTest::newRow("eleven") << 11 << 190;
    QTest::newRow("many") << 40 << 190;
}

void TestLessonEntry::roomPickListHeight() {
    QFETCH(int, items);
    QFETCH(int, height);
    QCOMPARE(kranvel::roomPickListHeight(items), height);
}

void TestLessonEntry::pickedSubjectAndRoom() {
    SchoolFixture s = school();
    templateMode(s, 4);
    // A Музыка lesson of column 3 already on Monday makes the week count cover two days.
    s.session.Setka[1].SetkaMasUr[6][3] = QStringLiteral("Музыка");
    s.lesson(2, 1, QStringLiteral("Музыка"));
    s.cell(2, 3).teacher = QStringLiteral("Андреев"); // the old teacher of a replaced lesson

    // The pick replaces the old teacher Андреев with Борисов, who then clashes with his Музыка at
    // (2, 1).
    EntryOutcome outcome = ListBox4DblClick(s.session, s.prompts, 2, 3, QStringLiteral("Музыка"));
    QCOMPARE(s.cell(2, 3).teacher, QStringLiteral("Борисов"));
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Борисов"));
    QCOMPARE(s.cell(2, 1).background, colorr[2]);
    QCOMPARE(s.session.Setka[4].SetkaMasUr[2][3], QStringLiteral("Музыка"));
    QCOMPARE(outcome.weekCount->perDay[1], 1);
    QCOMPARE(outcome.weekCount->perDay[4], 1);
    QCOMPARE(outcome.weekCount->total, 2);

    // Room 12 is set at (2, 1) first, so picking 12 for (2, 3) makes a room clash and (2, 1) turns
    // red.
    s.cell(2, 1).room = QStringLiteral("12");
    ListBox1DblClick(s.session, 2, 3, QStringLiteral("12"));
    QCOMPARE(s.cell(2, 3).room, QStringLiteral("12"));
    QCOMPARE(s.cell(2, 1).roomColor, colors::Red);
    QCOMPARE(s.session.Setka[4].SetkaMasKab[2][3], QStringLiteral("12"));
}

void TestLessonEntry::lockPictureClick() {
    SchoolFixture s = school();
    s.lesson(2, 1, QStringLiteral("Музыка"));
    s.cell(2, 1).teacher = QStringLiteral("Борисов");
    s.session.grid.lock(2, 1);
    // Clicking the picture of a locked cell sends the focus to its room cell. In timetable mode
    // there is no week count; in template mode there is one.
    EntryOutcome outcome = RaspImgClick(s.session, 2, 1);
    QCOMPARE(outcome.focus, FocusTarget::RoomCell);
    QCOMPARE(outcome.cell, (CellPos{2, 1}));
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Борисов"));
    QVERIFY(!outcome.weekCount);

    templateMode(s, 1);
    QVERIFY(RaspImgClick(s.session, 2, 1).weekCount);
}

QTEST_GUILESS_MAIN(TestLessonEntry)
#include "tst_lessonentry.moc"
