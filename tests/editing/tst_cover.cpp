/*
 * Tests how the lessons of absent teachers are covered. CoverDay builds a three-class day by hand,
 * and coverOf lists who may take one lesson and how that teacher's idle count would change.
 * coverAll, putCover and dropLesson then change the grid. DemoWeek writes the demo workspace into
 * a temporary folder and loads its school as at start-up, so two tests can check cover choices
 * against the Okna idle total and the teacher clash marks on real timetable days. Each test sets
 * absentTeachers before asking for covers, after PoiskUchit has put the teachers into the cells.
 */
#include "SchoolFixture.h"
#include "db/Database.h"
#include "db/SchoolLoader.h"
#include "db/SettingsStore.h"
#include "editing/AbsentLessons.h"
#include "editing/CoverPlan.h"
#include "editing/IdlePeriods.h"
#include "editing/TeacherMarks.h"
#include "model/GridCells.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// The teacher away in every CoverDay test, matched by the whole name as
// absentLessonsAreFoundByWholeName checks.
const QString Absent = QStringLiteral("Иванова И.И.");
// The physics teacher's full name, used to make a second teacher absent and to look lessons up by
// whole name.
const QString Physics = QStringLiteral("Петров П.П.");

// Three classes; Иванова's mathematics in 5а at lessons 1, 3 and 5; lesson 3 is to cover.
// 5а also learns physics (Петров), chemistry (Сидорова) and English in two groups (Орлов
// and Белова); Белова teaches German in 5в, Жуков history in 5б only.
class CoverDay : public SchoolFixture {
public:
    // Each teacher() call rebuilds the subject index and lock list, so the lock items exist before
    // a test ticks them; the three mathematics lessons get room 12 but no teacher until lessons()
    // runs PoiskUchit.
    CoverDay()
        : SchoolFixture(6, {QStringLiteral("5а"), QStringLiteral("5б"), QStringLiteral("5в")}) {
        teacher(Absent, 1, {{1, {QStringLiteral("Математика")}}});
        teacher(Physics, 2, {{1, {QStringLiteral("Физика")}}, {2, {QStringLiteral("Физика")}}});
        teacher(QStringLiteral("Сидорова С.С."), 3,
                {{1, {QStringLiteral("Химия")}}, {3, {QStringLiteral("Химия")}}});
        teacher(QStringLiteral("Орлов О.О."), 4, {{1, {QStringLiteral("Английский")}}});
        teacher(QStringLiteral("Белова Б.Б."), 5,
                {{1, {QStringLiteral("Английский")}}, {3, {QStringLiteral("Немецкий")}}});
        teacher(QStringLiteral("Жуков Ж.Ж."), 6, {{2, {QStringLiteral("История")}}});
        for (const int i : {1, 3, 5})
            lesson(i, 1, QStringLiteral("Математика"), QStringLiteral("12"));
    }

    // Lessons written "row class subject", then the teachers resolved.
    void lessons(const QStringList &texts) {
        for (const QString &text : texts) {
            // Split on single spaces, so subject and class names in these texts must be one word
            // each.
            const QStringList parts = text.split(QLatin1Char(' '));
            // An unknown class name makes classIndex return -1, and so gives column 0.
            const int column = classIndex(parts.at(1)) + 1;
            lesson(parts.at(0).toInt(), column, parts.at(2));
        }
        // Runs even for an empty list, since the mathematics lessons placed by the constructor
        // still need their teacher filled in before coverOf can tell who is absent.
        PoiskUchit(session, QString(), 1);
    }

private:
    int classIndex(const QString &name) const {
        for (int k = 0; k < session.mas_Klass.size(); ++k) {
            if (session.mas_Klass.at(k).at(1) == name)
                return k;
        }
        return -1;
    }
};

// Candidates as "subject idleChange".
QStringList shown(const LessonCover &cover) {
    // Keeps the order coverOf returns, so comparing these texts tests the ranking as well as the
    // set.
    QStringList texts;
    for (const CoverCandidate &candidate : cover.candidates)
        texts << candidate.lesson + QLatin1Char(' ') + QString::number(candidate.idleChange);
    return texts;
}

// The cells of the grid whose teacher clashes with another class in its row.
int clashCount(Session session) {
    // The session is taken by value, so marking the clashes works on the parameter and not on the
    // caller's Session.
    return int(markTeacherClashes(session).size());
}

// The demo school's week from Monday, its school loaded as at start-up.
const QDate Monday(2025, 9, 1);

// On any failure error is set and db may stay null, so each test checks error before dereferencing
// db.
struct DemoWeek {
    QTemporaryDir dir;
    QString error;
    Session session;
    std::unique_ptr<Database> db;
    ScriptedPrompts prompts;

