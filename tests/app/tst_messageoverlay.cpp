/*
 * Drives MessageOverlay, the box that shows a message or a yes/no question over a host window,
 * with real clicks, and reads its child widgets back by object name. Each test gets a fresh
 * 800x600 host holding one page widget and an overlay whose enable callback switches that page. A
 * test can therefore see the page disabled while a box shows and enabled once it closes. inform()
 * returns at once and is checked for captions, icon, focus, size and placing. ask() waits for its
 * answer, so the question tests queue their clicks on zero-delay timers before calling it and
 * inspect the result afterwards.
 */
#include "app/panels/MessageOverlay.h"
#include "app/panels/OverlayPanel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kranvel;

// Qt Test calls init() before and cleanup() after every test slot, so no overlay state carries
// from one test to the next.
class TestMessageOverlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void ordinaryMessageShowsPraise();
    void errorKinds_data();
    void errorKinds();
    void fatalButtonEndsTheProgram();
    void buttonReenablesPages();
    void editorPanelStaysEnabledUnderMessage();
    void questionAnswers_data();
    void questionAnswers();
    void nestedQuestionsGetTheirOwnAnswers();
    void draggedBoxIsCentredAgain();

private:
    // findChild searches all descendants of the host, so it reaches buttons inside the overlay's
    // boxes; a name that matches nothing gives a null pointer.
    QPushButton *button(const char *name) const {
        return m_host->findChild<QPushButton *>(QLatin1String(name));
    }
    QLabel *label(const char *name) const {
        return m_host->findChild<QLabel *>(QLatin1String(name));
    }
    // Clicks a button of the question box once the question is showing.
    void clickLater(const char *name) {
        // The zero-delay timer fires the next time events run, which is inside ask()'s own wait,
        // so the click lands on the box ask() is showing; the lambda keeps the raw name pointer,
        // so only string literals suit it.
        QTimer::singleShot(0, this,
                           [this, name] { QTest::mouseClick(button(name), Qt::LeftButton); });
    }

    QWidget *m_host = nullptr;
    QWidget *m_page = nullptr;
    MessageOverlay *m_overlay = nullptr;
};

void TestMessageOverlay::init() {
    m_host = new QWidget;
    m_host->resize(800, 600);
    // The page is a child of the host, so deleting the host in cleanup() removes it along with
    // everything else parented there.
    m_page = new QWidget(m_host);
    // The overlay hands false to this callback when a box opens and true when it closes, which
    // every page-state check below relies on.
    m_overlay = new MessageOverlay(m_host, [this](bool stat) { m_page->setEnabled(stat); });
    m_host->show();
    // Visibility and focus checks only hold once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestMessageOverlay::cleanup() {
    delete m_host;
}

void TestMessageOverlay::ordinaryMessageShowsPraise() {
    QSet<QString> seen;
    // The caption is picked from praiseWords() on each call; sixty calls leave room for at least
    // two different words to appear, which the check after the loop demands.
    for (int i = 0; i < 60; ++i) {
        m_overlay->inform(QStringLiteral("Данные сохранены"));
        const QString caption = button("Button1")->text();
        QVERIFY(MessageOverlay::praiseWords().contains(caption));
        // The whole caption shows, on a button centred in the box.
        const QPushButton *praise = button("Button1");
        // Twelve pixels of room beyond the text width keep the caption from being cut.
        QVERIFY2(praise->fontMetrics().horizontalAdvance(caption) + 12 <= praise->width(),
                 qPrintable(caption));
        // 134 is the middle of the 270-wide box as QRect::center computes it, (0 + 269) / 2 = 134;
        // one pixel of slack is allowed.
        QVERIFY(qAbs(praise->geometry().center().x() - 134) <= 1);
        seen.insert(caption);
    }
    QVERIFY(seen.size() > 1);
    QVERIFY(m_overlay->infoBox()->isVisible());
    QCOMPARE(label("Label9")->text(), QStringLiteral("Информация"));
    QCOMPARE(label("Label10")->text(), QStringLiteral("Данные сохранены"));
    QVERIFY(!label("ImgError")->isVisible());
    QVERIFY(!m_page->isEnabled());
    QCOMPARE(QApplication::focusWidget(), button("Button1"));
    // The info box is 164 high plus the title strip, and 270 wide, the width used for centring
    // above.
    QCOMPARE(m_overlay->infoBox()->size(), QSize(270, 164 + OverlayPanel::TitleHeight));
}

// Warning keeps a praise word on the button, while Error and Fatal get fixed captions; every kind
// shows the error icon.
void TestMessageOverlay::errorKinds_data() {
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<bool>("praise");
    QTest::addColumn<QString>("caption");
    QTest::newRow("warning") << MessageKind::Warning << true << QString();
    QTest::newRow("error") << MessageKind::Error << false << QStringLiteral("Понятно");
    QTest::newRow("fatal") << MessageKind::Fatal << false << QStringLiteral("Какая жаль");
}

