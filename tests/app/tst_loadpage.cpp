/*
 * Drives the load page of the main window through WindowDriver: clicks, typing and cell clicks on
 * widgets found by object name, then checks visibility, enabled state, texts, the session and the
 * database. Each test builds its own window over a fresh temporary folder and fake credential
 * store, so nothing passes from one test to the next. The static helpers wrap the dialog sequences
 * that later steps rely on: adding a teacher, adding a class by choosing a grade and a letter, and
 * reading the class headers of the load grid. Adding a class is refused while no teacher exists,
 * so every test that needs a class adds a teacher first.
 */
#include "app/WindowDriver.h"
#include "app/widgets/RoundButton.h"
#include "db/Database.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace kranvel;
using namespace kranvel::test;

// QtTest runs the private slots in the order they are declared; each slot creates its own window,
// so the order carries no state.
class TestLoadPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buildASchool();
    void dialogRefusalsKeepItOpen();
    void menusAndMovingClasses();
    void deleteEverything();
    void roundButtonsLightUnderTheMouse();

private:
    static void addTeacher(const WindowDriver &ui, const QString &name);
    static void addClass(const WindowDriver &ui, const QString &grade, const QString &letter);
    static QStringList headers(const WindowDriver &ui);
};

// Opens the add dialog with Rectangle68, types the name into Edit1 and confirms with Button8;
// nothing is checked here, so a refused name leaves the dialog and its message open for the caller
// to deal with.
void TestLoadPage::addTeacher(const WindowDriver &ui, const QString &name) {
    ui.click("Rectangle68");
    ui.type("Edit1", name);
    ui.click("Button8");
}

// Teachers and classes share the dialog Rct_Dob_uch_klass and its Button8. Both combo boxes are
// set through findText; a grade or letter missing from a list gives index -1, which clears that
// box instead of failing here.
void TestLoadPage::addClass(const WindowDriver &ui, const QString &grade, const QString &letter) {
    ui.click("Rectangle66");
    auto *grades = ui.find<QComboBox>("ComboBox4");
    auto *letters = ui.find<QComboBox>("ComboBox5");
    grades->setCurrentIndex(grades->findText(grade));
    letters->setCurrentIndex(letters->findText(letter));
    ui.click("Button8");
}

// Starts at column 1 because column 0 of SGPredmet is hidden (checked in buildASchool), so the
// list holds only class names, e.g. {"9а", "9в", "9б"} after a move to the left.
QStringList TestLoadPage::headers(const WindowDriver &ui) {
    auto *grid = ui.find<QTableWidget>("SGPredmet");
    QStringList texts;
    for (int c = 1; c < grid->columnCount(); ++c)
        texts << grid->horizontalHeaderItem(c)->text();
    return texts;
}