    DemoWeek() {
        if (!writeDemoWorkspace(DemoSchool(), dir.path(), Monday, &error))
            return;
        session.adr = dir.path();
        db = std::make_unique<Database>(dir.filePath("dataDemo.bcs"));
        SettingsStore(session, *db).LoadSetDB();
        // Teachers and classes, then the teaching load, must both load before KlassCreate runs.
        if (!readTeachersAndClasses(session, *db) || !LoadNagruzkaBD(session, *db)) {
            error = QStringLiteral("the demo school did not load");
            return;
        }
        KlassCreate(session);
    }
};

} // namespace

class TestCover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void candidates_data();
    void candidates();
    void sharedLessonNamesBothTeachers();
    void freeTeachersWhoTeachTheClassNothing();
    void lockedLessonHasNoCandidates();
    void idleChangeIsTheChangeOfTheDay();
    void replaceAllNeverMakesAClash();
    void replaceAllReportsWhatStaysUncovered();
    void dropLessonLeavesTheRowFree();
    void absentLessonsAreFoundByWholeName();
};

// Each row gives the lessons to add, the absent teachers, a subject to tick in the lock list and
// the expected candidates for mathematics at lesson 3 in 5а, sorted by idle change and then by
// fewest lessons that day.
void TestCover::candidates_data() {
    QTest::addColumn<QStringList>("lessons");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QStringList>("expected");

    const QStringList absent{Absent};
    const QString none;
    QTest::newRow("everybody free")
        << QStringList() << absent << none << QStringList{"Английский 0", "Физика 0", "Химия 0"};
    // Physics teaches 5б at lesson 3, so it drops out.
    QTest::newRow("busy in that row")
        << QStringList{"3 5б Физика"} << absent << none << QStringList{"Английский 0", "Химия 0"};
    // Physics at 2 and 4: taking lesson 3 closes the gap at 3, so its idle change is -1 and it
    // leads.
    QTest::newRow("fills a gap") << QStringList{"2 5б Физика", "4 5б Физика"} << absent << none
                                 << QStringList{"Физика -1", "Английский 0", "Химия 0"};
    // Physics at 1: taking lesson 3 opens a gap at 2, an idle change of +1, so it comes last.
    QTest::newRow("adds a gap") << QStringList{"1 5б Физика"} << absent << none
                                << QStringList{"Английский 0", "Химия 0", "Физика 1"};
    // Physics at 2 and then 3 leaves no gap, idle change 0, but its one lesson that day puts it
    // behind the two with none.
    QTest::newRow("at the edge of the day, more lessons last")
        << QStringList{"2 5б Физика"} << absent << none
        << QStringList{"Английский 0", "Химия 0", "Физика 0"};
    // German at 3 in 5в keeps one of the two English teachers busy, which removes the English
    // candidate as a whole.
    QTest::newRow("shared lesson with one teacher busy")
        << QStringList{"3 5в Немецкий"} << absent << none << QStringList{"Физика 0", "Химия 0"};
    // The same gap-filling physics day as above, but with the physics teacher absent too.
    QTest::newRow("absent teacher never offered")
        << QStringList{"2 5б Физика", "4 5б Физика"} << QStringList{Absent, Physics} << none
        << QStringList{"Английский 0", "Химия 0"};
    // A ticked lock item keeps chemistry out even though its teacher is free.
    QTest::newRow("subject locked automatically")
        << QStringList() << absent << QStringLiteral("Химия")
        << QStringList{"Английский 0", "Физика 0"};
    // Physics (lessons 2 and 4) and chemistry (2, 4 and 6) both fill a gap; physics has two
    // lessons that day to chemistry's three, so it comes first.
    QTest::newRow("order: idle change, then fewest lessons")
        << QStringList{"2 5б Физика", "4 5б Физика", "2 5в Химия", "4 5в Химия", "6 5в Химия"}
        << absent << none << QStringList{"Физика -1", "Химия -1", "Английский 0"};
}

void TestCover::candidates() {
    QFETCH(QStringList, lessons);
    QFETCH(QStringList, absent);
    QFETCH(QString, ticked);
    QFETCH(QStringList, expected);
    CoverDay day;
    day.lessons(lessons);
    if (!ticked.isEmpty())
        day.tick(ticked);
    day.session.absentTeachers = absent;
    // Row 3, column 1 is the middle mathematics lesson in 5а.
    const LessonCover cover = coverOf(day.session, {Absent}, 3, 1);
    QCOMPARE(cover.lesson, QStringLiteral("Математика"));
    QCOMPARE(cover.teacher, Absent);
    QCOMPARE(shown(cover), expected);
}

