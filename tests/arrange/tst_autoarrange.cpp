/*
 * Drives automatic arrangement on a Session from start to finish. start asks before wiping unsaved
 * data, while begin runs without asking. advance steps a pass and reports Step, PassEnded or
 * Finished, stop ends the current pass, and finish picks the best scored pass and reports it. A
 * Fixture builds the day class by class and records which grid checks run. Tests compare pass
 * outcomes, prompt texts and where lessons end up, and check that revert restores the earlier day
 * only while classes and row count still match.
 */
#include "arrange/AutoArrange.h"
#include "editing/DayChecks.h"
#include "model/GridChecks.h"
#include "model/Session.h"
#include "model/SubjectIndex.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// Records the name of each check hook in call order and does nothing else, so tests can assert
// exactly which checks a start, run or revert triggers.
class RecordingChecks : public GridChecks {
public:
    void resolveTeachersAndMark() override { calls << QStringLiteral("marks"); }
    void markRoomClashes() override { calls << QStringLiteral("rooms"); }
    void setSubjectLockTicks() override { calls << QStringLiteral("ticks"); }
    void applySubjectLocks() override { calls << QStringLiteral("locks"); }
    void checkMissingTeachers() override { calls << QStringLiteral("missing"); }
    void refreshIdleMarkers() override { calls << QStringLiteral("idle"); }

    QStringList calls;
};

// A session whose day holds one column of teachers per class ("" = empty cell, a leading
// '*' = locked); lesson and room are named after the teacher.
struct Fixture {
    // Far more steps than any pass of these days needs; a broken check ends here at once.
    static constexpr int StepCap = 2000;

    // Each inner list is one class column from row 1 down, the opposite of the row lists in the
    // rules tests. A lone "*" makes a locked empty cell, and rows past a list's end stay empty.
    // The whole day is one shift with no empty lead: cbox11 is 0, and cbox12, cbox22 and max_ur
    // equal rows.
    explicit Fixture(const QList<QStringList> &classes, int rows = 6) {
        session.grid.resize(rows, int(classes.size()));
        session.max_ur = rows;
        session.cbox11 = 0;
        session.cbox12 = rows;
        session.cbox22 = rows;
        // The session is given the address of the checks member of the same Fixture.
        session.checks = &checks;
        for (int j = 1; j <= classes.size(); ++j) {
            for (int i = 1; i <= classes.at(j - 1).size(); ++i) {
                QString teacher = classes.at(j - 1).at(i - 1);
                GridCell &cell = session.grid.cell(i, j);
                if (teacher.startsWith(QLatin1Char('*'))) {
                    teacher.remove(0, 1);
                    cell.style = StyleLocked;
                }
                if (teacher.isEmpty())
                    continue;
                cell.lesson = QStringLiteral("L") + teacher;
                cell.room = QStringLiteral("r") + teacher;
                cell.teacher = teacher;
            }
        }
    }

    // Starts with "Да", runs every pass and finishes. A pass that takes StepCap steps has
    // not ended: the text names it (empty when every pass ended).
    QString run(quint32 seed) {
        // The scripted yes answers the start question; declinedStartChangesNothing shows that a no
        // refuses the run.
        prompts.answer({true});
        if (!arrange.start(prompts, seed))
            return QStringLiteral("the run did not start");
        // The cap is set only after start succeeded; a pass that reaches it ends unacceptable
        // instead of running on.
        arrange.setStepCap(StepCap);
        while (arrange.advance() != AutoArrange::Event::Finished) {
        }
        arrange.finish(prompts);
        // Passes are numbered from 1 in the text, as chosenPass numbers them.
        for (qsizetype p = 0; p < arrange.passes().size(); ++p) {
            if (!arrange.passes().at(p).acceptable)
                return QStringLiteral("pass %1 of %2 did not end in %3 steps (seed %4)")
                    .arg(p + 1)
                    .arg(arrange.passes().size())
                    .arg(StepCap)
                    .arg(seed);
        }
        return QString();
    }

    // The row of the lesson of `teacher` in class `column`, 0 when absent.
    int rowOf(const QString &teacher, int column) const {
        // Scans from the top, so when a column holds the teacher twice, the upper row is returned.
        for (int i = 1; i <= session.grid.rowCount(); ++i) {
            if (session.grid.cell(i, column).teacher == teacher)
                return i;
        }
        return 0;
    }

