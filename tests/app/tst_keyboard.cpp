#include "GridWindow.h"
#include "app/grid/PickList.h"
#include "app/panels/ToolPanel.h"
#include "app/widgets/ToolButton.h"
#include "timetable/TextFile.h"
#include "timetable/TimetableFile.h"
#include "timetable/Weekdays.h"

#include <QApplication>

using namespace kranvel;
using namespace kranvel::test;

// A day typed without the mouse: every key goes to the widget that has the keyboard, as a
// keyboard's keys do.
class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeDayTypedWithoutTheMouse();
    void arrowsMoveTheCursorBeforeLeavingTheCell();
    void toolButtonsNameTheirKeys();
    void toolKeysWorkOnlyWhereTheirButtonDoes();
};

namespace {

QWidget *keyboard() {
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(keyboard());
    QTest::keyClick(keyboard(), key, modifiers);
}

// Presses a key that asks a question and answers it from the keyboard with answerKey
// (Enter: "Да", Esc: "Нет"); the question is returned.
QString pressAndAnswer(Qt::Key key, Qt::KeyboardModifiers modifiers, Qt::Key answerKey) {
    QString question;
    QTimer::singleShot(0, [&question, answerKey] {
        auto *text =
            QApplication::activeWindow()->findChild<QLabel *>(QStringLiteral("LabelSoob1"));
        if (text && text->isVisible())
            question = text->text();
        QTest::keyClick(keyboard(), answerKey);
    });
    QTest::keyClick(keyboard(), key, modifiers);
    return question;
}

void typeIn(const QString &text) {
    QVERIFY(keyboard());
    typeText(keyboard(), text);
}

// Where the keyboard is: "L row column" or "R row column" for a cell, else the widget's name.
QString place(const GridWindow &w) {
    QWidget *focus = keyboard();
    if (focus != w.editor())
        return focus ? focus->objectName() : QStringLiteral("nothing");
    const CellRef cell = w.grid()->focusedCell();
    return QStringLiteral("%1 %2 %3")
        .arg(cell.part == CellPart::Lesson ? QLatin1Char('L') : QLatin1Char('R'))
        .arg(cell.row)
        .arg(cell.column);
}

// The lessons and rooms of the stored day: rows 1..6, classes 1..3.
struct StoredDay {
    QList<QStringList> lessons;
    QList<QStringList> rooms;
};

StoredDay readDay(const QString &workspace, const QDate &date) {
    StoredDay day;
    TextLines lines;
    QString error;
    if (!TextLines::read(QDir(workspace).filePath(timetableFile(date)), &lines, &error)) {
        qWarning("%s", qPrintable(error));
        return day;
    }
    lines.skip(3); // version, shape, class names
    for (QList<QStringList> *part : {&day.lessons, &day.rooms}) {
        for (int row = 1; row <= 6; ++row) {
            QStringList fields(4);
            takeFields(lines.next(), FieldTerminator, 3, fields);
            *part << fields.mid(1);
        }
    }
    return day;
}

} // namespace

