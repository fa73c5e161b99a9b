/*
 * Tests DayChecks, the steps run after a day is loaded. They are called one by one through the
 * GridChecks base in the order a load uses. The test also shows that every step and the cell entry
 * handlers cope with a Session whose grid has not been sized.
 */
#include "SchoolFixture.h"

#include "editing/CellLocks.h"
#include "editing/DayChecks.h"
#include "editing/LessonEntry.h"
#include "editing/PickLists.h"
#include "editing/RoomClashes.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestDayChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loaderSequence();
    void gridNotBuiltYet();
};

void TestDayChecks::loaderSequence() {
    SchoolFixture s(6, {"5а", "5б"});
    s.teacher(QStringLiteral("Андреев"), 1, {{1, {"Химия"}}, {2, {"Химия"}}});
    s.lesson(1, 1, QStringLiteral("Химия"), QStringLiteral("12"));
    // Room 12/14 shares room 12 with cell 1,1 in the same row, which markRoomClashes turns red.
    s.lesson(1, 2, QStringLiteral("Химия"), QStringLiteral("12/14"));
    s.lesson(4, 2, QStringLiteral("Химия"));
    // A lesson no teacher in the load teaches, reported by checkMissingTeachers as its class and
    // subject.
    s.lesson(2, 1, QStringLiteral("Пение"));
    int tickCalls = 0;
    // The callback stands in for the user's tick: setSubjectLockTicks calls it once, and
    // applySubjectLocks then locks both chemistry cells without asking.
    DayChecks checks(s.session, s.prompts, [&] {
        ++tickCalls;
        s.tick(QStringLiteral("Химия"));
    });
    GridChecks &loader = checks;

    loader.resolveTeachersAndMark();
    QCOMPARE(s.cell(1, 2).teacher, QStringLiteral("Андреев"));
    QCOMPARE(s.cell(1, 1).background, colorr[1]);
    loader.markRoomClashes();
    QCOMPARE(s.cell(1, 2).roomColor, colors::Red);
    loader.setSubjectLockTicks();
    QCOMPARE(tickCalls, 1);
    loader.applySubjectLocks();
    QVERIFY(s.prompts.questions.isEmpty()); // a load never asks
    QVERIFY(s.cell(1, 1).locked());
    QVERIFY(s.cell(4, 2).locked());
    loader.checkMissingTeachers();
    QCOMPARE(checks.missingTeachers().memo, QStringLiteral("5а\nПение\n"));
    QVERIFY(checks.missingTeachers().warning);

    loader.refreshIdleMarkers();
    QVERIFY(!s.cell(1, 2).idleShown);
    s.session.showIdle = true;
    loader.refreshIdleMarkers();
    // The teacher has lessons at 1 and 4, so rows 2 and 3 are idle, giving a count of 2.
    QCOMPARE(s.cell(1, 2).idleCount, QStringLiteral("2"));
}

void TestDayChecks::gridNotBuiltYet() {
    Session session;
    session.showIdle = true;
    session.mas_kab = QStringList{"31"};
    ScriptedPrompts prompts;
    // Passes no tick callback; with no grid rows each step must return quietly and each entry
    // handler keeps the focus where it is.
    DayChecks checks(session, prompts, {});
    checks.resolveTeachersAndMark();
    checks.markRoomClashes();
    checks.setSubjectLockTicks();
    checks.applySubjectLocks();
    checks.checkMissingTeachers();
    checks.refreshIdleMarkers();
    QVERIFY(!checks.missingTeachers().warning);
    QCOMPARE(UrokKeyUp(session, prompts, EntryKey::Enter, 1, 1).focus, FocusTarget::Stay);
    QCOMPARE(KabKeyUp(session, EntryKey::F4, 1, 1).focus, FocusTarget::Stay);
    QCOMPARE(BlokUchNach(session, prompts, 1, 1).focus, FocusTarget::Stay);
    QVERIFY(!KabPoisk(session, 1, QStringLiteral("31")));
    QVERIFY(roomPickList(session, 1).isEmpty());
    QVERIFY(prompts.questions.isEmpty());
}

QTEST_GUILESS_MAIN(TestDayChecks)
#include "tst_daychecks.moc"
