/*
 * Tests the weekly template: seven in-memory day grids in session.Setka, indexed 1 to 7, one of
 * them shown in the editable grid, and their stored tables. rebuildGrid then dejstv loads the
 * stored template, and rctSetClick swaps the shown weekday. SetkaSave writes all days,
 * img_SB9Click copies one day into a dated timetable, and leaveMode folds the shown grid back into
 * its day. The slider handlers set a second-shift boundary that rebuildGrid clamps to the class
 * list.
 */
#include "WorkspaceSchool.h"

#include "db/TemplateSchema.h"
#include "timetable/GridShape.h"
#include "timetable/SecondShift.h"
#include "timetable/TabEntry.h"
#include "timetable/WeeklyTemplate.h"

#include <QPoint>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestWeeklyTemplate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void switchingWeekdaysKeepsEdits();
    void saveWritesEveryWeekday();
    void failedSaveWritesNothing();
    void loadingTheTemplateIntoADate_data();
    void loadingTheTemplateIntoADate();
    void leavingTheTemplateKeepsItsGrid();
    void slidersStoreTheirSettings();
    void rebuildingFitsTheSecondShift_data();
    void rebuildingFitsTheSecondShift();
};

namespace {

// Puts the session in template mode; a test that needs the dated timetable switches mode itself.
struct School : WorkspaceSchool {
    School() { session.mode = Mode::Template; }

    // The stored text of class column j (1-based) in lesson row i of a template table.
    QString stored(const QString &table, int i, int j) {
        return ws.db().SpisZapis(QStringLiteral("*Setka"), table, session.mas_Klass).at(i).at(j);
    }
};

} // namespace

void TestWeeklyTemplate::switchingWeekdaysKeepsEdits() {
    School school;
    // The stored value in row "2" of the "3_kl" column of day 3 appears at cell (2, 3) once that
    // day is shown, which shows that the switch reads that day's stored data.
    QVERIFY(school.ws.db().ZapisDan(TemplateSchema::setkaUrTable(3), "3_kl", "Химия", "2"));
    rebuildGrid(school.session, school.ws.db());
    dejstv(school.session);

    school.cell(1, 1).lesson = QStringLiteral("Физика");
    school.cell(1, 1).room = QStringLiteral("31");
    // Switching days keeps day-1 edits only in memory: Физика and room 31 come back with day 1,
    // yet the stored table stays empty.
    rctSetClick(school.session, 3);
    QCOMPARE(school.session.vibr_den_set, 3);
    QVERIFY(school.cell(1, 1).lesson.isEmpty());
    QCOMPARE(school.cell(2, 3).lesson, QStringLiteral("Химия"));
    school.cell(2, 3).lesson = QStringLiteral("Биология");

    rctSetClick(school.session, 1);
    QCOMPARE(school.cell(1, 1).lesson, QStringLiteral("Физика"));
    QCOMPARE(school.cell(1, 1).room, QStringLiteral("31"));
    rctSetClick(school.session, 3);
    QCOMPARE(school.cell(2, 3).lesson, QStringLiteral("Биология"));
    QVERIFY(school.stored(TemplateSchema::setkaUrTable(1), 1, 1).isEmpty());

    // Entering the tab again reloads the stored template.
    rebuildGrid(school.session, school.ws.db());
    dejstv(school.session);
    QCOMPARE(school.cell(2, 3).lesson, QStringLiteral("Химия"));
}

// Days 5 and 7 are edited only in their Setka arrays and never shown, yet they are stored too. The
// loop also expects Setka[2] to hold the shown day-2 edits, so the save takes the shown grid into
// its day first.
void TestWeeklyTemplate::saveWritesEveryWeekday() {
    School school;
    dejstv(school.session);
    school.session.Setka[5].SetkaMasUr[6][2] = QStringLiteral("Труд");
    school.session.Setka[7].SetkaMasKab[1][3] = QStringLiteral("12");
    rctSetClick(school.session, 2);
    // A lesson of a single space is stored as empty.
    school.cell(4, 1).lesson = QStringLiteral(" ");
    school.cell(4, 2).lesson = QStringLiteral("Физика");
    school.cell(4, 2).room = QStringLiteral("31");

    QVERIFY(SetkaSave(school.session, school.ws.db(), school.ws.prompts));
    QCOMPARE(school.ws.prompts.messageTexts(), QStringList{"Данные сохранены"});
    QCOMPARE(school.stored(TemplateSchema::setkaUrTable(2), 4, 2), QStringLiteral("Физика"));
    QCOMPARE(school.stored(TemplateSchema::setkaKabTable(2), 4, 2), QStringLiteral("31"));
    QVERIFY(school.stored(TemplateSchema::setkaUrTable(2), 4, 1).isEmpty());
    QCOMPARE(school.stored(TemplateSchema::setkaUrTable(5), 6, 2), QStringLiteral("Труд"));
    QCOMPARE(school.stored(TemplateSchema::setkaKabTable(7), 1, 3), QStringLiteral("12"));
    for (int day = 1; day <= 7; ++day) {
        QCOMPARE(school.ws.db().SpisZapis("*Setka", TemplateSchema::setkaUrTable(day),
                                          school.session.mas_Klass),
                 school.session.Setka[day].SetkaMasUr);
        QCOMPARE(school.ws.db().SpisZapis("*Setka", TemplateSchema::setkaKabTable(day),
                                          school.session.mas_Klass),
                 school.session.Setka[day].SetkaMasKab);
    }
}

