/*
 * Checks the plan-versus-fact report per class and per teacher. Plan comes from weekly template
 * rows placed in the session by weekday, and fact comes from a HoursTable of counted lessons. Both
 * reports cover every date from the first day to the last day inclusive. The expected values are
 * traced by hand from the template set up in the test.
 */
#include "editing/SchoolFixture.h"
#include "reports/HoursTable.h"
#include "reports/PlanFact.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestPlanFact : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void byClassAndByTeacher();
};

namespace {

// Renders each result as "name plan/fact" so that a whole report compares as one string list.
QStringList texts(const QList<PlanFact> &items) {
    QStringList out;
    for (const PlanFact &item : items)
        out << QStringLiteral("%1 %2/%3").arg(item.name).arg(item.plan).arg(item.fact);
    return out;
}

void setTemplate(Session &session, int weekday, int row, int column, const QString &lesson) {
    // Grows the weekday's template table until the row exists, sizing each new row to klassvis() +
    // 1 columns, so the wanted column is present before the cell is written.
    TMasRecord2 &table = session.Setka[weekday].SetkaMasUr;
    while (table.size() <= row)
        table << QStringList(session.grid.klassvis() + 1);
    table[row][column] = lesson;
}

} // namespace

void TestPlanFact::byClassAndByTeacher() {
    SchoolFixture school(6, {"5а", "5б"});
    school.teacher("Смирнов С.С.", 1, {{1, {"Физика"}}, {2, {"Физика"}}});
    school.teacher("Петрова А.А.", 2, {{1, {"Химия", "Английский"}}});
    school.teacher("Иванов И.И.", 3, {{1, {"Английский"}}});
    school.teacher("Без уроков", 4, {});
    setTemplate(school.session, 1, 1, 1, "Физика");     // Monday
    setTemplate(school.session, 1, 2, 1, "Английский"); // shared by two teachers
    setTemplate(school.session, 3, 1, 2, "Физика");     // Wednesday
    setTemplate(school.session, 6, 1, 1, "Химия");      // Saturday

    // Two weeks from Monday to Sunday: every weekday twice.
    const QDate from(2025, 3, 3);
    // Adding 13 days gives 14 dates with both ends counted, so each weekday falls twice.
    const QDate to = from.addDays(13);
    HoursTable table({"5а", "5б"});
    for (int k = 0; k < 2; ++k)
        table.count("Физика", 1);
    table.count("Английский", 1);
    table.count("Физика", 2);
    table.count("Экскурсия", 2);

    // Class 5а has Monday's two lessons plus Saturday's one, twice each, so plan is 6; two Физика
    // and one Английский counted make fact 3. Class 5б has Wednesday Физика twice for plan 2, and
    // its fact of 2 includes Экскурсия, which no template holds.
    QCOMPARE(texts(planFactByClass(school.session, table, from, to)),
             (QStringList{"5а 6/3", "5б 2/2"}));
    // A lesson shared by two teachers counts in full for each of them: Иванов gets both Monday
    // Английский hours and Петрова gets Химия 2 plus Английский 2. The teacher with no subjects is
    // absent, and rows come in name order rather than registration order.
    QCOMPARE(texts(planFactByTeacher(school.session, table, from, to)),
             (QStringList{"Иванов И.И. 2/1", "Петрова А.А. 4/1", "Смирнов С.С. 4/3"}));

    // Three days from a Saturday: Saturday, Sunday and Monday once each.
    const QDate saturday(2025, 3, 8);
    // Sunday has no template, so 5а plans only Saturday's Химия plus Monday's two lessons; 5б is
    // still listed at 0/0, unlike a teacher without hours.
    QCOMPARE(texts(planFactByClass(school.session, HoursTable({"5а", "5б"}), saturday,
                                   saturday.addDays(2))),
             (QStringList{"5а 3/0", "5б 0/0"}));
}

QTEST_GUILESS_MAIN(TestPlanFact)
#include "tst_planfact.moc"
