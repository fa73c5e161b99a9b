// Makes the pictures of the user's guide and the README from the demo school: the program's
// own windows, drawn offscreen with QWidget::grab. Run by scripts/screenshots.sh on a folder
// that "kranvel-cli demo" has just filled.
//
//   kranvel-screenshots DEMO_FOLDER OUTDIR

#include "app/GuideWindow.h"
#include "app/MainWindow.h"
#include "app/ReportWindow.h"
#include "app/WorkspaceDialog.h"
#include "app/grid/CellEditor.h"
#include "app/grid/GridView.h"
#include "app/grid/PickList.h"
#include "app/pages/TimetablePage.h"
#include "app/panels/ToolPanel.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/TabStrip.h"
#include "server/CredentialStore.h"
#include "timetable/DemoSchool.h"
#include "timetable/DemoWorkspace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

namespace {

using namespace kranvel;

// No password is kept: the demo has no school server.
class NoCredentials : public CredentialStore {
public:
    void read(const QString &, ReadDone done) override { done(Result::NotFound, QString()); }
    void write(const QString &, const QString &, WriteDone done) override { done(Result::Ok); }
};

// Lets the window handle what is pending: deferred steps, layouts, paints.
void settle(int ms = 150) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class Camera {
public:
    explicit Camera(const QString &folder)
        : m_folder(folder) {}

    bool shoot(QWidget *widget, const QString &name, QRect area = QRect()) {
        settle();
        QPixmap picture = widget->grab(area.isNull() ? QRect(QPoint(0, 0), widget->size()) : area);
        const QString path = m_folder.filePath(name);
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(path));
            m_ok = false;
            return false;
        }
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
        return true;
    }

    bool ok() const { return m_ok; }

private:
    QDir m_folder;
    bool m_ok = true;
};

void key(QWidget *widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

// Opens a stored date as the picker "Редактировать расписание на" does.
void openDate(MainWindow &window, const QDate &date) {
    Q_EMIT window.timetablePage()->tools()->editPicker()->pickerClosed(date);
    settle(300);
}

// Every question of the window is answered "Да" and every message closed, as they come.
void answerEverything(MainWindow &window) {
    auto *timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [&window] {
        const std::pair<const char *, const char *> boxes[] = {{"Rct_soobDlg", "ButtonSoob1"},
                                                               {"Rct_soob", "Button1"}};
        for (const auto &[box, button] : boxes) {
            QWidget *panel = window.findChild<QWidget *>(QLatin1String(box));
            if (panel && panel->isVisible())
                window.findChild<QPushButton *>(QLatin1String(button))->click();
        }
    });
    timer->start(50);
}

// Chooses the teacher whose load row has the most classes with a short subject name.
void showFullestLoad(MainWindow &window) {
    auto *teachers = window.findChild<QTableWidget *>(QStringLiteral("SGPedFIO"));
    auto *load = window.findChild<QTableWidget *>(QStringLiteral("SGPredmet"));
    int best = 0;
    int bestCount = -1;
    for (int row = 0; row < teachers->rowCount(); ++row) {
        teachers->setCurrentCell(row, 1);
        int count = 0;
        for (int column = 0; column < load->columnCount(); ++column) {
            const QTableWidgetItem *item = load->item(0, column);
            const qsizetype length = item ? item->text().size() : 0;
            count += length > 0 && length <= 4 ? 1 : 0;
        }
        if (count > bestCount) {
            best = row;
            bestCount = count;
        }
    }
    teachers->setCurrentCell(best, 1);
    teachers->scrollToItem(teachers->item(best, 1), QAbstractItemView::PositionAtCenter);
    teachers->setFocus();
}

void clickTab(MainWindow &window, Mode mode) {
    Q_EMIT window.tabStrip()->tabClicked(mode);
    settle(300);
}

// The workspace chooser as it asks the first time, answered by the script.
void shootChooser(Camera &camera) {
    QTimer::singleShot(300, [&camera] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        camera.shoot(box, QStringLiteral("chooser.png"));
        box->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    });
    QString folder;
    WorkspaceDialog().ask(true, &folder);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(pictures::programIcon());
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: kranvel-screenshots DEMO_FOLDER OUTDIR\n");
        return 2;
    }
    const QDir demo(QString::fromLocal8Bit(argv[1]));
    if (!demo.exists(QStringLiteral("dataDemo.bcs"))) {
        std::fprintf(stderr, "%s: no demo school (kranvel-cli demo DIR writes one)\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "%s: cannot be made\n", argv[2]);
        return 1;
    }
    Camera camera(out);

    // The demo's week is the one kranvel-cli wrote today.
    const QDate monday = demoWeekMonday(QDate::currentDate());
    NoCredentials credentials;
    MainWindow window(
        {demo.absolutePath(), demo.filePath(QStringLiteral("guard.lock")), &credentials});
    window.resize(1400, 860);
    window.show();
    answerEverything(window);
    settle(500);
    TimetablePage *page = window.timetablePage();

    // The timetable of a day, with the tool panel open.
    openDate(window, monday.addDays(1));
    Q_EMIT page->panelToggleClicked();
    window.resize(1400, 860);
    page->grid()->focusLesson(1, 2);
    camera.shoot(&window, QStringLiteral("timetable.png"));

    // The day to repair: clashes in colour, the idle periods counted.
    openDate(window, monday.addDays(DemoSchool::DayToRepair - 1));
    window.findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(true);
    settle();
    camera.shoot(&window, QStringLiteral("clashes.png"));
    window.findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(false);

    // A subject chosen from the pick list of a cell.
    openDate(window, monday.addDays(1));
    page->grid()->focusLesson(4, 3);
    key(page->grid()->editor(), Qt::Key_Down, Qt::AltModifier);
    settle();
    auto *subjects = window.findChild<PickList *>(QStringLiteral("ListBox4"));
    const QRect cell = page->grid()->cellRectIn({4, 3, CellPart::Lesson}, &window);
    const QRect list =
        subjects->geometry().translated(subjects->parentWidget()->mapTo(&window, QPoint(0, 0)));
    camera.shoot(&window, QStringLiteral("picklist.png"),
                 cell.united(list).adjusted(-160, -90, 260, 20).intersected(window.rect()));
    key(subjects, Qt::Key_Escape);

    // The weekly template.
    clickTab(window, Mode::Template);
    camera.shoot(&window, QStringLiteral("template.png"));

    // The teaching load of a teacher of many classes whose subject fits in the cells.
    clickTab(window, Mode::Load);
    showFullestLoad(window);
    camera.shoot(&window, QStringLiteral("load.png"));

    // The settings.
    clickTab(window, Mode::Settings);
    camera.shoot(&window, QStringLiteral("settings.png"));

    // The hours report over the template week.
    clickTab(window, Mode::Template);
    window.reportWindow()->open();
    settle(800);
    camera.shoot(window.reportWindow(), QStringLiteral("report.png"));
    window.reportWindow()->close();

    shootChooser(camera);
    return camera.ok() ? 0 : 1;
}