    // The lessons of a class with room and teacher, in no particular order.
    QStringList lessonsOf(int column) const {
        // Cells without a lesson are skipped, locked empty ones included. Joining lesson, room and
        // teacher and then sorting makes two results equal exactly when a class kept the same
        // lessons, wherever they sit.
        QStringList lessons;
        for (int i = 1; i <= session.grid.rowCount(); ++i) {
            const GridCell &c = session.grid.cell(i, column);
            if (!c.lesson.isEmpty())
                lessons << c.lesson + QLatin1Char('|') + c.room + QLatin1Char('|') + c.teacher;
        }
        lessons.sort();
        return lessons;
    }

    // session is declared before arrange, so it already exists when arrange{session} is
    // initialized.
    Session session;
    RecordingChecks checks;
    ScriptedPrompts prompts;
    AutoArrange arrange{session};
};

// Teacher A teaches classes 1 and 2 in lesson 1.
const QList<QStringList> clashDay{
    {"A", "B", "C", "D", "E"}, {"A", "F", "G", "H", "I"}, {"J", "K", "L", "M"}};

// The final message these tests expect when no pass ended acceptable, whether the run was stopped
// or every pass hit the step cap.
const QString stoppedText =
    QStringLiteral("Сделайте несколько перестановок вручную и повторите автоподбор еще раз");

} // namespace

class TestAutoArrange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyGridIsRefused();
    void declinedStartChangesNothing();
    void acceptableDayStaysAsItIs();
    void clashIsRepaired();
    void lockedRightHandPartnerStays();
    void lockedLeftHandLessonMovesItsPartner();
    void stoppedSinglePassIsScoredAndChosen();
    void stopDuringPassTwoOfFive();
    void chooseBest_data();
    void chooseBest();
    void slicesDoNotChangeTheRun();
    void revertRestoresTheDayBeforeTheRun();
    void lessonsAfterTheLastLessonRaiseIt_data();
    void lessonsAfterTheLastLessonRaiseIt();
    void clashesAfterTheSearchedRowsAreNamed();
    void noAcceptablePassIsNeverDone();
    void revertOnlyOntoTheSameClassesAndRows();
    void marksAfterTheRunKeepTheTeacherTexts();
};

void TestAutoArrange::emptyGridIsRefused() {
    // A locked empty cell and a room text without any lesson still count as an empty day.
    Fixture f({{"", "", ""}, {"*", "", ""}});
    f.session.grid.cell(2, 1).room = QStringLiteral("12");
    QVERIFY(!f.arrange.start(f.prompts, 1));
    QCOMPARE(f.prompts.messageTexts(), QStringList{QStringLiteral("Заполните расписание")});
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(!f.arrange.isRunning());

    // A Session whose grid was never sized is refused with the same message.
    Session unbuilt;
    AutoArrange arrange(unbuilt);
    ScriptedPrompts prompts;
    QVERIFY(!arrange.start(prompts, 1));
    QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Заполните расписание")});
}