// When the save fails on day 7, the day-1 edit is not stored either, an error is the last message
// and no success text appears.
void TestWeeklyTemplate::failedSaveWritesNothing() {
    School school;
    dejstv(school.session);
    school.cell(1, 1).lesson = QStringLiteral("Физика");
    school.session.Setka[7].SetkaMasUr[6][0] = QStringLiteral("нет"); // a row id that is none
    QVERIFY(!SetkaSave(school.session, school.ws.db(), school.ws.prompts));
    QVERIFY(!school.ws.prompts.messageTexts().contains("Данные сохранены"));
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    QVERIFY(school.stored(TemplateSchema::setkaUrTable(1), 1, 1).isEmpty());
}

// answer is the reply to the confirmation and rooms the roomsFromTemplate setting. Declining keeps
// Химия and 7, and loading without rooms empties the room rather than keeping 7.
void TestWeeklyTemplate::loadingTheTemplateIntoADate_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("rooms");
    QTest::addColumn<QDate>("target");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("room");
    QTest::newRow("declined") << false << true << QDate(2025, 3, 12) << "Химия"
                              << "7";
    QTest::newRow("Wednesday with rooms") << true << true << QDate(2025, 3, 12) << "Физика"
                                          << "31";
    QTest::newRow("Wednesday without rooms") << true << false << QDate(2025, 3, 12) << "Физика"
                                             << "";
    QTest::newRow("Sunday") << true << true << QDate(2025, 3, 16) << "Пение"
                            << "5";
}

void TestWeeklyTemplate::loadingTheTemplateIntoADate() {
    QFETCH(bool, answer);
    QFETCH(bool, rooms);
    QFETCH(QDate, target);
    QFETCH(QString, lesson);
    QFETCH(QString, room);
    School school;
    school.session.mode = Mode::Timetable;
    // 12 March 2025 is a Wednesday, so Setka[3] is the source; 16 March is a Sunday and reads
    // Setka[7].
    school.session.targetDate = target;
    school.session.settings.roomsFromTemplate = rooms;
    school.session.Setka[3].SetkaMasUr[2][1] = QStringLiteral("Физика");
    school.session.Setka[3].SetkaMasKab[2][1] = QStringLiteral("31");
    school.session.Setka[7].SetkaMasUr[2][1] = QStringLiteral("Пение");
    school.session.Setka[7].SetkaMasKab[2][1] = QStringLiteral("5");
    school.cell(2, 1).lesson = QStringLiteral("Химия");
    school.cell(2, 1).room = QStringLiteral("7");
    school.session.grid.note = QStringLiteral("Заметка");
    school.session.grid.row(2).frozen = true;
    school.ws.prompts.answer({answer});

    QCOMPARE(img_SB9Click(school.session, school.ws.prompts), answer);
    // The question names the target weekday in its lower-case accusative form.
    QCOMPARE(school.ws.prompts.questions,
             QStringList{QStringLiteral("Загрузить расписание на %1 из сетки?\r\nНесохраненные "
                                        "данные будут удалены.")
                             .arg(target.dayOfWeek() == 7 ? "воскресенье" : "среду")});
    QCOMPARE(school.cell(2, 1).lesson, lesson);
    QCOMPARE(school.cell(2, 1).room, room);
    // Accepting clears the note and declining keeps it; the frozen row stays frozen either way.
    QCOMPARE(school.session.grid.note.isEmpty(), answer);
    QVERIFY(school.session.grid.row(2).frozen);
}

