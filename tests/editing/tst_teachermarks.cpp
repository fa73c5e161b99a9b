/*
 * Checks PoiskUchit, which fills in the teacher names of lesson cells and colours the cells of
 * teachers who clash, together with the teacher-text split and the option handlers that call it.
 * With a last argument of 1 it looks each lesson's subject up in the subject index and the class's
 * load to name its teachers; with 0 it names no one and only marks. When marking, a teacher's
 * colour is colorr at that teacher's load row and clashing lessons get white text. Every other
 * cell goes back to a White background and Black text.
 */
#include "SchoolFixture.h"

#include "editing/DisplayOptions.h"
#include "editing/TeacherMarks.h"
#include "model/TeacherText.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestTeacherMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitViewsFollowTheSplittingRule_data();
    void splitViewsFollowTheSplittingRule();
    void loadCellLines_data();
    void loadCellLines();
    void resolvesTeachersFromTheIndexAndTheClassLoad();
    void namesInsideOthersStayWhole_data();
    void namesInsideOthersStayWhole();
    void clashMarks_data();
    void clashMarks();
    void clashMarksInAnyRow_data();
    void clashMarksInAnyRow();
    void noColourModeLeavesEveryCellUnmarked();
    void selectedTeacher();
    void optionHandlers();
};

void TestTeacherMarks::splitViewsFollowTheSplittingRule_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one") << QStringLiteral("Иванов И.И.");
    QTest::newRow("two") << QStringLiteral("Иванов, Петров");
    QTest::newRow("comma without space") << QStringLiteral("Иванов,Петров");
    QTest::newRow("three") << QStringLiteral("А, Б, В");
    QTest::newRow("trailing comma") << QStringLiteral("Иванов,");
}

// The view-based split must return the same first and second names as the string split for every
// row, including the empty text, a comma with no space, a third name and a trailing comma.
void TestTeacherMarks::splitViewsFollowTheSplittingRule() {
    QFETCH(QString, text);
    const TeacherNames names = splitTeacherText(text);
    const TeacherNameViews views = splitTeacherView(text);
    QCOMPARE(views.uch1.toString(), names.uch1);
    QCOMPARE(views.uch2.toString(), names.uch2);
}

// A load cell lists subjects one per line, each ended by '\r'; only a whole ended line equal to
// the subject, case included, lets the teacher be found.
void TestTeacherMarks::loadCellLines_data() {
    QTest::addColumn<QString>("loadCell");
    QTest::addColumn<bool>("found");
    QTest::newRow("only line") << QStringLiteral("Физика\r") << true;
    QTest::newRow("second line") << QStringLiteral("Химия\rФизика\r") << true;
    QTest::newRow("after an empty line") << QStringLiteral("\rФизика\r") << true;
    QTest::newRow("longer line") << QStringLiteral("Физика 2\r") << false;
    QTest::newRow("line ending with it") << QStringLiteral("Астрофизика\rЯдернаяФизика\r") << false;
    QTest::newRow("unterminated line") << QStringLiteral("Химия\rФизика") << false;
    QTest::newRow("other case") << QStringLiteral("физика\r") << false;
}

void TestTeacherMarks::loadCellLines() {
    QFETCH(QString, loadCell);
    QFETCH(bool, found);
    SchoolFixture school(6, {QStringLiteral("5а")});
    school.teacher(QStringLiteral("Иванов"), 3, {{1, {QStringLiteral("Физика")}}});
    school.session.mas_Nagruzka[0][3] = loadCell;
    school.lesson(2, 1, QStringLiteral("Физика"));
    // Only the lesson of cell (2, 1) is looked up, and Иванов is named only when the load cell
    // holds the subject as a whole line.
    PoiskUchit(school.session, QString(), 1);
    QCOMPARE(school.cell(2, 1).teacher, found ? QStringLiteral("Иванов") : QString());
}

