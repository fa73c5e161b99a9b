/*
 * Checks TeacherWeek, which opens the template week of a lesson's teacher from a grid cell. In
 * move mode it also lets a free slot of that week take the lesson. RaspisanieUcitelya opens it
 * with reg 0 for viewing or 1 for moving, and RaspUchSetki then builds one teacher's seven-day
 * grid. In move mode shown() sets the chosen slot to weekday 1, lesson 1, and StringGrid3CellClick
 * picks a slot by lesson row counted from 0 and weekday column. Rectangle44Click carries out or
 * refuses the move. The School fixture fills the weekday templates and shows Monday in the grid.
 */
#include "SchoolFixture.h"

#include "editing/TeacherMarks.h"
#include "editing/TeacherWeek.h"
#include "timetable/WeeklyTemplate.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestTeacherWeek : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingWithoutTeacher_data();
    void openingWithoutTeacher();
    void twoTeachersOnOneLesson();
    void weekOfOneTeacher();
    void busySlotsCrossedOut();
    void choosingASlot();
    void moveRefusedOnATakenSlot_data();
    void moveRefusedOnATakenSlot();
    void movedLessonOnItsNewWeekday();
};

namespace {

const QString Math = QStringLiteral("Математика");
const QString English = QStringLiteral("Английский");
const QString Sidorov = QStringLiteral("Сидоров");
const QString Orlova = QStringLiteral("Орлова");

// Classes 5А (shown as 5а), 5б, 6б; Сидоров teaches Математика in 5а and 6б, Сидоров and Орлова
// both teach Английский in 5б. The template: Tuesday lesson 3 has Математика in 5а and 6б; Monday
// (shown in the grid) has Математика in 5а lesson 2 (room 21) and Английский in 5б lesson 1;
// Thursday has a lesson of 5а in lesson 4.
struct School {
    School() {
        s.teacher(Sidorov, 1, {{1, {Math}}, {2, {English}}, {3, {Math}}});
        s.teacher(Orlova, 2, {{2, {English}}});
        // Week texts show 5а from mas_Klass, while the move title shows 5А.
        s.session.mas_Klass[0][1] = QStringLiteral("5а");
        s.session.mode = Mode::Template;
        s.session.vibr_den_set = 1;
        // Each weekday's template gets 7 rows and 4 columns so that lessons 1..6 and classes 1..3
        // are indexed from 1.
        for (int d = 1; d <= 7; ++d) {
            s.session.Setka[d].SetkaMasUr = TMasRecord2(7, QStringList(4));
            s.session.Setka[d].SetkaMasKab = TMasRecord2(7, QStringList(4));
        }
        s.session.Setka[1].SetkaMasUr[2][1] = Math;
        s.session.Setka[1].SetkaMasKab[2][1] = QStringLiteral("21");
        s.session.Setka[1].SetkaMasUr[1][2] = English;
        s.session.Setka[2].SetkaMasUr[3][1] = Math;
        s.session.Setka[2].SetkaMasUr[3][3] = Math;
        s.session.Setka[4].SetkaMasUr[4][1] = QStringLiteral("Химия");
        // SetkaZapol fills the grid from Monday's template, and PoiskUchit with 1 then names the
        // teachers of those lessons before any week is opened.
        SetkaZapol(s.session, 1, 1);
        PoiskUchit(s.session, QString(), 1);
    }

    SchoolFixture s{6, {"5А", "5б", "6б"}};
};

} // namespace

void TestTeacherWeek::openingWithoutTeacher_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty cell") << QString() << QStringLiteral("Шутите?\r\nПредмет не указан.");
    QTest::newRow("subject not in the class's load")
        << QStringLiteral("Пение")
        << QStringLiteral("По данному предмету в данном классе\r\nне указан учитель в нагрузке");
}

void TestTeacherWeek::openingWithoutTeacher() {
    QFETCH(QString, lesson);
    QFETCH(QString, message);
    School school;
    // Row 5 of 5а gets the tested lesson and its teacher is looked up again; with no teacher
    // found, the opening returns only a message.
    school.s.lesson(5, 1, lesson);
    PoiskUchit(school.s.session, QString(), 1);
    TeacherWeek week(school.s.session);
    const TeacherWeek::Opening opening = week.RaspisanieUcitelya(5, 1, 0);
    QCOMPARE(opening.message, message);
    QVERIFY(opening.teacher.isEmpty());
    QVERIFY(opening.choice.isEmpty());
}