void TestCover::sharedLessonNamesBothTeachers() {
    CoverDay day;
    // German at 1 and 2 in 5в gives one English teacher two lessons that day; the other has none.
    day.lessons({"1 5в Немецкий", "2 5в Немецкий"});
    day.session.absentTeachers = {Absent};
    const LessonCover cover = coverOf(day.session, {Absent}, 3, 1);
    const auto english =
        std::find_if(cover.candidates.cbegin(), cover.candidates.cend(),
                     [](const CoverCandidate &c) { return c.lesson == "Английский"; });
    QVERIFY(english != cover.candidates.cend());
    // The teachers keep the order of the load, and teacherLessons pairs with them one by one.
    QCOMPARE(english->teachers, (QStringList{"Орлов О.О.", "Белова Б.Б."}));
    QCOMPARE(english->teacherText, QStringLiteral("Орлов О.О., Белова Б.Б."));
    QCOMPARE(english->teacherLessons, (QList<int>{0, 2}));
    QCOMPARE(english->lessonsThatDay(), 2);
    QCOMPARE(english->idleChange, 0); // Белова's lessons 1, 2 and 3 stay without a gap
}

// The history teacher teaches 5а nothing, so appears among free teachers rather than candidates;
// history at 2 and 4 makes lesson 3 fill a gap, hence -1.
void TestCover::freeTeachersWhoTeachTheClassNothing() {
    CoverDay day;
    day.lessons({"2 5б История", "4 5б История"});
    day.session.absentTeachers = {Absent};
    LessonCover cover = coverOf(day.session, {Absent}, 3, 1);
    QCOMPARE(cover.freeTeachers.size(), 1);
    QCOMPARE(cover.freeTeachers.first().name, QStringLiteral("Жуков Ж.Ж."));
    QCOMPARE(cover.freeTeachers.first().lessonsThatDay, 2);
    QCOMPARE(cover.freeTeachers.first().idleChange, -1);

    // Adds to the history lessons already placed, so the only free teacher is now busy at 3.
    day.lessons({"3 5б История"});
    cover = coverOf(day.session, {Absent}, 3, 1);
    QVERIFY(cover.freeTeachers.isEmpty());
}