void TestTeacherMarks::resolvesTeachersFromTheIndexAndTheClassLoad() {
    SchoolFixture school(6, {QStringLiteral("5а"), QStringLiteral("5б")});
    school.teacher(QStringLiteral("Петров"), 2,
                   {{1, {QStringLiteral("Английский")}}, {2, {QStringLiteral("Физика")}}});
    // Анисимова is entered after Петров and comes second in the joined names below.
    school.teacher(QStringLiteral("Анисимова"), 5, {{1, {QStringLiteral("Английский")}}});
    // A second row of an existing name is never looked at.
    school.teacher(QStringLiteral("Петров"), 7, {{1, {QStringLiteral("Физика")}}});
    school.lesson(1, 1, QStringLiteral("Английский"));
    school.lesson(2, 1, QStringLiteral("Физика"));
    school.lesson(2, 2, QStringLiteral("Физика"));
    school.lesson(3, 2, QStringLiteral("Английский"));
    school.lesson(4, 1, QStringLiteral("Рисование"));
    school.lesson(5, 1, QStringLiteral("Английский"));
    school.cell(5, 1).teacher = QStringLiteral("Сидоров");

    PoiskUchit(school.session, QString(), 0);
    QVERIFY(school.cell(1, 1).teacher.isEmpty());

    // With 0 nothing was filled in; now English in 5а takes both of its teachers joined by ", ".
    // Physics in 5а stays empty because only Петров's first row is read, and it lists Physics for
    // 5б only. English in 5б and Рисование find no teacher, and the cell that already names
    // Сидоров keeps him.
    PoiskUchit(school.session, QString(), 1);
    QCOMPARE(school.cell(1, 1).teacher, QStringLiteral("Петров, Анисимова"));
    QVERIFY(school.cell(2, 1).teacher.isEmpty());
    QCOMPARE(school.cell(2, 2).teacher, QStringLiteral("Петров"));
    QVERIFY(school.cell(3, 2).teacher.isEmpty());
    QVERIFY(school.cell(4, 1).teacher.isEmpty());
    QCOMPARE(school.cell(5, 1).teacher, QStringLiteral("Сидоров"));
}

void TestTeacherMarks::namesInsideOthersStayWhole_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // entered after the first, inside its name or not
    QTest::newRow("initials") << QStringLiteral("Иванова А.А.") << QStringLiteral("Иванов А.А.");
    QTest::newRow("surname inside") << QStringLiteral("Иванова") << QStringLiteral("Иванов");
    QTest::newRow("name ending another")
        << QStringLiteral("Петрова-Иванова") << QStringLiteral("Иванова");
}

// Two teachers of one subject, the first in 5а, the second in 5б: both are in the subject
// index, and the lesson in 5б names the second.
void TestTeacherMarks::namesInsideOthersStayWhole() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    SchoolFixture school(6, {"5а", "5б"});
    school.teacher(first, 1, {{1, {QStringLiteral("Физика")}}});
    school.teacher(second, 2, {{2, {QStringLiteral("Физика")}}});
    QCOMPARE(school.session.RaspUrPredm.predmet, QStringList{"Физика"});
    QCOMPARE(school.session.RaspUrPredm.uchitel, QStringList{first + ',' + second + ','});

    school.lesson(1, 1, QStringLiteral("Физика"));
    school.lesson(2, 2, QStringLiteral("Физика"));
    // Each class's lesson must name only the teacher whose load has the subject there, even where
    // one name is text inside the other or nearly so.
    PoiskUchit(school.session, QString(), 1);
    QCOMPARE(school.cell(1, 1).teacher, first);
    QCOMPARE(school.cell(2, 2).teacher, second);
}

void TestTeacherMarks::clashMarks_data() {
    QTest::addColumn<QStringList>("teachers");
    QTest::addColumn<QList<int>>("colours"); // colour numbers of the cells, 0 = unmarked
    QTest::addColumn<QList<bool>>("whiteText");

    QTest::newRow("one teacher in two classes")
        << QStringList{"Андреев", "Борисов", "Андреев"} << QList<int>{1, 0, 1}
        << QList<bool>{true, false, true};
    // Only Борисов of the pair clashes, so both of his cells take colour 2 and 5в stays unmarked.
    QTest::newRow("second teacher's colour wins")
        << QStringList{"Андреев, Борисов", "Борисов", ""} << QList<int>{2, 2, 0}
        << QList<bool>{true, true, false};
    // Борисов's clash gives 5а and 5б colour 2. Андреев's clash, found from 5б, then gives 5б and
    // 5в colour 1, so 5б ends with 1.
    QTest::newRow("a later start cell marks again")
        << QStringList{"Борисов", "Андреев, Борисов", "Андреев"} << QList<int>{2, 1, 1}
        << QList<bool>{true, true, true};
    // When marking, Иванов counts as found inside Иванова, so both cells take Иванов's colour 3.
    QTest::newRow("part of another name") << QStringList{"Иванов", "Иванова", ""}
                                          << QList<int>{3, 3, 0} << QList<bool>{true, true, false};
    // Сидоров has no load row: the clash still turns his text white, but the background is
    // colorr[0].
    QTest::newRow("teacher not in the load")
        << QStringList{"Сидоров", "", "Сидоров"} << QList<int>{0, 0, 0}
        << QList<bool>{true, false, true};
    QTest::newRow("no clash") << QStringList{"Андреев", "Борисов", "Иванов"} << QList<int>{0, 0, 0}
                              << QList<bool>{false, false, false};
}

