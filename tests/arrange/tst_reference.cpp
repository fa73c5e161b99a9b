/*
 * Checks that the arrangement engine, AutoArrange, gives exactly what ReferenceArrangement gives
 * on hundreds of random small days. DayMaker fills a Session for the engine and a RefSettings for
 * the reference from one seed, with the same grid size, shift corner and cbox ranges. podborOf
 * copies the starting grid into the reference's RefPodbor form before the engine changes it. Each
 * day runs every pass with the same step cap and search seed on both sides. Then it compares each
 * pass's steps, sum and acceptability, and every cell of the chosen pass.
 */
#include "ReferenceArrangement.h"

#include "arrange/AutoArrange.h"
#include "model/Session.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

#include <random>

using namespace kranvel;
using namespace kranvel::test;

namespace {

// Random small days: names of which one is inside another, two and three teachers per
// lesson, lessons without teacher, rooms without lesson, locked cells, second shifts.
class DayMaker {
public:
    // mt19937 with a fixed seed always yields the same sequence, so a day number that fails can be
    // replayed exactly.
    explicit DayMaker(quint32 seed)
        : m_gen(seed) {}

    // Writes the same values into the reference's settings and the session's fields; if the two
    // disagreed, the comparison would be testing two different days.
    void make(Session *session, RefSettings *settings) {
        const int rows = pick(6, 9);
        const int columns = pick(2, 7);
        settings->max_ur = rows;
        settings->klassvis = columns;
        settings->secondShift = chance(35);
        // The shift corner is drawn only when the second shift is on; otherwise both coordinates
        // stay 0.
        settings->vt_sm_x = settings->secondShift ? pick(0, columns - 1) : 0;
        settings->vt_sm_y = settings->secondShift ? pick(0, rows - 1) : 0;
        settings->cbox11 = pick(0, 2);
        // cbox12 falls within two rows of the last, e.g. 7 rows gives 5..7, while cbox22 may be
        // any row from 1.
        settings->cbox12 = pick(rows - 2, rows);
        settings->cbox21 = pick(0, 2);
        settings->cbox22 = pick(1, rows);

        DayGrid &grid = session->grid;
        grid.resize(rows, columns);
        // Cells are addressed from 1 on both axes, the same indexing the reference's itog arrays
        // use.
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= columns; ++j) {
                GridCell &cell = grid.cell(i, j);
                // About 65% of cells get a lesson from six subjects; such a lesson lacks a teacher
                // 5% of the time and has a room half the time. Of the rest, 10% get only a room.
                if (chance(65)) {
                    cell.lesson = QStringLiteral("S") + QString::number(pick(0, 5));
                    cell.teacher = chance(5) ? QString() : teacherText();
                    cell.room = chance(50) ? QString::number(pick(1, 6)) : QString();
                } else if (chance(10)) {
                    cell.room = QStringLiteral("9");
                }
                // Any cell may be locked, filled or not, so the engine must leave locked lessons
                // in place just as the reference does.
                if (chance(10))
                    cell.style = StyleLocked;
                // The shift area is the columns after vt_sm_x in rows 1..vt_sm_y, e.g. vt_sm_x 2
                // and vt_sm_y 3 cover columns 3 and on in the first three rows; empty cells there
                // are mostly locked.
                const bool shiftRow = j > settings->vt_sm_x && i <= settings->vt_sm_y;
                if (settings->secondShift && shiftRow && cell.lesson.isEmpty() && chance(70))
                    cell.style = StyleLocked;
            }
        }
        // Copies the settings into the session after the grid is filled, so the engine reads the
        // very values the reference got.
        session->max_ur = rows;
        session->settings.secondShift = settings->secondShift;
        session->vt_sm_x = settings->vt_sm_x;
        session->vt_sm_y = settings->vt_sm_y;
        session->cbox11 = settings->cbox11;
        session->cbox12 = settings->cbox12;
        session->cbox21 = settings->cbox21;
        session->cbox22 = settings->cbox22;
    }

private:
    // Both bounds are inclusive, as with std::uniform_int_distribution, so pick(6, 9) can return 6
    // or 9.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_gen); }
    // True for percent of the 100 equally likely values 1..100.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    QString teacherText() {
        static const QStringList names{"A", "B", "C", "D", "E", "AB", "Бо", "Бор"};
        // One teacher 85% of the time; otherwise two with 80% and three with 20%, i.e. 12% and 3%
        // overall.
        const int count = chance(85) ? 1 : (chance(80) ? 2 : 3);
        QStringList chosen;
        // Draws until count distinct names; with eight names, three distinct ones can always be
        // reached.
        while (chosen.size() < count) {
            const QString name = names.at(pick(0, int(names.size()) - 1));
            if (!chosen.contains(name))
                chosen << name;
        }
        return chosen.join(QLatin1String(", "));
    }

    std::mt19937 m_gen;
};

