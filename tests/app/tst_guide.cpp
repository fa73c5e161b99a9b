#include "GridWindow.h"
#include "app/GuideWindow.h"
#include "app/panels/ToolPanel.h"
#include "app/widgets/GuideBrowser.h"
#include "app/widgets/ToolButton.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

using namespace kranvel;
using namespace kranvel::test;

// The user's guide built into the program and the keys that reach it and the tabs.
class TestGuide : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f1OpensTheGuide();
    void everyPictureOfTheGuideIsBuiltIn();
    void contentsLinksLeadToTheirSections();
    void keysTableNamesEveryToolKey();
    void ctrlDigitOpensItsTab_data();
    void ctrlDigitOpensItsTab();
};

namespace {

QString guideText() {
    QFile file(GuideWindow::source().toString().replace(QLatin1String("qrc:"), QLatin1String(":")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The pictures the guide names, as written in it: "images/timetable.png", ...
QStringList guidePictures() {
    QStringList pictures;
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (const QRegularExpressionMatch &match : picture.globalMatch(guideText()))
        pictures << match.captured(1);
    return pictures;
}

// The section links the guide's contents names: "#учителя", ...
QStringList sectionLinks() {
    QStringList links;
    static const QRegularExpression link(QStringLiteral(R"(\]\(#([^)]+)\))"));
    for (const QRegularExpressionMatch &match : link.globalMatch(guideText()))
        links << match.captured(1);
    return links;
}

} // namespace

void TestGuide::f1OpensTheGuide() {
    GridWindow w;
    auto *guide = w.window().findChild<GuideWindow *>(QStringLiteral("GuideWindow"));
    QVERIFY(guide);
    QVERIFY(!guide->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->windowTitle(), QStringLiteral("Кранвель — руководство пользователя"));
    const QString shown = guide->browser()->toPlainText();
    for (const char *heading : {"Кранвель — руководство пользователя", "Учителя", "Нагрузка",
                                "Сетка на неделю", "Автоподбор", "Сохранение", "Клавиши"}) {
        QVERIFY2(shown.contains(QString::fromUtf8(heading)), heading);
    }
    // Markdown is rendered, not shown as it is written.
    QVERIFY(!shown.contains(QStringLiteral("## ")));
    QVERIFY(!shown.contains(QStringLiteral("**")));

    // F1 again brings the same guide to the front.
    guide->hide();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(guide->isVisible());
    QCOMPARE(w.window().findChildren<GuideWindow *>().size(), 1);
}

// A picture named in the guide but missing from the program would show as a broken box.
void TestGuide::everyPictureOfTheGuideIsBuiltIn() {
    GridWindow w;
    auto *guide = w.window().findChild<GuideWindow *>(QStringLiteral("GuideWindow"));
    guide->open();
    const QStringList pictures = guidePictures();
    QVERIFY2(pictures.size() >= 3, qPrintable(pictures.join(QLatin1Char(' '))));
    for (const QString &name : pictures) {
        const QImage built(QStringLiteral(":/guide/") + name);
        QVERIFY2(!built.isNull(), qPrintable(name));
        const QVariant shown = guide->browser()->loadResource(
            QTextDocument::ImageResource, guide->browser()->source().resolved(QUrl(name)));
        QImage image = shown.value<QImage>();
        if (image.isNull())
            image.loadFromData(shown.toByteArray());
        QVERIFY2(!image.isNull(), qPrintable(name));
        // Wide screenshots are scaled down to the page, keeping their shape.
        QCOMPARE(image.width(), qMin(built.width(), int(GuideBrowser::MaxPictureWidth)));
        QVERIFY(qAbs(double(image.height()) / image.width() -
                     double(built.height()) / built.width()) < 0.01);
    }
}

// Each link of the contents scrolls its heading to the top, as a click on it does.
void TestGuide::contentsLinksLeadToTheirSections() {
    GridWindow w;
    auto *guide = w.window().findChild<GuideWindow *>(QStringLiteral("GuideWindow"));
    guide->open();
    GuideBrowser *browser = guide->browser();
    const QStringList links = sectionLinks();
    QVERIFY(links.contains(QStringLiteral("клавиши")));
    QVERIFY(links.contains(QStringLiteral("документы-и-отчёты")));
    for (const QString &link : links) {
        browser->verticalScrollBar()->setValue(0);
        QVERIFY2(browser->showSection(link), qPrintable(link));
        QCOMPARE(browser->textCursor().block().text().toLower().left(4), link.left(4));
    }
    QVERIFY(!browser->showSection(QStringLiteral("нет-такого-раздела")));

    browser->verticalScrollBar()->setValue(0);
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("#клавиши")));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Клавиши"));
}

// The keys table of the guide names the key of every tool button, as its hint does.
void TestGuide::keysTableNamesEveryToolKey() {
    GridWindow w;
    const QString guide = guideText();
    const int table = int(guide.indexOf(QStringLiteral("## Клавиши")));
    QVERIFY(table > 0);
    const QString keys = guide.mid(table);
    ToolPanel *tools = w.page()->tools();
    for (Tool tool : tools->tools()) {
        const QString key = tools->button(tool)->shortcut().toString();
        QVERIFY(!key.isEmpty());
        QVERIFY2(keys.contains(QStringLiteral("| **%1**").arg(key)) ||
                     keys.contains(QStringLiteral(", **%1**").arg(key)),
                 qPrintable(key));
    }
    for (const char *key : {"F1", "F4", "F5", "F8", "F9", "Delete", "Alt+↓", "Ctrl+Z"})
        QVERIFY2(keys.contains(QStringLiteral("**%1**").arg(QString::fromUtf8(key))), key);
}

void TestGuide::ctrlDigitOpensItsTab_data() {
    QTest::addColumn<Qt::Key>("digit");
    QTest::addColumn<Mode>("mode");
    QTest::newRow("Ctrl+1") << Qt::Key_1 << Mode::Timetable;
    QTest::newRow("Ctrl+2") << Qt::Key_2 << Mode::Template;
    QTest::newRow("Ctrl+3") << Qt::Key_3 << Mode::Load;
    QTest::newRow("Ctrl+4") << Qt::Key_4 << Mode::Settings;
}

// Ctrl+digit opens the tab as its click does, from any tab, asking first where the click
// asks.
void TestGuide::ctrlDigitOpensItsTab() {
    QFETCH(Qt::Key, digit);
    QFETCH(Mode, mode);
    GridWindow w;
    for (Mode from : {Mode::Timetable, Mode::Settings}) {
        if (w.session().mode != from)
            w.ui->openTab(from);
        QCOMPARE(w.session().mode, from);
        if (modeSwitchAsks(from))
            w.ui->answerNext(true);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.window(),
                        digit, Qt::ControlModifier);
        QCOMPARE(w.session().mode, mode);
        QVERIFY(!w.ui->find("Rct_soobDlg")->isVisible());
    }
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