// A teacher, a class and the teacher's subjects in it, entered through the widgets; the
// subjects reach the list of the settings page after the load page is left.
void TestLoadPage::buildASchool() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Load);
    // Before any data both grids are hidden and the two empty-list labels stand in their place.
    QVERIFY(ui.find("Tab_2")->isVisible());
    QVERIFY(ui.find("LoadPage")->isVisible());
    QVERIFY(!ui.find("SGPedFIO")->isVisible());
    QVERIFY(!ui.find("SGPredmet")->isVisible());
    QCOMPARE(ui.find<QLabel>("LabPedFIOPust")->text(), QStringLiteral("Список учителей пуст"));
    QCOMPARE(ui.find<QLabel>("LabPredmetPust")->text(), QStringLiteral("Список классов пуст"));
    QVERIFY(ui.find("LabPedFIOPust")->isVisible());
    QVERIFY(ui.find("LabPredmetPust")->isVisible());

    ui.click("Rectangle68");
    QVERIFY(ui.find("Rct_Dob_uch_klass")->isVisible());
    QCOMPARE(ui.find<QLabel>("Label39")->text(), QStringLiteral("Добавить учителя"));
    // While the dialog is open the page behind it is disabled; Return in Edit1 confirms just as
    // Button8 does, and closing the dialog enables the page again.
    QVERIFY(!ui.find("Tab_2")->isEnabled());
    ui.type("Edit1", QStringLiteral("Иванов И.И."));
    QTest::keyClick(ui.find("Edit1"), Qt::Key_Return);
    QVERIFY(!ui.find("Rct_Dob_uch_klass")->isVisible());
    QVERIFY(ui.find("Tab_2")->isEnabled());
    auto *teachers = ui.find<QTableWidget>("SGPedFIO");
    QVERIFY(teachers->isVisible());
    QCOMPARE(teachers->rowCount(), 1);
    QCOMPARE(teachers->item(0, 1)->text(), QStringLiteral("Иванов И.И."));
    // One teacher alone does not unlock the timetable tab; the first class does, below.
    QVERIFY(!ui.window->tabStrip()->button(Mode::Timetable)->isEnabled());

    addClass(ui, QStringLiteral("5"), QStringLiteral("а"));
    QVERIFY(!ui.find("Rct_Dob_uch_klass")->isVisible());
    auto *load = ui.find<QTableWidget>("SGPredmet");
    QVERIFY(load->isVisible());
    QCOMPARE(headers(ui), QStringList{QStringLiteral("5а")});
    QVERIFY(load->isColumnHidden(0));
    QCOMPARE(load->columnWidth(1), 55);
    QVERIFY(ui.window->tabStrip()->button(Mode::Timetable)->isEnabled());
    QVERIFY(ui.window->tabStrip()->button(Mode::Template)->isEnabled());
    // tab1vis becomes 1 once a class exists and goes back to 0 when everything is deleted (see
    // deleteEverything).
    QCOMPARE(ui.window->session().tab1vis, 1);
    QVERIFY(!ui.find("LabPedFIOPust")->isVisible());
    QVERIFY(!ui.find("LabPredmetPust")->isVisible());

    // Clicking the class cell opens the subject editor for that class, its title built from the
    // class name.
    ui.clickCell("SGPredmet", 0, 1, true);
    QVERIFY(ui.find("Rct_Spis_Predmet")->isVisible());
    QCOMPARE(ui.find<QLabel>("Label35")->text(), QStringLiteral("5а класс"));
    QWidget *memo = ui.find("Memo2");
    // The trailing spaces and the blank line between the two subjects are dropped: the cell shows
    // "Алгебра\nГеометрия" and the row grows to 38 to show both lines.
    ui.type("Memo2", QStringLiteral("Алгебра  "));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    ui.type("Memo2", QStringLiteral("Геометрия"));
    ui.click("Button9");
    QVERIFY(!ui.find("Rct_Spis_Predmet")->isVisible());
    QVERIFY(ui.find("Tab_2")->isEnabled());
    QCOMPARE(load->item(0, 1)->text(), QStringLiteral("Алгебра\nГеометрия"));
    QCOMPARE(load->rowHeight(0), 38);
    // The stored form ends each subject with a carriage return, unlike the newline-joined text
    // shown in the grid.
    Database &db = *ui.window->database();
    QCOMPARE(
        db.SchitDan(QStringLiteral("1_kl"), QStringLiteral("Nagruzka"), QStringLiteral("1"), 0),
        QStringLiteral("Алгебра\rГеометрия\r"));

    // Reopening the editor shows the stored subjects.
    ui.clickCell("SGPredmet", 0, 1, true);
    // The editor reopens with the newline form; Image15 then closes it and enables the page again.
    QCOMPARE(ui.find<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("Алгебра\nГеометрия"));
    ui.click("Image15");
    QVERIFY(!ui.find("Rct_Spis_Predmet")->isVisible());
    QVERIFY(ui.find("Tab_2")->isEnabled());

    // Opening the settings page fills the session's subject list from the load, in the order the
    // subjects were entered.
    ui.openTab(Mode::Settings);
    QCOMPARE(ui.window->session().RaspUrPredm.predmet,
             QStringList({QStringLiteral("Алгебра"), QStringLiteral("Геометрия")}));
    auto *subjects = ui.find<QTableWidget>("SGSpisPredm");
    QCOMPARE(subjects->rowCount(), 2);
    // Choosing the second subject and clicking Label53 puts Геометрия, and only it, in
    // SGBlockPredm, without any message.
    ui.clickCell("SGSpisPredm", 1, 1);
    ui.click("Label53");
    auto *blocked = ui.find<QTableWidget>("SGBlockPredm");
    QCOMPARE(blocked->rowCount(), 1);
    QCOMPARE(blocked->item(0, 1)->text(), QStringLiteral("Геометрия"));
    QVERIFY(ui.message().isEmpty());
}

