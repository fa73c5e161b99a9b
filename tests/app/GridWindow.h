#pragma once

#include "app/WindowDriver.h"
#include "app/grid/CellEditor.h"
#include "app/grid/GridCanvas.h"
#include "app/grid/GridView.h"
#include "app/pages/TimetablePage.h"
#include "db/Database.h"
#include "db/Workspace.h"
#include "support/SchoolBuilder.h"
#include "support/TypeText.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTextCodec>

namespace kranvel::test {

// The main window over a school of three classes (5а, 5б, 6а) with two teachers and three
// rooms:
//   Иванов И.И. (colour 1): Физика in 5а and 5б
//   Петрова А.А. (colour 2): Химия and Биология in 5а, Химия in 6а
//   rooms 31, 32, 33
// and, when given, today's timetable with lessons[row - 1][column - 1] and the subjects
// locked automatically.
class GridWindow {
public:
    explicit GridWindow(const QList<QStringList> &today = {}, const QStringList &blocked = {}) {
        writeSchool(dir.path(), blocked);
        if (!today.isEmpty())
            writeToday(today);
        ui = std::make_unique<WindowDriver>(dir, store);
    }

    // Prepares the workspace folder and writes the school into its database.
    static void writeSchool(const QString &folder, const QStringList &blocked = {}) {
        QString path;
        QString error;
        Workspace::prepare(folder, &path, &error);
        Database db(path);
        for (const char *name : {"5а", "5б", "6а"})
            addClass(db, QString::fromUtf8(name));
        addTeacher(db, QStringLiteral("Иванов И.И."), 1, {"Физика\r", "Физика\r", ""});
        addTeacher(db, QStringLiteral("Петрова А.А."), 2, {"Химия\rБиология\r", "", "Химия\r"});
        for (const char *room : {"31", "32", "33"})
            db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QLatin1String(room), QStringLiteral("kab"));
        for (const QString &subject : blocked)
            db.Dob_v_Tabl_Stroku(QStringLiteral("BlockPredm"), subject, QStringLiteral("nam"));
    }

    MainWindow &window() const { return *ui->window; }
    Session &session() const { return ui->window->session(); }
    TimetablePage *page() const { return ui->window->timetablePage(); }
    GridView *grid() const { return page()->grid(); }
    CellEditor *editor() const { return grid()->editor(); }
    const GridCell &cell(int row, int column) const { return session().grid.cell(row, column); }
    QString teacherLabel() const { return ui->find<QLabel>("sLabel7")->text(); }

    void click(const CellRef &cell) const {
        QTest::mouseClick(grid()->canvas(), Qt::LeftButton, {}, grid()->cellCentre(cell));
    }
    // A double click as a mouse gives it: a click, then the double click.
    void doubleClick(const CellRef &cell) const {
        click(cell);
        QTest::mouseDClick(editor(), Qt::LeftButton);
    }
    // Clicks the cell and types text into it, a key at a time.
    void type(const CellRef &cell, const QString &text) const {
        click(cell);
        typeText(editor(), text);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(editor(), key, modifiers);
    }

    // Answers the next question, noting its text in asked.
    void answerNext(bool yes) {
        MainWindow *w = ui->window.get();
        QTimer::singleShot(0, w, [this, w, yes] {
            asked << w->findChild<QLabel *>(QStringLiteral("LabelSoob1"))->text();
            QTest::mouseClick(w->findChild<QPushButton *>(yes ? QStringLiteral("ButtonSoob1")
                                                              : QStringLiteral("ButtonSoob2")),
                              Qt::LeftButton);
        });
    }

    QTemporaryDir dir;
    FakeCredentialStore store;
    std::unique_ptr<WindowDriver> ui;
    QStringList asked;

private:
    // The timetable file of today in the format of the program (Windows-1251, CR LF).
    void writeToday(const QList<QStringList> &lessons) const {
        QString text = QStringLiteral("ver.2.0\r\n%1#3#\r\n5а#5б#6а#\r\n").arg(lessons.size());
        for (const QStringList &row : lessons)
            text += row.join(QLatin1Char('#')) + QStringLiteral("#\r\n");
        for (qsizetype k = 0; k < lessons.size(); ++k)
            text += QStringLiteral("###\r\n");
        text += QStringLiteral("#\r\n");
        QFile file(dir.filePath(QStringLiteral("r_data/") +
                                QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                QStringLiteral(".ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(QTextCodec::codecForName("Windows-1251")->fromUnicode(text));
    }
};

} // namespace kranvel::test
