// The absent teachers of the day and the cover panel, driven by the keyboard and the mouse.
#include "GridWindow.h"
#include "app/pages/LessonMenu.h"
#include "app/panels/CoverPanel.h"
#include "timetable/AbsenceFile.h"

#include <QListWidget>

using namespace kranvel;
using namespace kranvel::test;

namespace {

const QString Ivanov = QStringLiteral("Иванов И.И.");

// Physics of Иванов in 5а at lesson 1 and in 5б at lesson 2; Петрова teaches chemistry in 6а
// at lesson 2 and can take 5а's lesson 1 with chemistry or biology; nobody else teaches 5б.
const QList<QStringList> Today{
    {"Физика", "", ""},
    {"", "Физика", "Химия"},
    {"", "", ""},
};

QListWidget *list(const GridWindow &w, const char *name) {
    return w.ui->find<QListWidget>(name);
}

QStringList texts(const QListWidget *list) {
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items << list->item(k)->text();
    return items;
}

// The hint the grid shows over the lesson cell (row, column).
QString hintAt(const GridWindow &w, int row, int column) {
    return w.grid()->canvas()->hintAt(w.grid()->cellCentre({row, column, CellPart::Lesson}));
}

// Ticks Иванов in "Отсутствуют…" with the keyboard and closes it with Enter.
void markIvanovAbsent(GridWindow &w) {
    w.page()->setToolPanelShown(true);
    w.ui->click("ButtonOtsutstvuyut");
    QListWidget *teachers = list(w, "ListOtsut");
    QVERIFY(teachers->isVisible());
    QCOMPARE(texts(teachers), (QStringList{Ivanov, "Петрова А.А."}));
    teachers->setCurrentRow(0);
    QTest::keyClick(teachers, Qt::Key_Space);
    QTest::keyClick(teachers, Qt::Key_Return);
}

} // namespace

class TestCoverPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void absentTeachersAreMarkedAndCoveredByKeyboard();
    void coverAllIsOneStep();
    void marksAreSavedWithTheDay();
    void menuOffersTheAbsentTeachersInTheTimetableOnly();
};

void TestCoverPanel::absentTeachersAreMarkedAndCoveredByKeyboard() {
    GridWindow w(Today);
    QVERIFY(w.page()->history().undoCount() == 0);
    markIvanovAbsent(w);
    QCOMPARE(w.session().absentTeachers, QStringList{Ivanov});
    QCOMPARE(hintAt(w, 1, 1), QStringLiteral("Отсутствует: ") + Ivanov);
    QCOMPARE(hintAt(w, 2, 3), QString());

    // The cover panel opens by itself on the lessons to cover.
    QListWidget *lessons = list(w, "ListZamenaUroki");
    QListWidget *candidates = list(w, "ListZamenaPredmety");
    QVERIFY(w.ui->find("Rct_Zamena")->isVisible());
    QVERIFY(!w.page()->isEnabled());
    QCOMPARE(texts(lessons),
             (QStringList{"1 урок, 5а — Физика", "2 урок, 5б — Физика (заменить некем)"}));
    QCOMPARE(texts(candidates), (QStringList{"Биология — Петрова А.А.  · уроков 1 · окна 0",
                                             "Химия — Петрова А.А.  · уроков 1 · окна 0"}));

    // Right, Down and Enter put chemistry in, as the pick list does.
    QTest::keyClick(lessons, Qt::Key_Right);
    QVERIFY(candidates->hasFocus());
    QTest::keyClick(candidates, Qt::Key_Down);
    QTest::keyClick(candidates, Qt::Key_Return);
    QCOMPARE(w.cell(1, 1).lesson, QStringLiteral("Химия"));
    QCOMPARE(w.cell(1, 1).teacher, QStringLiteral("Петрова А.А."));
    QCOMPARE(hintAt(w, 1, 1), QString());
    QCOMPARE(texts(lessons), QStringList{"2 урок, 5б — Физика (заменить некем)"});
    QVERIFY(!w.ui->find<QPushButton>("ButtonZamenit")->isEnabled());

    // Left and Delete take the other lesson out.
    QTest::keyClick(candidates, Qt::Key_Left);
    QVERIFY(lessons->hasFocus());
    QTest::keyClick(lessons, Qt::Key_Delete);
    QVERIFY(w.cell(2, 2).lesson.isEmpty());
    QVERIFY(w.cell(2, 2).teacher.isEmpty());
    QCOMPARE(lessons->count(), 0);
    QCOMPARE(texts(candidates), QStringList{"Все уроки заменены"});
    QCOMPARE(w.page()->history().undoCount(), 2);

    // Esc closes the panel; Ctrl+Z takes the changes back one by one.
    QTest::keyClick(lessons, Qt::Key_Escape);
    QVERIFY(!w.ui->find("Rct_Zamena")->isVisible());
    QVERIFY(w.page()->isEnabled());
    w.page()->undo();
    QCOMPARE(w.cell(2, 2).lesson, QStringLiteral("Физика"));
    w.page()->undo();
    QCOMPARE(w.cell(1, 1).lesson, QStringLiteral("Физика"));
    QCOMPARE(w.cell(1, 1).teacher, Ivanov);
    QCOMPARE(hintAt(w, 1, 1), QStringLiteral("Отсутствует: ") + Ivanov);
}

void TestCoverPanel::coverAllIsOneStep() {
    GridWindow w(Today);
    markIvanovAbsent(w);
    w.ui->click("ButtonZamenitVse");
    QCOMPARE(w.cell(1, 1).lesson, QStringLiteral("Биология"));
    QCOMPARE(w.cell(2, 2).lesson, QStringLiteral("Физика"));
    QCOMPARE(w.ui->find<QLabel>("LabelZamenaItog")->text(),
             QStringLiteral("Заменено уроков: 1. Не заменены: урок 2, 5б — Физика."));
    QCOMPARE(w.page()->history().undoCount(), 1);
    w.ui->click("ButtonZamenaZakryt");
    QVERIFY(w.page()->isEnabled());
    w.page()->undo();
    QCOMPARE(w.cell(1, 1).lesson, QStringLiteral("Физика"));
}

void TestCoverPanel::marksAreSavedWithTheDay() {
    GridWindow w(Today);
    markIvanovAbsent(w);
    w.ui->click("ButtonZamenaZakryt");
    w.ui->answerNext(true);
    Q_EMIT w.page()->tools()->toolClicked(Tool::Save);
    w.ui->closeMessage();
    QFile file(w.dir.filePath(absenceFile(QDate::currentDate())));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Ivanov.toUtf8() + "\n");
}

void TestCoverPanel::menuOffersTheAbsentTeachersInTheTimetableOnly() {
    GridWindow w(Today);
    LessonMenu *menu = w.ui->find<LessonMenu>("PopupMenuRasp");
    QVERIFY(menu->action("MenuItemOtsut")->isVisible());
    QVERIFY(menu->action("MenuItemZamena")->isVisible());
    w.ui->openTab(Mode::Template);
    QVERIFY(!menu->action("MenuItemOtsut")->isVisible());
    QVERIFY(!menu->action("MenuItemZamena")->isVisible());
}

QTEST_MAIN(TestCoverPanel)
#include "tst_coverpanel.moc"