// Each refusal shows a message; where a dialog is open it stays open but disabled until the
// message is closed, and the page behind stays disabled meanwhile.
void TestLoadPage::dialogRefusalsKeepItOpen() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Load);

    // With no teacher the class button opens no dialog at all, only the message.
    ui.click("Rectangle66");
    QCOMPARE(ui.message(), QStringLiteral("Добавьте сначала хотя бы одного учителя"));
    QVERIFY(!ui.find("Rct_Dob_uch_klass")->isVisible());
    ui.closeMessage();
    QVERIFY(ui.find("Tab_2")->isEnabled());

    ui.click("Rectangle68");
    // A name of spaces alone counts as empty.
    ui.type("Edit1", QStringLiteral("   "));
    ui.click("Button8");
    QCOMPARE(ui.message(), QStringLiteral("Заполните ФИО учителя"));
    QVERIFY(ui.find("Rct_Dob_uch_klass")->isVisible());
    QVERIFY(!ui.find("Rct_Dob_uch_klass")->isEnabled());
    ui.closeMessage();
    QVERIFY(ui.find("Rct_Dob_uch_klass")->isEnabled());
    QVERIFY(!ui.find("Tab_2")->isEnabled());

    auto *name = ui.find<QLineEdit>("Edit1");
    name->clear();
    // The comma is not among the characters the message lists, so the name is refused and the
    // dialog stays.
    ui.type("Edit1", QStringLiteral("Петров, П."));
    ui.click("Button8");
    QCOMPARE(ui.message(), QStringLiteral("Можно использовать лишь:\nбуквы русского и латинского "
                                          "алфавита\nцифры\nзнаки пробел / \\ - . ( )"));
    ui.closeMessage();
    // Image20 cancels the dialog; no teacher was added, so the teacher grid stays hidden.
    ui.click("Image20");
    QVERIFY(!ui.find("Rct_Dob_uch_klass")->isVisible());
    QVERIFY(ui.find("Tab_2")->isEnabled());
    QVERIFY(!ui.find("SGPedFIO")->isVisible());

    addTeacher(ui, QStringLiteral("Петров"));
    addClass(ui, QStringLiteral("7"), QStringLiteral("б"));
    // Adding 7б a second time is refused, and after cancelling 7б remains the only column.
    addClass(ui, QStringLiteral("7"), QStringLiteral("б"));
    QCOMPARE(ui.message(), QStringLiteral("Такой класс уже существует"));
    ui.closeMessage();
    ui.click("Image20");
    QCOMPARE(headers(ui), QStringList{QStringLiteral("7б")});
}

// The class menu's move items are enabled by the current column: with classes 9а, 9б, 9в, left is
// off on the first, right is off on the last, and both are on in the middle.
void TestLoadPage::menusAndMovingClasses() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Load);
    addTeacher(ui, QStringLiteral("Сидоров"));
    addTeacher(ui, QStringLiteral("абрамов"));
    for (const char *letter : {"а", "б", "в"})
        addClass(ui, QStringLiteral("9"), QString::fromUtf8(letter));
    auto *teachers = ui.find<QTableWidget>("SGPedFIO");
    // The teacher added second, абрамов, is in row 0 and is the current row.
    QCOMPARE(teachers->item(0, 1)->text(), QStringLiteral("абрамов"));
    QCOMPARE(teachers->currentRow(), 0);

    auto *teacherMenu = ui.find<QMenu>("PopupPedFIO");
    QStringList items;
    for (QAction *action : teacherMenu->actions())
        items << action->text();
    QCOMPARE(items,
             QStringList({"Изменить ФИО", "Удалить из нагрузки", "", "Очистить нагрузку учителя",
                          "Очистить нагрузку у ВСЕХ учителей"}));

    auto *classMenu = ui.find<QMenu>("PopupPredmet");
    items.clear();
    for (QAction *action : classMenu->actions())
        items << action->text();
    QCOMPARE(items, QStringList({"Действия с классом", "Удалить", "Переименовать",
                                 "Указать предметы", "Сдвинуть ←", "Сдвинуть →"}));
    // The first item of the class menu is a disabled heading.
    QVERIFY(!classMenu->actions().first()->isEnabled());
    auto *left = ui.find<QAction>("MenuItem35");
    auto *right = ui.find<QAction>("MenuItem34");

    ui.clickCell("SGPredmet", 0, 1);
    QVERIFY(!left->isEnabled());
    QVERIFY(right->isEnabled());
    ui.clickCell("SGPredmet", 0, 3);
    QVERIFY(left->isEnabled());
    QVERIFY(!right->isEnabled());

    // Moving 9в left swaps it with 9б; the current column follows it to 2, and the session's
    // zagol_SGPredmet holds its name, so both move items become enabled.
    left->trigger();
    QCOMPARE(headers(ui), QStringList({"9а", "9в", "9б"}));
    auto *load = ui.find<QTableWidget>("SGPredmet");
    QCOMPARE(load->currentColumn(), 2);
    QCOMPARE(ui.window->session().zagol_SGPredmet, QStringLiteral("9в"));
    QVERIFY(left->isEnabled() && right->isEnabled());

    // Renaming the chosen class through the dialog.
    ui.find<QAction>("MenuItem32")->trigger();
    // Renaming reuses the add dialog with the chosen class in its title; changing only the grade
    // turns 9в into 10в in the same column.
    QCOMPARE(ui.find<QLabel>("Label39")->text(), QStringLiteral("Переименовать 9в класс"));
    ui.find<QComboBox>("ComboBox4")->setCurrentText(QStringLiteral("10"));
    ui.click("Button8");
    QCOMPARE(headers(ui), QStringList({"9а", "10в", "9б"}));

    // Deleting a teacher asks; "Нет" keeps it.
    ui.answerNext(false);
    // The answer prepared with answerNext decides the next question: false keeps both teachers,
    // true removes the current one, абрамов.
    ui.find<QAction>("MenuItem27")->trigger();
    QCOMPARE(teachers->rowCount(), 2);
    ui.answerNext(true);
    ui.find<QAction>("MenuItem27")->trigger();
    QCOMPARE(teachers->rowCount(), 1);
    QCOMPARE(teachers->item(0, 1)->text(), QStringLiteral("Сидоров"));
    // The last teacher cannot be removed while a class exists; a message says so and the teacher
    // stays.
    ui.find<QAction>("MenuItem27")->trigger();
    QCOMPARE(ui.message(), QStringLiteral("Пока существует хотя бы один класс, список учителей не "
                                          "может быть пустым"));
    ui.closeMessage();
}