void TestCover::lockedLessonHasNoCandidates() {
    CoverDay day;
    day.lessons({});
    // The locked cell keeps its lesson, so coverAll reports it uncovered and still covers lessons
    // 1 and 5.
    day.session.grid.lock(3, 1);
    day.session.absentTeachers = {Absent};
    const LessonCover cover = coverOf(day.session, {Absent}, 3, 1);
    QVERIFY(cover.locked);
    QVERIFY(cover.candidates.isEmpty());
    const CoverReport report = coverAll(day.session, day.prompts, {Absent});
    QCOMPARE(day.session.grid.cell(3, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(report.uncovered.size(), 1);
    QCOMPARE(report.uncovered.first().row, 3);
    QCOMPARE(report.covered.size(), 2);
}

// The demo week's day to repair: for lessons spread over the day, putting each candidate
// in changes the idle total of Okna by its idle change and makes no clash.
void TestCover::idleChangeIsTheChangeOfTheDay() {
    DemoWeek week;
    QVERIFY2(week.error.isEmpty(), qPrintable(week.error));
    Session &session = week.session;
    Database &db = *week.db;
    ScriptedPrompts &prompts = week.prompts;
    QVERIFY(RaspLoad(session, db, prompts,
                     timetableFile(Monday.addDays(DemoSchool::DayToRepair - 1)), 1));
    PoiskUchit(session, QString(), 1);
    const int idleBefore = Okna(session, 2);
    const int clashesBefore = clashCount(session);
    int tried = 0;
    // Tries odd rows and every seventh column from 1, skipping empty and locked cells.
    for (int i = 1; i <= session.grid.rowCount(); i += 2) {
        for (int j = 1; j <= session.grid.klassvis(); j += 7) {
            const GridCell &cell = session.grid.cell(i, j);
            if (cell.lesson.isEmpty() || cell.locked())
                continue;
            // An empty absent list asks for candidates for the cell as it stands.
            const LessonCover cover = coverOf(session, {}, i, j);
            for (const CoverCandidate &candidate : cover.candidates) {
                // Each candidate goes into its own Session object built from session, so every
                // candidate is measured from the same day and the same idleBefore.
                Session after = session;
                putCover(after, prompts, i, j, candidate.lesson);
                QCOMPARE(after.grid.cell(i, j).teacher, candidate.teacherText);
                // The change in the day's idle total from Okna must equal the candidate's
                // predicted idleChange.
                QCOMPARE(Okna(after, 2) - idleBefore, candidate.idleChange);
                QVERIFY(clashCount(after) <= clashesBefore);
                ++tried;
            }
        }
    }
    // Fails if the sampling found too few candidates to test anything.
    QVERIFY(tried > 20);
}

void TestCover::replaceAllNeverMakesAClash() {
    DemoWeek week;
    QVERIFY2(week.error.isEmpty(), qPrintable(week.error));
    Session &session = week.session;
    Database &db = *week.db;
    ScriptedPrompts &prompts = week.prompts;
    QVERIFY(RaspLoad(session, db, prompts, timetableFile(Monday), 1));
    PoiskUchit(session, QString(), 1);
    // Monday starts with no clash, so any clash after coverAll comes from the covers.
    QCOMPARE(clashCount(session), 0);
    // The three teachers with the most lessons that day are away.
    QHash<QString, int> lessons;
    // A shared cell names its teachers joined by ", ", and each of them is counted for that
    // lesson.
    forEachLessonCell(session.grid, [&](int, int, const GridCell &cell) {
        for (const QString &name : cell.teacher.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            ++lessons[name];
    });
    QStringList busiest = lessons.keys();
    // Ties are broken by name, since QHash keys come in no fixed order; this keeps the chosen
    // three the same on every run.
    std::sort(busiest.begin(), busiest.end(), [&](const QString &a, const QString &b) {
        return lessons.value(a) != lessons.value(b) ? lessons.value(a) > lessons.value(b) : a < b;
    });
    const QStringList away = busiest.mid(0, 3);
    session.absentTeachers = away;
    // Counts the absent teachers' lesson cells before covering; afterwards the cells left must
    // equal the uncovered count.
    const int before = int(lessonsOfTeachers(session.grid, away).size());
    const CoverReport report = coverAll(session, prompts, away);
    QCOMPARE(report.covered.size() + report.uncovered.size(), before);
    // With 17 lessons, 17 / 2 is 8, so at least 9 must be covered.
    QVERIFY(report.covered.size() > before / 2);
    QCOMPARE(clashCount(session), 0);
    QCOMPARE(int(lessonsOfTeachers(session.grid, away).size()), int(report.uncovered.size()));
    for (const CoverChoice &choice : report.covered) {
        const GridCell &cell = session.grid.cell(choice.row, choice.column);
        QCOMPARE(cell.lesson, choice.cover.lesson);
        QVERIFY(absentTeacherOf(cell, away).isEmpty());
    }
    // coverAll must decide every lesson without asking the user.
    QVERIFY(prompts.questions.isEmpty());
}

void TestCover::replaceAllReportsWhatStaysUncovered() {
    CoverDay day;
    // Everyone who could take lesson 3 teaches elsewhere then.
    day.lessons({"3 5б Физика", "3 5в Немецкий"});
    // Ticking chemistry in the lock list removes the last possible candidate for lesson 3.
    day.tick(QStringLiteral("Химия"));
    day.session.absentTeachers = {Absent};
    const CoverReport report = coverAll(day.session, day.prompts, {Absent});
    QCOMPARE(report.uncovered.size(), 1);
    QCOMPARE(report.uncovered.first().row, 3);
    QCOMPARE(day.session.grid.cell(3, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(report.covered.size(), 2);
    // Lesson 1 takes the first candidate, and lesson 5 is chosen on the day after that choice.
    QCOMPARE(report.covered.at(0).row, 1);
    QCOMPARE(report.covered.at(1).row, 5);
    QVERIFY(absentTeacherOf(day.session.grid.cell(1, 1), {Absent}).isEmpty());
    QCOMPARE(clashCount(day.session), 0);
}

void TestCover::dropLessonLeavesTheRowFree() {
    CoverDay day;
    day.lessons({});
    day.session.absentTeachers = {Absent};
    // The cell is cleared outright, and the absent teacher's other lessons stay where they were.
    dropLesson(day.session, day.prompts, 3, 1);
    const GridCell &cell = day.session.grid.cell(3, 1);
    QVERIFY(cell.lesson.isEmpty());
    QVERIFY(cell.room.isEmpty());
    QVERIFY(cell.teacher.isEmpty());
    QCOMPARE(lessonsOfTeachers(day.session.grid, {Absent}), (QList<CellPos>{{1, 1}, {5, 1}}));
}

void TestCover::absentLessonsAreFoundByWholeName() {
    CoverDay day;
    day.lessons({"2 5б Физика"});
    // A surname alone matches no cell, since names are compared whole.
    QCOMPARE(lessonsOfTeachers(day.session.grid, {QStringLiteral("Петров")}), QList<CellPos>());
    QCOMPARE(lessonsOfTeachers(day.session.grid, {Physics}), (QList<CellPos>{{2, 2}}));
    // Returns the name from the absent list that teaches in the cell.
    QCOMPARE(absentTeacherOf(day.session.grid.cell(2, 2), {Absent, Physics}), Physics);
}

QTEST_GUILESS_MAIN(TestCover)
#include "tst_cover.moc"