// Starts from an empty podbor sized for the column count and copies lesson, room, teacher and
// style cell by cell.
RefPodbor podborOf(const DayGrid &grid) {
    RefPodbor p = ReferenceArrangement::emptyPodbor(grid.klassvis());
    for (int i = 1; i <= grid.rowCount(); ++i) {
        for (int j = 1; j <= grid.klassvis(); ++j) {
            const GridCell &c = grid.cell(i, j);
            p.itog_ur[i][j] = c.lesson;
            p.itog_kab[i][j] = c.room;
            p.itog_uch[i][j] = c.teacher;
            p.itog_styl[i][j] = c.style;
        }
    }
    return p;
}

} // namespace

class TestReference : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void engineMatchesTheReference();
};

void TestReference::engineMatchesTheReference() {
    // 400 days of three passes each; every pass stops after 40 steps if it has not ended before.
    constexpr int days = 400;
    constexpr int passes = 3;
    constexpr int cap = 40;
    int acceptable = 0;
    int capped = 0;
    int moved = 0;
    for (int d = 0; d < days; ++d) {
        Session session;
        RefSettings settings;
        // The day number is the generator seed, so day d builds the same grid on every run.
        DayMaker(quint32(d)).make(&session, &settings);
        session.max_prohod = passes;
        // Taken before the engine runs, because the engine rewrites session.grid and the reference
        // needs the untouched start.
        const RefPodbor start = podborOf(session.grid);
        // A search seed distinct from the day's seed; both sides get the same value so their
        // random search choices can be compared.
        const quint32 seed = quint32(d) * 7919u + 1u;

        AutoArrange arrange(session);
        arrange.setStepCap(cap);
        arrange.begin(seed);
        // advance does all the work of a step; the loop only waits for Finished.
        while (arrange.advance() != AutoArrange::Event::Finished) {
        }
        ScriptedPrompts prompts;
        // The session grid is compared below with the chosen pass's result, so finish must leave
        // that result in the grid.
        arrange.finish(prompts);

        ReferenceArrangement reference(settings, seed);
        const QList<RefPass> expected = reference.run(start, passes, cap);

        const QByteArray where = "day " + QByteArray::number(d);
        QCOMPARE(arrange.passes().size(), expected.size());
        for (int p = 0; p < passes; ++p) {
            const PassOutcome &got = arrange.passes().at(p);
            QVERIFY2(got.steps == expected.at(p).steps, where.constData());
            QVERIFY2(got.sum == expected.at(p).sum, where.constData());
            QVERIFY2(got.acceptable == expected.at(p).acceptable, where.constData());
            acceptable += got.acceptable ? 1 : 0;
            // A pass counts as capped when it used all 40 steps without becoming acceptable.
            capped += got.steps == cap && !got.acceptable ? 1 : 0;
        }
        // chosenPass counts from 1, hence chosen - 1 into the reference's list.
        const int chosen = arrange.chosenPass();
        QVERIFY2(chosen >= 1, where.constData());
        const RefPodbor &result = expected.at(chosen - 1).itog;
        for (int i = 1; i <= settings.max_ur; ++i) {
            for (int j = 1; j <= settings.klassvis; ++j) {
                const GridCell &c = session.grid.cell(i, j);
                QVERIFY2(c.lesson == result.itog_ur[i][j], where.constData());
                QVERIFY2(c.room == result.itog_kab[i][j], where.constData());
                QVERIFY2(c.teacher == result.itog_uch[i][j], where.constData());
                QVERIFY2(c.style == result.itog_styl[i][j], where.constData());
                // Counts cells whose lesson ended up different from the start, summed over all
                // days.
                moved += c.lesson != start.itog_ur[i][j] ? 1 : 0;
            }
        }
    }
    // The days exercise both outcomes and really move lessons.
    QVERIFY(acceptable > days / 4);
    QVERIFY(capped > days / 4);
    // More moved cells than days means more than one changed lesson per day on average.
    QVERIFY(moved > days);
}

QTEST_GUILESS_MAIN(TestReference)
#include "tst_reference.moc"