void TestKeyboard::wholeDayTypedWithoutTheMouse() {
    GridWindow w;
    QTRY_COMPARE(place(w), QStringLiteral("L 1 1")); // the window opens in the first lesson

    // 5а, lesson 1: typed, Tab to its room.
    typeIn(QStringLiteral("Физика"));
    press(Qt::Key_Tab);
    QCOMPARE(place(w), QStringLiteral("R 1 1"));
    QCOMPARE(w.teacherLabel(), QStringLiteral("Иванов И.И."));
    typeIn(QStringLiteral("31"));

    // Tab goes on down the column: lesson 2 of 5а, where a subject is typed and then emptied.
    press(Qt::Key_Tab);
    QCOMPARE(place(w), QStringLiteral("L 2 1"));
    typeIn(QStringLiteral("Химия"));
    press(Qt::Key_Delete);
    QCOMPARE(w.cell(2, 1).lesson, QString());

    // The arrows: right into 5б, down to its second lesson.
    press(Qt::Key_Right);
    QCOMPARE(place(w), QStringLiteral("L 2 2"));
    press(Qt::Key_Up);
    QCOMPARE(place(w), QStringLiteral("L 1 2"));
    press(Qt::Key_Down);
    QCOMPARE(place(w), QStringLiteral("L 2 2"));
    typeIn(QStringLiteral("Физика"));
    press(Qt::Key_Tab);
    typeIn(QStringLiteral("32"));

    // Right to the room of 6а, Shift+Tab back to its lesson, whose subject comes from the
    // pick list; the room list is left with Esc, and the room typed.
    press(Qt::Key_Right);
    QCOMPARE(place(w), QStringLiteral("R 2 3"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(place(w), QStringLiteral("L 2 3"));
    press(Qt::Key_Down, Qt::AltModifier);
    auto *subjects = w.ui->find<PickList>("ListBox4");
    QVERIFY(subjects->isVisible());
    QCOMPARE(keyboard(), subjects);
    QCOMPARE(subjects->currentItem()->text(), QStringLiteral("Химия"));
    press(Qt::Key_Return);
    QVERIFY(!subjects->isVisible());
    QCOMPARE(place(w), QStringLiteral("L 2 3"));
    QCOMPARE(w.cell(2, 3).lesson, QStringLiteral("Химия"));
    QCOMPARE(w.cell(2, 3).teacher, QStringLiteral("Петрова А.А."));
    press(Qt::Key_Tab);
    press(Qt::Key_Down, Qt::AltModifier);
    auto *rooms = w.ui->find<PickList>("ListBox1");
    QVERIFY(rooms->isVisible());
    QCOMPARE(keyboard(), rooms);
    press(Qt::Key_Escape);
    QVERIFY(!rooms->isVisible());
    QCOMPARE(place(w), QStringLiteral("R 2 3"));
    QCOMPARE(w.cell(2, 3).room, QString());
    typeIn(QStringLiteral("33"));

    // Ctrl+S saves as the save button does: its question is answered with Enter, its message
    // closed with Enter, and the keyboard is back in the cell.
    QCOMPARE(pressAndAnswer(Qt::Key_S, Qt::ControlModifier, Qt::Key_Return),
             QStringLiteral("Сохранить расписание на ") + day2(QDate::currentDate()) +
                 QLatin1Char('?'));
    QVERIFY(w.ui->message().endsWith(QStringLiteral(" успешно сохранено")));
    press(Qt::Key_Return);
    QVERIFY(w.ui->message().isEmpty());
    QCOMPARE(place(w), QStringLiteral("R 2 3"));

    const StoredDay day = readDay(w.dir.path(), QDate::currentDate());
    QCOMPARE(day.lessons.value(0), (QStringList{"Физика", "", ""}));
    QCOMPARE(day.rooms.value(0), (QStringList{"31", "", ""}));
    QCOMPARE(day.lessons.value(1), (QStringList{"", "Физика", "Химия"}));
    QCOMPARE(day.rooms.value(1), (QStringList{"", "32", "33"}));
}

// Left and Right move the text cursor within a text being edited and leave the cell at its
// end; a cell just reached is left at once.
void TestKeyboard::arrowsMoveTheCursorBeforeLeavingTheCell() {
    GridWindow w;
    QTRY_COMPARE(place(w), QStringLiteral("L 1 1"));
    typeIn(QStringLiteral("Фз"));
    press(Qt::Key_Left);
    QCOMPARE(place(w), QStringLiteral("L 1 1"));
    typeIn(QStringLiteral("и"));
    press(Qt::Key_Right);
    QCOMPARE(place(w), QStringLiteral("L 1 1"));
    typeIn(QStringLiteral("ика"));
    QCOMPARE(w.cell(1, 1).lesson, QStringLiteral("Физика"));
    press(Qt::Key_Right);
    QCOMPARE(place(w), QStringLiteral("L 1 2"));
    // Just reached, a cell is left by either arrow, whatever it holds.
    press(Qt::Key_Left);
    QCOMPARE(place(w), QStringLiteral("L 1 1"));
    press(Qt::Key_Right);
    QCOMPARE(place(w), QStringLiteral("L 1 2"));
    press(Qt::Key_Left);
    QCOMPARE(place(w), QStringLiteral("L 1 1"));
    press(Qt::Key_Left); // the first class: nothing to the left
    QCOMPARE(place(w), QStringLiteral("L 1 1"));
}

void TestKeyboard::toolButtonsNameTheirKeys() {
    GridWindow w;
    ToolPanel *tools = w.page()->tools();
    const QList<std::pair<Tool, QString>> keys = {
        {Tool::HoursReport, "Ctrl+R"},
        {Tool::TeacherHours, "Ctrl+T"},
        {Tool::FromTemplate, "Ctrl+L"},
        {Tool::Clear, "Ctrl+Shift+Del"},
        {Tool::Save, "Ctrl+S"},
        {Tool::WordExport, "Ctrl+D"},
        {Tool::SpreadsheetExport, "Ctrl+E"},
        {Tool::Publish, "Ctrl+P"},
        {Tool::Withdraw, "Ctrl+Shift+P"},
        {Tool::OpenFolder, "Ctrl+O"},
    };
    for (const auto &[tool, key] : keys) {
        ToolButton *button = tools->button(tool);
        QCOMPARE(button->shortcut().toString(), key);
        QVERIFY2(button->toolTip().contains(QStringLiteral("(%1)").arg(key)),
                 qPrintable(button->toolTip()));
    }
    QCOMPARE(tools->button(Tool::Save)->toolTip(), QStringLiteral("Сохранить расписание на \n") +
                                                       DateShort(QDate::currentDate()) +
                                                       QStringLiteral("\n(Ctrl+S)"));
}

// A key does what its button does, and nothing where the button is hidden or disabled.
void TestKeyboard::toolKeysWorkOnlyWhereTheirButtonDoes() {
    GridWindow w;
    QTRY_COMPARE(place(w), QStringLiteral("L 1 1"));
    typeIn(QStringLiteral("Физика"));

    // Ctrl+Shift+Del clears the day after its question; "Нет" keeps it.
    QCOMPARE(
        pressAndAnswer(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Escape),
        QStringLiteral("Несохраненные данные будут удалены.\nОчистить?"));
    QCOMPARE(w.cell(1, 1).lesson, QStringLiteral("Физика"));
    QCOMPARE(place(w), QStringLiteral("L 1 1"));

    // In the template the button that fills the day from it is hidden, and so is its key.
    w.ui->openTab(Mode::Template);
    QCOMPARE(w.session().mode, Mode::Template);
    QVERIFY(w.page()->tools()->button(Tool::FromTemplate)->isHidden());
    w.grid()->focusLesson(1, 1);
    press(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!w.ui->find("Rct_soobDlg")->isVisible());
    QVERIFY(w.ui->message().isEmpty());

    // Ctrl+S in the template saves the template, with its own question.
    QCOMPARE(pressAndAnswer(Qt::Key_S, Qt::ControlModifier, Qt::Key_Escape),
             QStringLiteral("Сохранить сетку?"));
    QVERIFY(!w.ui->find("Rct_soobDlg")->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
