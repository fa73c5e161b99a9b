#pragma once

#include "model/UserPrompts.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QEventLoop;
class QLabel;
class QPushButton;
class QWidget;

namespace kranvel {

class OverlayPanel;

// The information box Rct_soob and the question box Rct_soobDlg, drawn inside the main
// window over its disabled pages.
class MessageOverlay : public QObject, public UserPrompts {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the tab strip and the pages.
    MessageOverlay(QWidget *host, std::function<void(bool)> formEnable);

    // Rct_SoobPokaz: shows the message and returns at once.
    void inform(const QString &text, MessageKind kind = MessageKind::Info) override;
    // Dial: shows the question and waits, keeping the window live, until it is answered.
    bool ask(const QString &question) override;

    // Panels that stay open under a message: while one is visible, closing a message
    // re-enables it instead of the pages.
    void registerEditorPanel(QWidget *panel);

    OverlayPanel *infoBox() const { return m_infoBox; }
    OverlayPanel *questionBox() const { return m_questionBox; }

    // The seven words of praise of an ordinary message.
    static const QStringList &praiseWords();
    static QString fatalButtonText() { return QStringLiteral("Какая жаль"); }

Q_SIGNALS:
    // The button of a fatal message was pressed: the program ends at once.
    void terminateRequested();
    // A question opened while none was open (true), or the last open one was answered.
    void questionsPending(bool pending);

protected:
    // Enter presses the focused button and Esc the refusing one, both on the key's release,
    // so that the release does not reach the widget the keyboard goes back to.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PendingQuestion {
        QString text;
        QEventLoop *loop = nullptr;
        bool yes = false;
    };

    void onInfoButton();
    // A message longer than the box holds makes the box taller, so that none of it is cut off;
    // returns how much taller it is than for a short message.
    int fitInfoText();
    void showQuestion(const QString &question);
    void answer(bool yes);
    void restoreAfterPanel();
    bool editorPanelOpen() const;
    // Enables or disables the registered panels that are open.
    void setOpenPanelsEnabled(bool enabled);
    // The widget that had the keyboard before the first box opened gets it back when the
    // last one closes.
    void keepFocusOnOpening();
    void giveFocusBack();

    std::function<void(bool)> m_formEnable;
    OverlayPanel *m_infoBox;
    QLabel *m_infoText;
    QLabel *m_errorPicture;
    QPushButton *m_infoButton;
    OverlayPanel *m_questionBox;
    QLabel *m_questionText;
    QPushButton *m_yesButton;
    QPushButton *m_noButton;
    QList<PendingQuestion *> m_questions;
    QList<QPointer<QWidget>> m_editorPanels;
    QPointer<QWidget> m_focusBefore;
};

} // namespace kranvel