void TestTeacherMarks::clashMarks() {
    QFETCH(QStringList, teachers);
    QFETCH(QList<int>, colours);
    QFETCH(QList<bool>, whiteText);
    SchoolFixture school(6, {"5а", "5б", "5в"});
    // Each teacher's load row number is the colour index used when marking; the loads themselves
    // are empty.
    school.teacher(QStringLiteral("Андреев"), 1, {});
    school.teacher(QStringLiteral("Борисов"), 2, {});
    school.teacher(QStringLiteral("Иванов"), 3, {});
    school.teacher(QStringLiteral("Иванова"), 4, {});
    for (int j = 1; j <= 3; ++j) {
        school.lesson(2, j, QStringLiteral("Урок"));
        school.cell(2, j).teacher = teachers.at(j - 1);
        school.lesson(3, j, QStringLiteral("Урок"));
        school.cell(3, j).teacher = QStringLiteral("Андреев");
        // The colour-5 start shows which cells of row 3 the marking overwrites.
        school.cell(3, j).background = colorr[5];
    }
    school.cell(3, 1).lesson.clear();
    school.cell(3, 3).lesson.clear();

    PoiskUchit(school.session, QString(), 0);
    for (int j = 1; j <= 3; ++j) {
        QCOMPARE(school.cell(2, j).background, colorr[colours.at(j - 1)]);
        QCOMPARE(school.cell(2, j).lessonColor,
                 whiteText.at(j - 1) ? colors::White : colors::Black);
    }
    // Cells of lesson 3 teach no lesson except the middle one: that one starts the test and
    // finds the other two, but they never start one themselves.
    QCOMPARE(school.cell(3, 1).background, colorr[1]);
    QCOMPARE(school.cell(3, 2).background, colorr[1]);
}

void TestTeacherMarks::clashMarksInAnyRow_data() {
    QTest::addColumn<int>("lessons"); // max_ur
    QTest::addColumn<int>("row");
    QTest::newRow("first row") << 6 << 1;
    QTest::newRow("a middle row") << 6 << 3;
    QTest::newRow("last row") << 6 << 6;
    // A sixteen-row grid checks that its last row is reached too.
    QTest::newRow("last of sixteen") << 16 << 16;
}

// Андреев teaches 5а and 5в in one lesson row: both lessons take his colour, whichever row.
void TestTeacherMarks::clashMarksInAnyRow() {
    QFETCH(int, lessons);
    QFETCH(int, row);
    SchoolFixture school(lessons, {"5а", "5б", "5в"});
    school.teacher(QStringLiteral("Андреев"), 1, {});
    school.teacher(QStringLiteral("Борисов"), 2, {});
    const QStringList teachers{"Андреев", "Борисов", "Андреев"};
    for (int j = 1; j <= 3; ++j) {
        school.lesson(row, j, QStringLiteral("Урок"));
        school.cell(row, j).teacher = teachers.at(j - 1);
    }
    PoiskUchit(school.session, QString(), 0);
    for (int i = 1; i <= lessons; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Only the two Андреев cells of the chosen row are marked; Борисов in the middle is
            // not.
            const bool marked = i == row && j != 2;
            QCOMPARE(school.cell(i, j).background, marked ? colorr[1] : colors::White);
            QCOMPARE(school.cell(i, j).lessonColor, marked ? colors::White : colors::Black);
        }
    }
}

void TestTeacherMarks::noColourModeLeavesEveryCellUnmarked() {
    SchoolFixture school(6, {"5а", "5б"});
    school.teacher(QStringLiteral("Андреев"), 1,
                   {{1, {QStringLiteral("Химия")}}, {2, {QStringLiteral("Химия")}}});
    school.lesson(2, 1, QStringLiteral("Химия"));
    school.lesson(2, 2, QStringLiteral("Химия"));
    // A first pass with 1 names Андреев for both Химия lessons and marks them; the pass under
    // DisplayMode::None must then take the marks off but leave the names.
    PoiskUchit(school.session, QString(), 1);
    QCOMPARE(school.cell(2, 1).background, colorr[1]);

    school.session.displayMode = DisplayMode::None;
    PoiskUchit(school.session, QString(), 0);
    for (int j = 1; j <= 2; ++j) {
        QCOMPARE(school.cell(2, j).background, colors::White);
        QCOMPARE(school.cell(2, j).lessonColor, colors::Black);
        QCOMPARE(school.cell(2, j).teacher, QStringLiteral("Андреев"));
    }
}

