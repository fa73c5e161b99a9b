#include "app/FakeCredentialStore.h"
#include "app/MainWindow.h"
#include "app/panels/MessageOverlay.h"
#include "app/panels/OverlayPanel.h"
#include "app/widgets/TabStrip.h"
#include "db/SingleInstanceGuard.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kranvel;

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartInAnEmptyFolder();
    void closingAsksFirst();
    void secondInstanceOnlySaysSo();
};

namespace {

// The tests never touch the system credential store.
StartupOptions optionsFor(const QTemporaryDir &dir) {
    static kranvel::test::FakeCredentialStore credentials;
    return {dir.path(), dir.filePath(QStringLiteral("guard.lock")), &credentials};
}

} // namespace

void TestMainWindow::firstStartInAnEmptyFolder() {
    QTemporaryDir dir;
    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Кранвель 1.5.8 (60121)"));
    for (const char *folder : {"r_data", "setka", "raspisanie"})
        QVERIFY(QFileInfo(dir.filePath(QLatin1String(folder))).isDir());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("data.bcs"))));

    TabStrip *tabs = window.tabStrip();
    QVERIFY(!tabs->button(Mode::Timetable)->isEnabled());
    QVERIFY(!tabs->button(Mode::Template)->isEnabled());
    QVERIFY(tabs->button(Mode::Load)->isEnabled());
    QVERIFY(tabs->button(Mode::Settings)->isEnabled());
    QCOMPARE(tabs->button(Mode::Timetable)->fill(), colors::Active);
    QCOMPARE(tabs->button(Mode::Load)->fill(), colors::Inactive);
    for (const char *page : {"Tab_1", "Tab_2", "Tab_4"})
        QVERIFY(!window.findChild<QWidget *>(QLatin1String(page))->isVisible());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("SpeedB2"))->text(),
             QStringLiteral("Нагрузка"));
    QCOMPARE(tabs->button(Mode::Load)->size(), QSize(100, 25));

    // The timetable tab is the active one: leaving it asks first.
    QTimer::singleShot(0, &window, [&window] {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ButtonSoob1")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(tabs->button(Mode::Settings), Qt::LeftButton);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("Tab_4"))->isVisible());
    QCOMPARE(tabs->button(Mode::Settings)->fill(), colors::Active);
    QCOMPARE(tabs->button(Mode::Timetable)->fill(), colors::Inactive);
    QCOMPARE(window.session().mode, Mode::Settings);
}

void TestMainWindow::closingAsksFirst() {
    QTemporaryDir dir;
    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto answerWith = [&](const char *button) {
        QTimer::singleShot(0, &window, [&window, button] {
            QTest::mouseClick(window.findChild<QPushButton *>(QLatin1String(button)),
                              Qt::LeftButton);
        });
    };

    QString question;
    QTimer::singleShot(0, &window, [&] {
        question = window.findChild<QLabel *>(QStringLiteral("LabelSoob1"))->text();
    });
    answerWith("ButtonSoob2");
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(question, QStringLiteral("Несохраненные данные будут удалены.\nЗакрыть программу?"));
    QCOMPARE(window.session().RecExit, 0);

    answerWith("ButtonSoob1");
    QVERIFY(window.close());
    QCOMPARE(window.session().RecExit, 1);
}

void TestMainWindow::secondInstanceOnlySaysSo() {
    QTemporaryDir dir;
    SingleInstanceGuard first(dir.filePath(QStringLiteral("guard.lock")));
    QVERIFY(first.tryAcquire());

    MainWindow window(optionsFor(dir));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.anotherInstanceRunning());
    QVERIFY(window.overlay()->infoBox()->isVisible());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label10"))->text(),
             QStringLiteral("Программа уже запущена"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    QCOMPARE(button->text(), QStringLiteral("Какая жаль"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("data.bcs"))));

    QSignalSpy terminate(&window, &MainWindow::terminateRequested);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(terminate.size(), 1);
    QVERIFY(window.close());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
