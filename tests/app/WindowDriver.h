#pragma once

#include "app/FakeCredentialStore.h"
#include "app/MainWindow.h"
#include "app/widgets/TabStrip.h"
#include "timetable/TabEntry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace kranvel::test {

// A main window on a workspace folder, driven through its widgets as a user would.
class WindowDriver {
public:
    WindowDriver(const QTemporaryDir &dir, FakeCredentialStore &store)
        : window(std::make_unique<MainWindow>(
              StartupOptions{dir.path(), dir.filePath(QStringLiteral("guard.lock")), &store})) {
        window->resize(1200, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T = QWidget>
    T *find(const char *name) const {
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    void click(const char *name) const { QTest::mouseClick(find(name), Qt::LeftButton); }

    // Types text into the widget with the keyboard, one character at a time.
    void type(const char *name, const QString &text) const {
        QWidget *widget = find(name);
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // Clicks the tab of mode, answering "Да" when leaving the grid asks first.
    void openTab(Mode mode) const {
        if (modeSwitchAsks(window->session().mode))
            answerNext(true);
        QTest::mouseClick(window->tabStrip()->button(mode), Qt::LeftButton);
    }

    // Answers the next question with "Да" or "Нет" as soon as it is shown.
    void answerNext(bool yes) const {
        MainWindow *w = window.get();
        QTimer::singleShot(0, w, [w, yes] {
            QTest::mouseClick(w->findChild<QPushButton *>(yes ? QStringLiteral("ButtonSoob1")
                                                              : QStringLiteral("ButtonSoob2")),
                              Qt::LeftButton);
        });
    }

    // The text of the information box when it is shown, else empty.
    QString message() const {
        return find("Rct_soob")->isVisible() ? find<QLabel>("Label10")->text() : QString();
    }
    void closeMessage() const { click("Button1"); }

    // A mouse click or double click in a cell of a grid.
    void clickCell(const char *grid, int row, int column, bool twice = false) const {
        auto *view = find<QAbstractItemView>(grid);
        const QPoint at = view->visualRect(view->model()->index(row, column)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace kranvel::test