void TestAutoArrange::declinedStartChangesNothing() {
    Fixture f(clashDay);
    // RecExit is set beforehand to show that a declined start leaves it alone.
    f.session.RecExit = 1;
    const DaySnapshot before = DaySnapshot::capture(f.session.grid);
    f.prompts.answer({false});
    QVERIFY(!f.arrange.start(f.prompts, 1));
    QCOMPARE(f.prompts.questions,
             QStringList{QStringLiteral("Несохраненные данные будут удалены.\r\nПродолжить?")});
    QVERIFY(!f.arrange.isRunning());
    QCOMPARE(f.session.RecExit, 1);
    QCOMPARE(DaySnapshot::capture(f.session.grid), before);
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestAutoArrange::acceptableDayStaysAsItIs() {
    // One idle lesson for B, nothing else: every pass scores the day unchanged.
    Fixture f({{"A", "B", "C"}, {"D", "E", "F", "B"}, {"*", "G", "H"}});
    f.session.max_prohod = 3;
    f.session.displayMode = DisplayMode::None;
    f.session.showIdle = true;
    // start itself must clear these idle markers, before any advance.
    f.session.grid.cell(2, 2).idleShown = true;
    f.session.grid.cell(2, 2).idleCount = QStringLiteral("2");
    const DaySnapshot before = DaySnapshot::capture(f.session.grid);

    f.prompts.answer({true});
    QVERIFY(f.arrange.start(f.prompts, 5));
    QVERIFY(!f.session.grid.cell(2, 2).idleShown);
    QVERIFY(f.session.grid.cell(2, 2).idleCount.isEmpty());
    QCOMPARE(f.session.displayMode, DisplayMode::Clashes);
    f.arrange.setStepCap(Fixture::StepCap);
    while (f.arrange.advance() != AutoArrange::Event::Finished) {
    }
    f.arrange.finish(f.prompts);

    QCOMPARE(f.arrange.passes().size(), 3);
    for (qsizetype p = 0; p < 3; ++p) {
        const PassOutcome &pass = f.arrange.passes().at(p);
        QVERIFY2(pass.acceptable, qPrintable(QStringLiteral("pass %1 did not end").arg(p + 1)));
        QCOMPARE(pass.steps, 0);
        QCOMPARE(pass.sum, 1);
    }
    // All three passes tie at 1, and a tie goes to the earliest pass.
    QCOMPARE(f.arrange.chosenPass(), 1);
    QCOMPARE(DaySnapshot::capture(f.session.grid), before);
    QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово!"));
    // Across start, run and finish, only the idle refresh is called: no teacher resolution, room
    // marks or subject locks.
    QCOMPARE(f.checks.calls, QStringList{"idle"});
    QVERIFY(!f.arrange.isRunning());
    // A finished run can be reverted even though it changed nothing.
    QVERIFY(f.arrange.canRevert());
}

void TestAutoArrange::clashIsRepaired() {
    // Twenty seeds with two passes each; every seed must end acceptably with A in different rows
    // of classes 1 and 2.
    for (quint32 seed = 0; seed < 20; ++seed) {
        Fixture f(clashDay);
        f.session.max_prohod = 2;
        const QString unended = f.run(seed);
        QVERIFY2(unended.isEmpty(), qPrintable(unended));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово!"));
        const PassOutcome &chosen = f.arrange.passes().at(f.arrange.chosenPass() - 1);
        QVERIFY(chosen.acceptable);
        QVERIFY(chosen.steps > 0);
        QVERIFY(f.rowOf("A", 1) != f.rowOf("A", 2));
        // Comparing with a fresh Fixture of the same day shows that lessons only moved within
        // their own class.
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(f.lessonsOf(j), Fixture(clashDay).lessonsOf(j));
    }
}

void TestAutoArrange::lockedRightHandPartnerStays() {
    // A is in row 3 of both classes and locked in class 2, so only the lesson of class 1 may move.
    const QList<QStringList> day{{"B", "C", "A", "D", "E"}, {"F", "G", "*A", "H", "I"}};
    for (quint32 seed = 0; seed < 20; ++seed) {
        Fixture f(day);
        const QString unended = f.run(seed);
        QVERIFY2(unended.isEmpty(), qPrintable(unended));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово!"));
        QCOMPARE(f.session.grid.cell(3, 2).teacher, QStringLiteral("A"));
        QVERIFY(f.session.grid.cell(3, 2).locked());
        QVERIFY(f.rowOf("A", 1) != 3);
        QCOMPARE(f.lessonsOf(1), Fixture(day).lessonsOf(1));
    }
}

void TestAutoArrange::lockedLeftHandLessonMovesItsPartner() {
    // The scan starts at the locked lesson of class 1 in every order where class 1 comes
    // first; its unlocked partner must move instead of the pass running on for ever.
    const QList<QStringList> day{{"B", "C", "*A", "D", "E"}, {"F", "G", "A", "H", "I"}};
    for (quint32 seed = 0; seed < 20; ++seed) {
        Fixture f(day);
        const QString unended = f.run(seed);
        QVERIFY2(unended.isEmpty(), qPrintable(unended));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово!"));
        QCOMPARE(f.session.grid.cell(3, 1).teacher, QStringLiteral("A"));
        QVERIFY(f.session.grid.cell(3, 1).locked());
        QVERIFY(f.rowOf("A", 2) != 3);
        QCOMPARE(f.lessonsOf(2), Fixture(day).lessonsOf(2));
    }
}

void TestAutoArrange::stoppedSinglePassIsScoredAndChosen() {
    // Two locked lessons of A in lesson 3 can never pass; they are left where they are.
    // Start would refuse the day and say why; begin() runs it as it stands.
    Fixture f({{"B", "C", "*A", "D"}, {"E", "F", "*A", "G"}, {"H", "A"}});
    // begin gets the value start takes as its seed and asks nothing. max_prohod is left as the
    // Fixture has it, which the progress text shows as one pass.
    f.arrange.begin(3);
    // Before the first advance the counter reads pass 0; after the first step it reads pass 1.
    QCOMPARE(f.arrange.progressText(), QStringLiteral("Проход 0 из 1"));
    for (int step = 0; step < 25; ++step)
        QCOMPARE(f.arrange.advance(), AutoArrange::Event::Step);
    QCOMPARE(f.arrange.progressText(), QStringLiteral("Проход 1 из 1"));
    // stop sets RecExit at once, but the pass needs one more advance to end and another to finish
    // the run.
    f.arrange.stop();
    QCOMPARE(f.session.RecExit, 1);
    QCOMPARE(f.arrange.advance(), AutoArrange::Event::PassEnded);
    QCOMPARE(f.arrange.advance(), AutoArrange::Event::Finished);
    f.arrange.finish(f.prompts);

    const PassOutcome &pass = f.arrange.passes().at(0);
    QCOMPARE(pass.steps, 25);
    QVERIFY(!pass.acceptable);
    // The stopped pass is scored even though it is not acceptable; here its sum is 0.
    QCOMPARE(pass.sum, 0);
    QCOMPARE(f.arrange.chosenPass(), 1);
    QCOMPARE(f.prompts.lastMessage(), stoppedText);
    QVERIFY(f.session.grid.cell(3, 1).locked());
    QVERIFY(f.session.grid.cell(3, 2).locked());
    QCOMPARE(f.rowOf("A", 1), 3);
    QCOMPARE(f.rowOf("A", 2), 3);
    QVERIFY(f.arrange.canRevert());
}

void TestAutoArrange::stopDuringPassTwoOfFive() {
    Fixture f({{"B", "C", "*A", "D"}, {"E", "F", "*A", "G"}, {"H", "A"}});
    f.session.max_prohod = 5;
    // With a cap of 10, the first pass, which cannot succeed, ends on its own after 10 steps.
    f.arrange.setStepCap(10);
    f.arrange.begin(9);
    while (f.arrange.advance() != AutoArrange::Event::PassEnded) {
    }
    // Two steps into pass 2 before the stop.
    QCOMPARE(f.arrange.advance(), AutoArrange::Event::Step);
    QCOMPARE(f.arrange.advance(), AutoArrange::Event::Step);
    QCOMPARE(f.arrange.progressText(), QStringLiteral("Проход 2 из 5"));
    f.arrange.stop();
    QCOMPARE(f.arrange.advance(), AutoArrange::Event::PassEnded);
    QCOMPARE(f.arrange.advance(), AutoArrange::Event::Finished);
    f.arrange.finish(f.prompts);

    const QList<PassOutcome> &passes = f.arrange.passes();
    QCOMPARE(passes.size(), 5);
    QCOMPARE(passes.at(0).steps, 10);
    QCOMPARE(passes.at(1).steps, 2);
    // Passes that never ran keep the sum -1, the value chooseBest skips.
    QVERIFY(passes.at(0).sum != -1);
    QVERIFY(passes.at(1).sum != -1);
    for (int p = 2; p < 5; ++p)
        QCOMPARE(passes.at(p).sum, -1);
    QCOMPARE(f.arrange.chosenPass(), AutoArrange::chooseBest(passes));
    // Either scored pass may win, depending on the sums this seed gives.
    QVERIFY(f.arrange.chosenPass() == 1 || f.arrange.chosenPass() == 2);
    QCOMPARE(f.prompts.lastMessage(), stoppedText);
}

void TestAutoArrange::chooseBest_data() {
    QTest::addColumn<QList<int>>("sums");
    QTest::addColumn<QList<bool>>("acceptable"); // empty: every pass
    QTest::addColumn<int>("best");
    const QList<bool> all;
    // Results are 1-based, and 0 means no pass had a score. In {4, 2, 2} the lowest sum first
    // appears at pass 2. In {4, 1, 3} with pass 2 unacceptable, pass 3 wins with 3 over the
    // stopped pass's 1.
    QTest::newRow("4, 2, 2") << QList<int>{4, 2, 2} << all << 2;
    QTest::newRow("unscored passes ignored") << QList<int>{5, -1, 3, -1} << all << 3;
    QTest::newRow("ties to the earliest") << QList<int>{3, 3} << all << 1;
    QTest::newRow("zero is a score") << QList<int>{1, 0} << all << 2;
    QTest::newRow("nothing scored") << QList<int>{-1, -1} << all << 0;
    QTest::newRow("no pass") << QList<int>{} << all << 0;
    // Clashes left in a stopped pass lose to any pass that ended acceptable.
    QTest::newRow("clean passes over a lower stopped one")
        << QList<int>{4, 1, 3} << QList<bool>{true, false, true} << 3;
    QTest::newRow("none acceptable: the lowest")
        << QList<int>{4, 1} << QList<bool>{false, false} << 2;
}

void TestAutoArrange::chooseBest() {
    QFETCH(QList<int>, sums);
    QFETCH(int, best);
    QFETCH(QList<bool>, acceptable);
    QList<PassOutcome> passes;
    for (qsizetype p = 0; p < sums.size(); ++p)
        passes << PassOutcome{sums.at(p), 1, acceptable.isEmpty() || acceptable.at(p)};
    QCOMPARE(AutoArrange::chooseBest(passes), best);
}

void TestAutoArrange::slicesDoNotChangeTheRun() {
    // One advance per slice against one long slice: the same passes and the same result.
    Fixture sliced(clashDay);
    Fixture whole(clashDay);
    sliced.session.max_prohod = whole.session.max_prohod = 4;
    sliced.arrange.setStepCap(Fixture::StepCap);
    whole.arrange.setStepCap(Fixture::StepCap);
    sliced.arrange.begin(77);
    whole.arrange.begin(77);

    // A zero-length slice still makes progress and returns true while the run has more to do.
    QVERIFY(sliced.arrange.runFor(std::chrono::milliseconds(0)));
    // showCurrent mid-run must leave each class with the same lessons as in the untouched fixture.
    sliced.arrange.showCurrent();
    for (int j = 1; j <= 3; ++j)
        QCOMPARE(sliced.lessonsOf(j), whole.lessonsOf(j));
    while (sliced.arrange.runFor(std::chrono::milliseconds(0))) {
    }
    // One hour-long slice finishes the whole run and returns false.
    QVERIFY(!whole.arrange.runFor(std::chrono::hours(1)));
    sliced.arrange.finish(sliced.prompts);
    whole.arrange.finish(whole.prompts);

    for (int p = 0; p < 4; ++p) {
        QVERIFY2(whole.arrange.passes().at(p).acceptable,
                 qPrintable(QStringLiteral("pass %1 did not end").arg(p + 1)));
        QCOMPARE(sliced.arrange.passes().at(p).steps, whole.arrange.passes().at(p).steps);
        QCOMPARE(sliced.arrange.passes().at(p).sum, whole.arrange.passes().at(p).sum);
    }
    // The same seed must give the same final day however the run is sliced.
    QCOMPARE(DaySnapshot::capture(sliced.session.grid), DaySnapshot::capture(whole.session.grid));
}

void TestAutoArrange::revertRestoresTheDayBeforeTheRun() {
    // Class 1 ends in a locked E, class 3 in a locked empty cell, and row 6 of class 2 holds only
    // a room. The restored day must bring back locks and stray rooms, not just lessons.
    Fixture f({{"A", "B", "C", "D", "*E"}, {"A", "F", "G", "H", "I"}, {"J", "K", "L", "M", "*"}});
    f.session.grid.cell(6, 2).room = QStringLiteral("31");
    // Before any run there is nothing to revert, and no question is asked.
    QVERIFY(!f.arrange.canRevert());
    QVERIFY(!f.arrange.revert(f.prompts));
    QVERIFY(f.prompts.questions.isEmpty());

    const DaySnapshot before = DaySnapshot::capture(f.session.grid);
    const QString unended = f.run(11);
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    // Seed 11 must move something, or the revert below would prove nothing.
    QVERIFY(DaySnapshot::capture(f.session.grid) != before);
    const DaySnapshot arranged = DaySnapshot::capture(f.session.grid);

    f.prompts.clear();
    f.prompts.answer({false});
    // Answering no keeps the arranged day and still allows a later revert.
    QVERIFY(!f.arrange.revert(f.prompts));
    QCOMPARE(f.prompts.questions,
             QStringList{QStringLiteral("Вернуть предыдущее состояние расписания?")});
    QCOMPARE(DaySnapshot::capture(f.session.grid), arranged);
    QVERIFY(f.arrange.canRevert());

    // Another day opened meanwhile: Revert still brings back the day before the run.
    f.session.grid.resize(6, 0);
    f.session.grid.resize(6, 3);
    f.session.displayMode = DisplayMode::SelectedTeacher;
    f.checks.calls.clear();
    f.prompts.answer({true});
    QVERIFY(f.arrange.revert(f.prompts));
    QCOMPARE(DaySnapshot::capture(f.session.grid), before);
    // The idle markers are those of the day put back, not of the arranged one.
    QCOMPARE(f.checks.calls, (QStringList{"locks", "idle"}));
    // Revert switches the display back to clashes, as start does.
    QCOMPARE(f.session.displayMode, DisplayMode::Clashes);
    QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово"));
    // Revert works once: after it succeeds, both canRevert and revert fail.
    QVERIFY(!f.arrange.canRevert());
    QVERIFY(!f.arrange.revert(f.prompts));
}

void TestAutoArrange::lessonsAfterTheLastLessonRaiseIt_data() {
    // cbox12 is the last lesson before the run. Both classes have a lesson in row 5, so a lower
    // value is raised to 5, and the question says so ahead of the unsaved-data warning.
    QTest::addColumn<int>("cbox12");
    QTest::addColumn<QString>("said");
    // After "Очистить" on an empty day the last lesson is 0; the day was typed afterwards.
    QTest::newRow("after clearing")
        << 0
        << QStringLiteral("«Максимум уроков» станет 5 (был 0):\r\nуроки стоят и после него.\r\n");
    QTest::newRow("lessons typed after it")
        << 3
        << QStringLiteral("«Максимум уроков» станет 5 (был 3):\r\nуроки стоят и после него.\r\n");
    QTest::newRow("nothing after it") << 5 << QString();
}

// A clashes with itself in lesson 5.
void TestAutoArrange::lessonsAfterTheLastLessonRaiseIt() {
    QFETCH(int, cbox12);
    QFETCH(QString, said);
    const QList<QStringList> day{{"B", "C", "D", "E", "A"}, {"F", "G", "H", "I", "A"}};
    Fixture f(day);
    f.session.cbox12 = cbox12;
    const QString unended = f.run(4);
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    QCOMPARE(
        f.prompts.questions,
        QStringList{said + QStringLiteral("Несохраненные данные будут удалены.\r\nПродолжить?")});
    // std::max(cbox12, 5): 0 and 3 become 5, while 5 stays.
    QCOMPARE(f.session.cbox12, std::max(cbox12, 5));
    QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово!"));
    QVERIFY(f.rowOf("A", 1) != f.rowOf("A", 2));
    QVERIFY(f.arrange.passes().at(0).steps > 0);

    // "Нет" leaves the chooser as it was.
    Fixture declined(day);
    declined.session.cbox12 = cbox12;
    declined.prompts.answer({false});
    // Declining leaves cbox12 as it was, so the raise happens only on yes.
    QVERIFY(!declined.arrange.start(declined.prompts, 4));
    QCOMPARE(declined.session.cbox12, cbox12);
}

// Two shifts: the search ends at lesson 3 of the second shift, while the first-shift classes
// run to lesson 5, where A teaches both.
void TestAutoArrange::clashesAfterTheSearchedRowsAreNamed() {
    Fixture f({{"B", "C", "D", "E", "A"}, {"F", "G", "H", "I", "A"}, {"*", "J", "K"}});
    // vt_sm_x 2 puts class 3 in the second shift. With vt_sm_y 1 and cbox22 2, the test expects
    // the search to end at lesson 3, while A's clash sits in lesson 5.
    f.session.settings.secondShift = true;
    f.session.vt_sm_x = 2;
    f.session.vt_sm_y = 1;
    f.session.cbox12 = 5;
    f.session.cbox22 = 2;
    const QString unended = f.run(2);
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    // cbox12 is already 5, so no raise note comes before the warning.
    QVERIFY(f.prompts.questions.first().startsWith(QStringLiteral("Несохраненные")));
    // The clash in row 5 lies outside the searched rows and stays, and the final message names
    // that limit instead of the done text.
    QCOMPARE(f.rowOf("A", 1), 5);
    QCOMPARE(f.rowOf("A", 2), 5);
    QCOMPARE(f.prompts.lastMessage(),
             QStringLiteral("Совпадения учителей остались после 3-го урока:\rавтоподбор "
                            "проверяет уроки только до 3-го"));
}

// Two locked lessons of A in lesson 3 clash for good; every pass is capped, none stopped.
// Start would refuse the day and say why; begin() runs it as it stands.
void TestAutoArrange::noAcceptablePassIsNeverDone() {
    Fixture f({{"B", "C", "*A", "D"}, {"E", "F", "*A", "G"}, {"H", "A"}});
    f.session.max_prohod = 2;
    // The cap is set after begin; each pass ends at 20 steps with the clash still there.
    f.arrange.begin(6);
    f.arrange.setStepCap(20);
    while (f.arrange.advance() != AutoArrange::Event::Finished) {
    }
    f.arrange.finish(f.prompts);
    // RecExit 0 shows that no stop was requested; the passes ended only at the cap.
    QCOMPARE(f.session.RecExit, 0);
    QVERIFY(!f.arrange.passes().at(0).acceptable && !f.arrange.passes().at(1).acceptable);
    QCOMPARE(f.prompts.lastMessage(), stoppedText);
}

void TestAutoArrange::revertOnlyOntoTheSameClassesAndRows() {
    Fixture f(clashDay);
    // canRevert tracks these class entries along with the grid size. Any change in the number of
    // classes, the number of rows or the entry in a column makes the saved day unusable.
    f.session.mas_Klass = {{"1", "5а"}, {"2", "5б"}, {"3", "6а"}};
    const QString unended = f.run(8);
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    QVERIFY(f.arrange.canRevert());

    // A class added (a column more), or eight lessons a day: the saved day does not fit.
    f.session.mas_Klass << QStringList{"4", "7а"};
    f.session.grid.resize(6, 4);
    QVERIFY(!f.arrange.canRevert());
    f.session.mas_Klass.removeLast();
    f.session.grid.resize(6, 3);
    // Going back to three classes and six rows makes the saved day fit again.
    QVERIFY(f.arrange.canRevert());
    f.session.grid.resize(8, 3);
    QVERIFY(!f.arrange.canRevert());
    // The same number of classes, but another one in a column: a class was deleted and
    // another added.
    f.session.grid.resize(6, 3);
    f.session.mas_Klass[1] = {"5", "5в"};
    // Same count, but a different class in column 2: refused, and revert then asks nothing.
    QVERIFY(!f.arrange.canRevert());
    f.prompts.clear();
    QVERIFY(!f.arrange.revert(f.prompts));
    QVERIFY(f.prompts.questions.isEmpty());
}

// The teacher texts travel with their lessons: after the run the marks are redone without
// resolving teachers, so a lesson whose teacher was never resolved stays without one.
void TestAutoArrange::marksAfterTheRunKeepTheTeacherTexts() {
    Fixture f({{"A", "B"}, {"C", "D"}});
    f.session.mas_Klass = {{"1", "5а"}, {"2", "5б"}};
    f.session.mas_Nagruzka = {{"1", "A", "1", "", ""}, {"2", "Иванов", "2", "Физика\r", ""}};
    f.session.mas_Ped = {{"1", "A"}, {"2", "Иванов"}};
    f.session.RaspUrPredm = buildSubjectIndex(f.session.mas_Nagruzka);
    // Row 3 of class 1 gets a lesson with no teacher text, below the class's two lessons.
    f.session.grid.cell(3, 1).lesson = QStringLiteral("Физика");
    // The real checks replace the recording ones here, built with an empty callback.
    DayChecks checks(f.session, f.prompts, std::function<void()>());
    f.session.checks = &checks;
    const QString unended = f.run(1);
    QVERIFY2(unended.isEmpty(), qPrintable(unended));
    QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Готово!"));
    // The lesson stays in row 3 after the run and still has no teacher: the marks redone at the
    // end did not fill one in.
    QCOMPARE(f.session.grid.cell(3, 1).lesson, QStringLiteral("Физика"));
    QVERIFY(f.session.grid.cell(3, 1).teacher.isEmpty());

    f.prompts.answer({true});
    // Revert puts the day back with the same empty teacher text.
    QVERIFY(f.arrange.revert(f.prompts));
    QVERIFY(f.session.grid.cell(3, 1).teacher.isEmpty());
}

QTEST_GUILESS_MAIN(TestAutoArrange)
#include "tst_autoarrange.moc"
