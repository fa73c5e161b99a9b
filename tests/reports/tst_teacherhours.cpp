/*
 * Checks teacherHoursOfDay, which counts lessons per teacher from the teacher texts of a session's
 * lesson cells and returns one row per teacher, ordered by name.
 */
#include "editing/SchoolFixture.h"
#include "reports/TeacherHours.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestTeacherHours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachTeacherOnceWithTheirLessons();
    void nothingWithoutTeacherNames();
};

namespace {

// Turns each row into "name=lessons" so the whole result compares as one list.
QStringList texts(const QList<TeacherHours> &rows) {
    QStringList out;
    for (const TeacherHours &row : rows)
        out << row.name + QLatin1Char('=') + QString::number(row.lessons);
    return out;
}

} // namespace

void TestTeacherHours::eachTeacherOnceWithTheirLessons() {
    SchoolFixture school(6, {"5а", "5б", "6а"});
    school.lesson(1, 1, "Физика");
    school.cell(1, 1).teacher = "Смирнов С.С.";
    // Two teachers in one room hint.
    school.lesson(1, 2, "Английский");
    // A teacher text holding two comma-separated names counts one lesson for each name.
    school.cell(1, 2).teacher = "Петрова А.А., Иванов И.И.";
    school.lesson(2, 1, "Физика");
    school.cell(2, 1).teacher = "Смирнов С.С.";
    school.lesson(3, 3, "Английский");
    school.cell(3, 3).teacher = "Иванов И.И.";
    // A teacher text without a lesson is left from an earlier edit and does not count.
    school.cell(4, 3).teacher = "Кузнецова Е.Е.";

    // Иванов gets 1 from the shared cell and 1 of his own, Смирнов gets his two Физика cells, and
    // the leftover text in cell (4, 3) adds nobody.
    QCOMPARE(texts(teacherHoursOfDay(school.session)),
             (QStringList{"Иванов И.И.=2", "Петрова А.А.=1", "Смирнов С.С.=2"}));
}

void TestTeacherHours::nothingWithoutTeacherNames() {
    SchoolFixture school(6, {"5а"});
    school.lesson(1, 1, "Физика");
    // Lessons whose cells carry no teacher text yield no rows at all.
    QVERIFY(teacherHoursOfDay(school.session).isEmpty());
}

QTEST_GUILESS_MAIN(TestTeacherHours)
#include "tst_teacherhours.moc"