// leaveMode with false leaves Setka alone. With true, the shown grid goes into Setka[1] and a
// single-space lesson is cleared in the grid, while nothing is stored.
void TestWeeklyTemplate::leavingTheTemplateKeepsItsGrid() {
    School school;
    dejstv(school.session);
    school.cell(3, 3).lesson = QStringLiteral(" ");
    school.cell(5, 2).lesson = QStringLiteral("Физика");
    leaveMode(school.session, school.ws.db(), false);
    QVERIFY(school.session.Setka[1].SetkaMasUr[5][2].isEmpty()); // the grid was not shown
    leaveMode(school.session, school.ws.db(), true);
    QCOMPARE(school.session.Setka[1].SetkaMasUr[5][2], QStringLiteral("Физика"));
    QVERIFY(school.cell(3, 3).lesson.isEmpty());
    QVERIFY(school.stored(TemplateSchema::setkaUrTable(1), 5, 2).isEmpty());
}

// TrackBar1Change sets vt_sm_x and TrackBar2Change sets vt_sm_y, and each one saves its value at
// once under keys "5" and "4" of set_2.
void TestWeeklyTemplate::slidersStoreTheirSettings() {
    School school;
    school.session.settings.secondShift = true;
    school.cell(1, 3).lesson = QStringLiteral("Физика");
    QVERIFY(TrackBar2Change(school.session, school.ws.db(), 2));
    QVERIFY(!school.cell(1, 3).locked()); // no first-shift columns yet
    // With x = 1 and y = 2, empty cells right of column 1 in rows 1–2 lock. So (1, 2) and (2, 3)
    // lock, while (1, 3) holds a lesson and (3, 2) lies below the boundary.
    QVERIFY(TrackBar1Change(school.session, school.ws.db(), 1));
    QVERIFY(school.cell(1, 2).locked() && school.cell(2, 3).locked());
    QVERIFY(!school.cell(1, 3).locked() && !school.cell(3, 2).locked());
    QCOMPARE(school.session.cbox22, 0); // the lesson lies in a row the second shift skips
    QCOMPARE(school.ws.db().SchitDan("set_2", "Setting", "5", 1), QStringLiteral("1"));
    QCOMPARE(school.ws.db().SchitDan("set_2", "Setting", "4", 1), QStringLiteral("2"));

    // x = 0 turns the division off, so the cells unlock.
    QVERIFY(TrackBar1Change(school.session, school.ws.db(), 0));
    QVERIFY(!school.cell(1, 2).locked());
}

// x is capped at one less than the class count and y at 5. With 2 classes a stored x of 2 becomes
// 1, with 1 class it becomes 0, and y = 7 becomes 5.
void TestWeeklyTemplate::rebuildingFitsTheSecondShift_data() {
    QTest::addColumn<int>("classes");   // classes left of the three
    QTest::addColumn<QPoint>("stored"); // (vt_sm_x, vt_sm_y) before the rebuild
    QTest::addColumn<QPoint>("fitted");
    QTest::newRow("in range") << 3 << QPoint(2, 5) << QPoint(2, 5);
    QTest::newRow("a class deleted") << 2 << QPoint(2, 3) << QPoint(1, 3);
    QTest::newRow("one class left") << 1 << QPoint(2, 3) << QPoint(0, 3);
    QTest::newRow("fewer lessons") << 3 << QPoint(1, 7) << QPoint(1, 5);
}

void TestWeeklyTemplate::rebuildingFitsTheSecondShift() {
    QFETCH(int, classes);
    QFETCH(QPoint, stored);
    QFETCH(QPoint, fitted);
    School school;
    Database &db = school.ws.db();
    QVERIFY(TrackBar1Change(school.session, db, stored.x()));
    QVERIFY(TrackBar2Change(school.session, db, stored.y()));
    school.session.mas_Klass.resize(classes);

    // The fitted values go back into the settings as well as the session.
    rebuildGrid(school.session, db);
    QCOMPARE(school.session.vt_sm_x, fitted.x());
    QCOMPARE(school.session.vt_sm_y, fitted.y());
    QCOMPARE(db.SchitDan("set_2", "Setting", "5", 1), QString::number(fitted.x()));
    QCOMPARE(db.SchitDan("set_2", "Setting", "4", 1), QString::number(fitted.y()));

    // The division follows the fitted boundary: the empty cells of the second-shift classes
    // are locked up to it.
    RaspClear(school.session);
    // For "a class deleted" (x = 1, y = 3), column 2 is locked in rows 1–3 and free in rows 4–6,
    // and column 1 is never locked.
    for (int j = 1; j <= classes; ++j) {
        for (int i = 1; i <= 6; ++i) {
            const bool secondShift = fitted.x() > 0 && j > fitted.x() && i <= fitted.y();
            QCOMPARE(school.cell(i, j).locked(), secondShift);
        }
    }
}

QTEST_GUILESS_MAIN(TestWeeklyTemplate)
#include "tst_weeklytemplate.moc"