void TestTeacherWeek::twoTeachersOnOneLesson() {
    School school;
    TeacherWeek week(school.s.session);
    // 5б's English names two teachers, so the opening offers both as a choice, Сидоров first.
    const TeacherWeek::Opening opening = week.RaspisanieUcitelya(1, 2, 1);
    QCOMPARE(opening.choice, (QStringList{Sidorov, Orlova}));
    QCOMPARE(week.reg(), 1);
    // In move mode every slot of Monday, the weekday shown, is crossed out in any teacher's week.
    QCOMPARE(week.RaspUchSetki(Orlova).text(1, 1), QStringLiteral("✕"));
    // Both teachers' weeks list the shared lesson.
    week.RaspisanieUcitelya(1, 2, 0);
    QCOMPARE(week.reg(), 0);
    QCOMPARE(week.RaspUchSetki(Orlova).text(1, 1), QStringLiteral("Английский ( 5б )"));
    QCOMPARE(week.RaspUchSetki(Sidorov).text(1, 1), QStringLiteral("Английский ( 5б )"));
}

void TestTeacherWeek::weekOfOneTeacher() {
    School school;
    // Opening from a locked lesson works as from the lesson itself.
    school.s.session.grid.lock(2, 1);
    TeacherWeek week(school.s.session);
    const TeacherWeek::Opening opening = week.RaspisanieUcitelya(2, 1, 0);
    QCOMPARE(opening.teacher, Sidorov);
    const TeacherWeekGrid &grid = week.RaspUchSetki(Sidorov);
    QCOMPARE(grid.title, QStringLiteral("Расписание уроков на неделю"));
    QCOMPARE(grid.rows, 6);
    // Slots are addressed as (weekday, lesson), and two lessons in one slot are joined by '\r'. A
    // week holding such a two-line slot has rows 42 high, while the empty week below has 21.
    QCOMPARE(grid.text(2, 3), QStringLiteral("Математика ( 5а )\rМатематика ( 6б )"));
    QCOMPARE(grid.text(1, 2), QStringLiteral("Математика ( 5а )"));
    QCOMPARE(grid.text(1, 1), QStringLiteral("Английский ( 5б )"));
    // Thursday lesson 4 holds 5а's Химия, which no loaded teacher teaches, so Сидоров's week shows
    // nothing there.
    QCOMPARE(grid.text(4, 4), QString());
    QCOMPARE(grid.rowHeight, 42);
    // A teacher not in the load has an empty week with rows 21 high.
    const TeacherWeekGrid &nobody = week.RaspUchSetki(QStringLiteral("Никто"));
    for (int d = 1; d <= 7; ++d) {
        for (int q = 1; q <= 6; ++q)
            QVERIFY(nobody.text(d, q).isEmpty());
    }
    QCOMPARE(nobody.rowHeight, 21);
}

void TestTeacherWeek::busySlotsCrossedOut() {
    School school;
    TeacherWeek week(school.s.session);
    // Opening in move mode from Monday's Математика of 5а turns the title into a question naming
    // the subject in capitals and the class.
    week.RaspisanieUcitelya(2, 1, 1);
    const TeacherWeekGrid &grid = week.RaspUchSetki(Sidorov);
    QCOMPARE(grid.title, QStringLiteral("На какой день перенести МАТЕМАТИКА для 5А класса ?"));
    for (int d = 1; d <= 7; ++d) {
        for (int q = 1; q <= 6; ++q) {
            QString expected;
            if (d == 1)
                expected = QStringLiteral("✕"); // the weekday shown
            else if (d == 2 && q == 3)
                expected = QStringLiteral("Математика ( 5а )\rМатематика ( 6б )");
            else if (d == 4 && q == 4)
                expected = QStringLiteral("✕"); // 5а has a lesson, the teacher none
            QCOMPARE(grid.text(d, q), expected);
        }
    }
}