// Rectangle72 asks before deleting; a refusal gives its own message and keeps the grids, an
// acceptance empties the page and returns the tab strip to its first-start state.
void TestLoadPage::deleteEverything() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Load);
    addTeacher(ui, QStringLiteral("Иванов"));
    addClass(ui, QStringLiteral("1"), QStringLiteral("а"));

    ui.answerNext(false);
    ui.click("Rectangle72");
    QCOMPARE(ui.message(), QStringLiteral("А что так? Страшно? Не бойтесь."));
    ui.closeMessage();
    QVERIFY(ui.find("SGPredmet")->isVisible());

    ui.answerNext(true);
    ui.click("Rectangle72");
    QCOMPARE(ui.message(), QStringLiteral("Ну, готово"));
    // The page stays disabled until the closing message is dismissed.
    QVERIFY(!ui.find("Tab_2")->isEnabled());
    ui.closeMessage();
    QVERIFY(ui.find("Tab_2")->isEnabled());
    QVERIFY(!ui.find("SGPedFIO")->isVisible());
    QVERIFY(!ui.find("SGPredmet")->isVisible());
    QVERIFY(!ui.window->tabStrip()->button(Mode::Timetable)->isEnabled());
    QVERIFY(!ui.window->tabStrip()->button(Mode::Template)->isEnabled());
    QVERIFY(ui.window->tabStrip()->button(Mode::Load)->isEnabled());
    QCOMPARE(ui.window->session().tab1vis, 0);
}

void TestLoadPage::roundButtonsLightUnderTheMouse() {
    QTemporaryDir dir;
    FakeCredentialStore store;
    WindowDriver ui(dir, store);
    ui.openTab(Mode::Load);
    // The border follows the hover state: an enter event gives colors::Active and a Leave event
    // gives back colors::Inactive. The events are sent straight to the button, so no real mouse is
    // needed.
    auto *button = ui.find<RoundButton>("Rectangle72");
    QCOMPARE(button->toolTip(), QStringLiteral("Удалить ВСЁ"));
    QCOMPARE(ui.find<RoundButton>("Rectangle68")->badge(), QStringLiteral("1"));
    QCOMPARE(ui.find<RoundButton>("Rectangle66")->toolTip(), QStringLiteral("Добавить класс"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(button->borderColor(), colors::Active);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->borderColor(), colors::Inactive);
}

QTEST_MAIN(TestLoadPage)
#include "tst_loadpage.moc"
