/*
 * Shows messages and yes/no questions as panels over a host window instead of separate dialogs.
 * inform fills and sizes the information box, disables the window and any visible registered
 * editor panels, and returns at once. Its button hides the box and restores them, except after a
 * Fatal message, when it emits terminateRequested. ask runs a local event loop until Да or Нет
 * answers it, so questions can nest. A stack of PendingQuestion entries holds each waiting call,
 * and the top one is shown. The widget that had focus before the first box opened gets focus back
 * when the last box closes.
 */
#include "app/panels/MessageOverlay.h"

#include "app/panels/OverlayPanel.h"
#include "app/widgets/Pictures.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <algorithm>

namespace kranvel {

namespace {

// CR LF is replaced first; otherwise each of its CR would become a break of its own and the pair
// would show an empty line.
QString displayText(QString text) {
    // Lines are separated by CR, LF or CR LF in the texts of the program.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The information box and its message as they are for a short message.
constexpr QSize InfoBoxSize(270, 164);
constexpr QRect InfoTextArea(8, 8, 255, 86);

QPushButton *makeButton(const QString &name, const QString &text, QRect geometry, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

// Where the information box's button stands when its caption fits.
const QRect InfoButtonPlace(85, 127, 100, 32);

} // namespace

MessageOverlay::MessageOverlay(QWidget *host, std::function<void(bool)> formEnable)
    : QObject(host)
    , m_formEnable(std::move(formEnable)) {
    m_infoBox = new OverlayPanel(QStringLiteral("Информация"), InfoBoxSize, host);
    m_infoBox->setObjectName(QStringLiteral("Rct_soob"));
    m_infoBox->titleLabel()->setObjectName(QStringLiteral("Label9"));
    m_infoText = new QLabel(m_infoBox->body());
    m_infoText->setObjectName(QStringLiteral("Label10"));
    m_infoText->setGeometry(InfoTextArea);
    m_infoText->setAlignment(Qt::AlignCenter);
    m_infoText->setWordWrap(true);
    // Messages may come from the school server: never read as mark-up.
    m_infoText->setTextFormat(Qt::PlainText);
    m_errorPicture = new QLabel(m_infoBox->body());
    m_errorPicture->setObjectName(QStringLiteral("ImgError"));
    m_errorPicture->setGeometry(237, 8, 25, 25);
    m_errorPicture->setPixmap(pictures::error(25));
    m_errorPicture->hide();
    m_infoButton =
        makeButton(QStringLiteral("Button1"), QString(), InfoButtonPlace, m_infoBox->body());
    connect(m_infoButton, &QPushButton::clicked, this, &MessageOverlay::onInfoButton);

    m_questionBox = new OverlayPanel(QStringLiteral("Внимание!"), QSize(297, 148), host);
    m_questionBox->setObjectName(QStringLiteral("Rct_soobDlg"));
    m_questionBox->titleLabel()->setObjectName(QStringLiteral("LabelSoob2"));
    m_questionText = new QLabel(m_questionBox->body());
    m_questionText->setObjectName(QStringLiteral("LabelSoob1"));
    m_questionText->setGeometry(10, 4, 277, 77);
    m_questionText->setAlignment(Qt::AlignCenter);
    m_questionText->setWordWrap(true);
    m_questionText->setTextFormat(Qt::PlainText);
    m_yesButton = makeButton(QStringLiteral("ButtonSoob1"), QStringLiteral("Да"),
                             QRect(32, 85, 88, 32), m_questionBox->body());
    m_noButton = makeButton(QStringLiteral("ButtonSoob2"), QStringLiteral("Нет"),
                            QRect(177, 85, 88, 32), m_questionBox->body());
    connect(m_yesButton, &QPushButton::clicked, this, [this] { answer(true); });
    connect(m_noButton, &QPushButton::clicked, this, [this] { answer(false); });
    // The filter is installed only on these three buttons, so in eventFilter watched is always one
    // of them.
    for (QPushButton *button : {m_infoButton, m_yesButton, m_noButton})
        button->installEventFilter(this);
}

bool MessageOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool escape = key->key() == Qt::Key_Escape;
    if (!enter && !escape)
        return QObject::eventFilter(watched, event);
    // Press and release of Enter and Esc are both swallowed, and the button is clicked only on a
    // release that is not auto-repeated, so holding the key clicks once.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        auto *button = static_cast<QPushButton *>(watched);
        if (escape)
            button = watched == m_infoButton ? m_infoButton : m_noButton;
        button->click();
    }
    return true;
}

void MessageOverlay::keepFocusOnOpening() {
    // Focus is recorded only when no box is open yet, so a nested message keeps the widget from
    // before the first box.
    if (!m_infoBox->isVisible() && !m_questionBox->isVisible())
        m_focusBefore = QApplication::focusWidget();
}

void MessageOverlay::giveFocusBack() {
    QWidget *widget = m_focusBefore;
    m_focusBefore = nullptr;
    // The widget is skipped if it was hidden or disabled while the box was open.
    if (widget && widget->isVisible() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

const QStringList &MessageOverlay::praiseWords() {
    static const QStringList words{
        QStringLiteral("Превосходно!"),   QStringLiteral("Замечательно!"),
        QStringLiteral("Великолепно!"),   QStringLiteral("Шикарно!"),
        QStringLiteral("Восхитительно!"), QStringLiteral("Удивительно!"),
        QStringLiteral("Отлично!"),
    };
    return words;
}

void MessageOverlay::registerEditorPanel(QWidget *panel) {
    m_editorPanels << panel;
}

bool MessageOverlay::editorPanelOpen() const {
    for (const QPointer<QWidget> &panel : m_editorPanels) {
        if (panel && panel->isVisible())
            return true;
    }
    return false;
}

void MessageOverlay::restoreAfterPanel() {
    // With no registered editor panel open the whole window is enabled again. Otherwise the open
    // panels are enabled and the window stays disabled.
    if (!editorPanelOpen()) {
        m_formEnable(true);
        return;
    }
    setOpenPanelsEnabled(true);
}

void MessageOverlay::setOpenPanelsEnabled(bool enabled) {
    for (const QPointer<QWidget> &panel : m_editorPanels) {
        if (panel && panel->isVisible())
            panel->setEnabled(enabled);
    }
}

void MessageOverlay::inform(const QString &text, MessageKind kind) {
    keepFocusOnOpening();
    m_infoText->setText(displayText(text));
    // Beside the error picture the text keeps clear of it on both sides, still centred.
    const int side = kind == MessageKind::Info ? 0 : m_errorPicture->width() + 2;
    m_infoText->setContentsMargins(side, 0, side, 0);
    // The box is sized before the button is placed, because the button moves down by the same
    // extra height.
    const int extra = fitInfoText();
    m_formEnable(false);
    m_errorPicture->setVisible(kind != MessageKind::Info);
    switch (kind) {
    case MessageKind::Info:
    case MessageKind::Warning:
        m_infoButton->setText(praiseWords().at(
            int(QRandomGenerator::global()->bounded(quint32(praiseWords().size())))));
        break;
    case MessageKind::Error:
        m_infoButton->setText(QStringLiteral("Понятно"));
        break;
    case MessageKind::Fatal:
        m_infoButton->setText(fatalButtonText());
        break;
    }
    // The button keeps its centre and grows to show its whole caption.
    const int width =
        std::max(InfoButtonPlace.width(),
                 m_infoButton->fontMetrics().horizontalAdvance(m_infoButton->text()) + 20);
    // The place's centre x is 134, so the left edge is 135 - width / 2. A 100-wide button stays at
    // 85, and a caption needing 140 moves it to 65.
    m_infoButton->setGeometry(InfoButtonPlace.center().x() + 1 - width / 2,
                              InfoButtonPlace.y() + extra, width, InfoButtonPlace.height());
    setOpenPanelsEnabled(false);
    m_infoBox->showCentred();
    m_infoButton->setFocus();
}

int MessageOverlay::fitInfoText() {
    // For example, text that needs 120 pixels in the 86-pixel area gives extra 34, and the label,
    // body and box all grow by 34.
    const int extra =
        qMax(0, m_infoText->heightForWidth(InfoTextArea.width()) - InfoTextArea.height());
    m_infoText->resize(InfoTextArea.width(), InfoTextArea.height() + extra);
    m_infoBox->body()->resize(InfoBoxSize.width(), InfoBoxSize.height() + extra);
    // The fixed size adds the title bar above the body.
    m_infoBox->setFixedSize(InfoBoxSize.width(),
                            InfoBoxSize.height() + extra + OverlayPanel::TitleHeight);
    return extra;
}

void MessageOverlay::onInfoButton() {
    // A Fatal message is recognised by the button's caption, and its box stays open.
    if (m_infoButton->text() == fatalButtonText()) {
        Q_EMIT terminateRequested();
        return;
    }
    m_infoBox->hide();
    m_errorPicture->hide();
    restoreAfterPanel();
    // While a question is open it keeps focus, which is given back when that question ends.
    if (!m_questionBox->isVisible())
        giveFocusBack();
}

bool MessageOverlay::ask(const QString &question) {
    QEventLoop loop;
    PendingQuestion pending{question, &loop};
    keepFocusOnOpening();
    // The entry lives on this call's stack and is removed before it returns; an inner ask pushes
    // its own entry above it.
    m_questions << &pending;
    // questionsPending(true) is sent only for the outermost question, and questionsPending(false)
    // only when the stack empties.
    if (m_questions.size() == 1)
        Q_EMIT questionsPending(true);
    m_formEnable(false);
    setOpenPanelsEnabled(false);
    showQuestion(question);

    // The application quitting ends the wait too; that counts as "Нет".
    loop.exec();
    m_questions.removeOne(&pending);

    if (!m_questions.isEmpty()) {
        // An outer question is still waiting: show it again.
        showQuestion(m_questions.last()->text);
    } else {
        m_questionBox->hide();
        if (!m_infoBox->isVisible()) {
            restoreAfterPanel();
            giveFocusBack();
        }
        Q_EMIT questionsPending(false);
    }
    return pending.yes;
}

void MessageOverlay::showQuestion(const QString &question) {
    m_questionText->setText(displayText(question));
    m_questionBox->showCentred();
    m_yesButton->setFocus();
}

void MessageOverlay::answer(bool yes) {
    if (m_questions.isEmpty())
        return;
    // Only the innermost question is answered. Outer loops cannot return before the inner ask has
    // returned.
    PendingQuestion *current = m_questions.last();
    current->yes = yes;
    current->loop->quit();
}

} // namespace kranvel