void TestTeacherMarks::selectedTeacher() {
    SchoolFixture school(6, {"5а", "5б", "5в"});
    school.teacher(QStringLiteral("Андреев"), 1, {});
    school.teacher(QStringLiteral("Борисов"), 2, {});
    school.session.displayMode = DisplayMode::SelectedTeacher;
    school.lesson(1, 1, QStringLiteral("Химия"));
    school.cell(1, 1).teacher = QStringLiteral("Андреев");
    school.lesson(3, 2, QStringLiteral("Английский"));
    school.cell(3, 2).teacher = QStringLiteral("Андреев, Борисов");
    school.lesson(4, 3, QStringLiteral("Физика"));
    school.cell(4, 3).teacher = QStringLiteral("Борисов");

    // With a name given in SelectedTeacher mode, the cells naming Андреев are coloured. The pair
    // cell takes colour 2, Борисов's, and white text, while Борисов's lone cell stays White.
    PoiskUchit(school.session, QStringLiteral("Андреев"), 0);
    QCOMPARE(school.cell(1, 1).background, colorr[1]);
    QCOMPARE(school.cell(3, 2).background, colorr[2]);
    QCOMPARE(school.cell(3, 2).lessonColor, colors::White);
    QCOMPARE(school.cell(4, 3).background, colors::White);

    // The teacher of the focused lesson cell: a pair marks the lessons of both.
    PoiskUchit(school.session, QString(), 0, CellPos{3, 2});
    QCOMPARE(school.cell(1, 1).background, colorr[1]);
    QCOMPARE(school.cell(4, 3).background, colorr[2]);

    // The focus in a room cell or elsewhere: nothing is marked.
    PoiskUchit(school.session, QString(), 0);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(school.cell(i, j).background, colors::White);
    }
}

void TestTeacherMarks::optionHandlers() {
    SchoolFixture school(6, {"5а", "5б"});
    school.teacher(QStringLiteral("Андреев"), 1, {});
    for (int j = 1; j <= 2; ++j) {
        school.lesson(2, j, QStringLiteral("Химия"));
        school.cell(2, j).teacher = QStringLiteral("Андреев");
    }

    // RBut2Click on row 2, class 2 marks the clash and returns the focus to that lesson cell, with
    // the teacher's name for the label.
    EntryOutcome outcome = RBut2Click(school.session, 2, 2);
    QCOMPARE(school.cell(2, 1).background, colorr[1]);
    QCOMPARE(outcome.focus, FocusTarget::LessonCell);
    QCOMPARE(outcome.cell, (CellPos{2, 2}));
    QCOMPARE(outcome.teacherLabel, QStringLiteral("Андреев"));

    // With cell (1, 1) locked, the change handler of option 2 keeps the focus where it is.
    school.session.grid.lock(1, 1);
    outcome = sRadioButton2Change(school.session);
    QCOMPARE(outcome.focus, FocusTarget::Stay);

    // While F8/F9 tick the option themselves the change handler does nothing.
    school.session.displayMode = DisplayMode::SelectedTeacher;
    school.session.radio_but_click = 1;
    outcome = sRadioButton4Change(school.session);
    QCOMPARE(school.cell(2, 1).background, colorr[1]);
    QCOMPARE(outcome.focus, FocusTarget::Stay);
    school.session.radio_but_click = 0;

    // A handler of another option than the ticked one does nothing.
    outcome = RBut2Click(school.session, 2, 1);
    QCOMPARE(school.cell(2, 1).background, colorr[1]);
    QCOMPARE(outcome.focus, FocusTarget::Stay);

    // RBut4Click acts because SelectedTeacher is the mode: it marks Андреев's lessons from cell
    // (2, 1) and keeps the focus there.
    outcome = RBut4Click(school.session, 2, 1);
    QCOMPARE(school.cell(2, 2).background, colorr[1]);
    QCOMPARE(outcome.cell, (CellPos{2, 1}));

    // With no display mode and the lock lifted, the option 3 handler clears the marks and the
    // teacher label and puts the focus on (1, 1).
    school.session.displayMode = DisplayMode::None;
    school.session.grid.unlock(1, 1);
    outcome = sRadioButton3Change(school.session);
    QCOMPARE(school.cell(2, 2).background, colors::White);
    QCOMPARE(outcome.cell, (CellPos{1, 1}));
    QCOMPARE(outcome.teacherLabel, QString());
}

QTEST_GUILESS_MAIN(TestTeacherMarks)
#include "tst_teachermarks.moc"