void TestMessageOverlay::errorKinds() {
    QFETCH(MessageKind, kind);
    QFETCH(bool, praise);
    QFETCH(QString, caption);
    m_overlay->inform(QStringLiteral("Что-то пошло не так"), kind);
    QVERIFY(label("ImgError")->isVisible());
    if (praise)
        QVERIFY(MessageOverlay::praiseWords().contains(button("Button1")->text()));
    else
        QCOMPARE(button("Button1")->text(), caption);
}

void TestMessageOverlay::fatalButtonEndsTheProgram() {
    // Only the click emits terminateRequested, and the spy must see it exactly once.
    QSignalSpy terminate(m_overlay, &MessageOverlay::terminateRequested);
    m_overlay->inform(QStringLiteral("Программа уже запущена"), MessageKind::Fatal);
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(terminate.size(), 1);
}

void TestMessageOverlay::buttonReenablesPages() {
    m_overlay->inform(QStringLiteral("Готово"));
    QVERIFY(!m_page->isEnabled());
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(m_page->isEnabled());
    QVERIFY(!m_overlay->infoBox()->isVisible());
}

void TestMessageOverlay::editorPanelStaysEnabledUnderMessage() {
    // An editor registered with the overlay is switched by the overlay itself: disabled while the
    // message shows and enabled after the click, while the page keeps the disabled state set
    // before the message.
    auto *editor = new QWidget(m_host);
    editor->setObjectName(QStringLiteral("Rct_Spis_Predmet"));
    m_overlay->registerEditorPanel(editor);
    m_page->setEnabled(false);
    editor->show();
    m_overlay->inform(QStringLiteral("Заполните ФИО учителя"));
    QVERIFY(!editor->isEnabled());
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(editor->isEnabled());
    QVERIFY(!m_page->isEnabled());
}

void TestMessageOverlay::questionAnswers_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("yes");
    // Row names are the button captions; ButtonSoob1 answers true.
    QTest::newRow("Да") << QStringLiteral("ButtonSoob1") << true;
    QTest::newRow("Нет") << QStringLiteral("ButtonSoob2") << false;
}

void TestMessageOverlay::questionAnswers() {
    QFETCH(QString, buttonName);
    QFETCH(bool, yes);
    bool focusOnYes = false;
    bool pagesDisabled = false;
    QString title;
    // The lambda runs inside ask()'s wait, records what shows while the question is open, then
    // clicks; the captured locals outlive it because ask() returns only after the click.
    QTimer::singleShot(0, this, [&] {
        focusOnYes = QApplication::focusWidget() == button("ButtonSoob1");
        pagesDisabled = !m_page->isEnabled();
        title = label("LabelSoob2")->text();
        QTest::mouseClick(m_host->findChild<QPushButton *>(buttonName), Qt::LeftButton);
    });
    QCOMPARE(m_overlay->ask(QStringLiteral("Удалить 5а класс?")), yes);
    QVERIFY(focusOnYes);
    QVERIFY(pagesDisabled);
    QCOMPARE(title, QStringLiteral("Внимание!"));
    QVERIFY(!m_overlay->questionBox()->isVisible());
    QVERIFY(m_page->isEnabled());
    // The captions are still "Да" and "Нет" after the box closes.
    QCOMPARE(button("ButtonSoob1")->text(), QStringLiteral("Да"));
    QCOMPARE(button("ButtonSoob2")->text(), QStringLiteral("Нет"));
}

void TestMessageOverlay::nestedQuestionsGetTheirOwnAnswers() {
    bool inner = true;
    QString textAfterInner;
    // The outer ask() is waiting when this runs; the first queued click fires inside the inner
    // ask() and answers it, and the second, queued after the inner one returns, answers the outer.
    QTimer::singleShot(0, this, [&] {
        // While the outer question waits, a second question is asked and answered "Нет".
        clickLater("ButtonSoob2");
        inner = m_overlay->ask(
            QStringLiteral("Несохраненные данные будут удалены.\r\nЗакрыть программу?"));
        textAfterInner = label("LabelSoob1")->text();
        clickLater("ButtonSoob1");
    });
    const bool outer = m_overlay->ask(QStringLiteral("Удалить 5а класс?"));
    QVERIFY(!inner);
    QVERIFY(outer);
    // After the inner question closes, the label shows the outer question's text again.
    QCOMPARE(textAfterInner, QStringLiteral("Удалить 5а класс?"));
    QVERIFY(!m_overlay->questionBox()->isVisible());
}

void TestMessageOverlay::draggedBoxIsCentredAgain() {
    m_overlay->inform(QStringLiteral("Готово"));
    OverlayPanel *box = m_overlay->infoBox();
    const QPoint centred = box->pos();
    // Press at (20, 10) and move to (80, 60) with the left button held, a drag of (60, 50); the
    // move event is sent directly so that its buttons() include the left button.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 60), box->mapToGlobal(QPointF(80, 60)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(80, 60));
    QCOMPARE(box->pos(), centred + QPoint(60, 50));
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    m_overlay->inform(QStringLiteral("Готово"));
    // A new message puts the box back where it was first centred, not where it was dragged.
    QCOMPARE(box->pos(), centred);
}

QTEST_MAIN(TestMessageOverlay)
#include "tst_messageoverlay.moc"
