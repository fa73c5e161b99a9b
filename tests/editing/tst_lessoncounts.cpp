/*
 * Checks the lesson counts and warnings around the editor: PodshetKolUr's per-day and weekly count
 * of one subject in one class column of the template, NetUchit's list of lessons without a
 * teacher, the Timer4Step glow that runs up and down, and the pick of one of four captions.
 */
#include "SchoolFixture.h"

#include "editing/MissingTeachers.h"
#include "editing/WeekCounts.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestLessonCounts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weekCountOfASubject();
    void lessonsWithoutTeacher();
    void warningGlowRunsUpAndDown();
    void captionsArePickedFromFour();
};

void TestLessonCounts::weekCountOfASubject() {
    SchoolFixture school(6, {"5а", "5б", "5в"});
    for (int day = 1; day <= 7; ++day)
        school.session.Setka[day].SetkaMasUr = TMasRecord2(7, QStringList(4));
    // Физика in column 3 appears in Monday rows 2 and 5 and Thursday row 1, so perDay[1] is 2,
    // perDay[4] is 1 and the total is 3. Tuesday's Физика sits in column 2 and is not counted.
    school.session.Setka[1].SetkaMasUr[2][3] = QStringLiteral("Физика");
    school.session.Setka[1].SetkaMasUr[5][3] = QStringLiteral("Физика");
    school.session.Setka[4].SetkaMasUr[1][3] = QStringLiteral("Физика");
    school.session.Setka[2].SetkaMasUr[1][2] = QStringLiteral("Физика");
    // A one-element row on day 6 has no column 3, and it has to count as no lesson.
    school.session.Setka[6].SetkaMasUr[3] = QStringList{QStringLiteral("3")}; // short row

    const WeekCount count = PodshetKolUr(school.session, QStringLiteral("Физика"), 3);
    const std::array<int, 8> expected{0, 2, 0, 0, 1, 0, 0, 0};
    QCOMPARE(count.perDay, expected);
    QCOMPARE(count.total, 3);
    QCOMPARE(count.calloutText(), QStringLiteral("Всего 3"));

    // An empty subject name counts nothing on any day.
    QCOMPARE(PodshetKolUr(school.session, QString(), 3).perDay, (std::array<int, 8>{}));
    QCOMPARE(PodshetKolUr(school.session, QStringLiteral("Химия"), 3).total, 0);
}

void TestLessonCounts::lessonsWithoutTeacher() {
    SchoolFixture school(6, {"5а", "5б", "5в"});
    QCOMPARE(NetUchit(school.session).warning, false);

    school.lesson(2, 1, QStringLiteral("Физика"));
    school.lesson(3, 1, QStringLiteral("Химия"));
    school.cell(3, 1).teacher = QStringLiteral("Андреев");
    school.lesson(4, 1, QStringLiteral("Музыка"));
    school.lesson(1, 2, QStringLiteral("Химия"));
    school.cell(1, 2).teacher = QStringLiteral("Андреев");
    school.lesson(6, 3, QStringLiteral("Труд"));
    school.cell(5, 3).teacher = QStringLiteral("Андреев");

    const MissingTeacherList list = NetUchit(school.session);
    // Classes with no lesson lacking a teacher (5б here) are left out, and a teacher without a
    // lesson, as at (5, 3), is not listed either.
    QCOMPARE(list.memo, QStringLiteral("5а\nФизика\nМузыка\n5в\nТруд\n"));
    QVERIFY(list.warning);
}

void TestLessonCounts::warningGlowRunsUpAndDown() {
    WarningGlow glow;
    QList<int> alphas;
    // 52 ticks: 25 steps of 10 up to 250, 25 steps back down to 0, then 10 and 20 as the glow
    // rises again.
    for (int tick = 0; tick < 52; ++tick) {
        glow = Timer4Step(glow);
        alphas << glow.migan;
    }
    QList<int> expected;
    for (int a = 10; a <= 250; a += 10)
        expected << a;
    for (int a = 240; a >= 0; a -= 10)
        expected << a;
    expected << 10 << 20;
    QCOMPARE(alphas, expected);
    glow.migan = 250;
    // An alpha of 250 is 0xFA in the top byte, over full red.
    QCOMPARE(glow.color(), 0xFAFF0000u);
}

void TestLessonCounts::captionsArePickedFromFour() {
    // With a fixed seed, 200 picks are enough to reach all four captions each time the test runs.
    QRandomGenerator random(7);
    QSet<QString> seen;
    for (int n = 0; n < 200; ++n)
        seen << pickNetUchCaption(random);
    const QStringList captions = netUchCaptions();
    QCOMPARE(seen, QSet<QString>(captions.cbegin(), captions.cend()));
    QCOMPARE(captions, (QStringList{"Печально", "Ну и ладно", "Я все исправлю", "Так надо"}));
}

QTEST_GUILESS_MAIN(TestLessonCounts)
#include "tst_lessoncounts.moc"