void TestTeacherWeek::choosingASlot() {
    School school;
    TeacherWeek week(school.s.session);
    // A fixed seed makes the invitation texts repeatable.
    QRandomGenerator random(3);
    week.RaspisanieUcitelya(2, 1, 0);
    week.RaspUchSetki(Sidorov);
    // The week view alone offers no slots.
    QVERIFY(!week.StringGrid3CellClick(0, 3, random));

    week.RaspisanieUcitelya(2, 1, 1);
    week.RaspUchSetki(Sidorov);
    week.shown();
    // shown() starts the chosen slot at weekday 1, lesson 1.
    QCOMPARE(week.vibr_den_nov(), 1);
    QCOMPARE(week.vibr_ur_y_nov(), 1);
    // Monday lesson 3 and Tuesday lesson 3, both taken, answer Нельзя.
    QCOMPARE(*week.StringGrid3CellClick(2, 1, random), QStringLiteral("Нельзя"));
    QCOMPARE(*week.StringGrid3CellClick(2, 2, random), QStringLiteral("Нельзя"));
    QStringList seen;
    // A free slot, Friday lesson 5, answers with one of the invitations picked at random; forty
    // clicks with seed 3 see five different ones, and each click chooses that slot.
    for (int k = 0; k < 40; ++k) {
        const QString text = *week.StringGrid3CellClick(4, 5, random);
        QVERIFY2(TeacherWeek::invitations().contains(text), qPrintable(text));
        if (!seen.contains(text))
            seen << text;
    }
    QCOMPARE(seen.size(), 5);
    QCOMPARE(week.vibr_den_nov(), 5);
    QCOMPARE(week.vibr_ur_y_nov(), 5);
}

void TestTeacherWeek::moveRefusedOnATakenSlot_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("the weekday shown") << 0 << 1;
    QTest::newRow("the class is busy") << 3 << 4;
    QTest::newRow("the teacher is busy") << 2 << 2;
}

void TestTeacherWeek::moveRefusedOnATakenSlot() {
    QFETCH(int, row);
    QFETCH(int, column);
    School school;
    // A copy of the templates, to show that a refused move changes none of them.
    const TSetka setka = school.s.session.Setka;
    TeacherWeek week(school.s.session);
    QRandomGenerator random(1);
    week.RaspisanieUcitelya(2, 1, 1);
    week.RaspUchSetki(Sidorov);
    week.shown();
    week.StringGrid3CellClick(row, column, random);
    // Confirming with true refuses the taken slot with one message and leaves the template and the
    // grid as they were; with false it refuses with another message.
    QVERIFY(!week.Rectangle44Click(true, school.s.prompts));
    QCOMPARE(school.s.prompts.lastMessage(), QStringLiteral("Вы же видите, что тут занято"));
    QCOMPARE(school.s.session.Setka[2].SetkaMasUr, setka[2].SetkaMasUr);
    QCOMPARE(school.s.session.grid.cell(2, 1).lesson, Math);
    QVERIFY(!week.Rectangle44Click(false, school.s.prompts));
    QCOMPARE(school.s.prompts.lastMessage(), QStringLiteral("Выберите свободный урок"));
}

void TestTeacherWeek::movedLessonOnItsNewWeekday() {
    School school;
    Session &session = school.s.session;
    // The source is locked first so that the move is seen to lift the lock as well.
    session.grid.lock(2, 1);
    TeacherWeek week(session);
    QRandomGenerator random(1);
    week.RaspisanieUcitelya(2, 1, 1);
    week.RaspUchSetki(Sidorov);
    week.shown();
    week.StringGrid3CellClick(4, 4, random); // Thursday, lesson 5
    QVERIFY(week.Rectangle44Click(true, school.s.prompts));
    QVERIFY(school.s.prompts.messages.isEmpty());

    // The source is empty and unlocked, with no teacher left to clash.
    const GridCell &source = session.grid.cell(2, 1);
    QVERIFY(source.lesson.isEmpty());
    QVERIFY(source.room.isEmpty());
    QVERIFY(source.teacher.isEmpty());
    QVERIFY(!source.locked());
    QVERIFY(session.Setka[1].SetkaMasUr[2][1].isEmpty());
    QVERIFY(session.Setka[1].SetkaMasKab[2][1].isEmpty());

    // Thursday shows it at lesson 5 with its room.
    rctSetClick(session, 4);
    QCOMPARE(session.grid.cell(5, 1).lesson, Math);
    QCOMPARE(session.grid.cell(5, 1).room, QStringLiteral("21"));
    QCOMPARE(session.grid.cell(4, 1).lesson, QStringLiteral("Химия"));
    // Monday keeps the emptied cell.
    rctSetClick(session, 1);
    QVERIFY(session.grid.cell(2, 1).lesson.isEmpty());
}

QTEST_GUILESS_MAIN(TestTeacherWeek)
#include "tst_teacherweek.moc"
