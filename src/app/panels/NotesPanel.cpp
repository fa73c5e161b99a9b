#include "app/panels/NotesPanel.h"

#include "app/panels/NoteBubble.h"
#include "app/widgets/Pictures.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kranvel {

namespace {

constexpr int Side = 10;   // Rectangle9 and Rectangle10
constexpr int Top = 25;    // the heading Rectangle11 and Rectangle107
constexpr int Bottom = 10; // Rectangle12
const QSize RefreshSize(25, 20);

} // namespace

NotesPanel::NotesPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("Заметки"), parent)
    , m_refresh(new QToolButton(this))
    , m_status(new QLabel(QStringLiteral("Пусто"), this))
    , m_scroll(new QScrollArea(this))
    , m_list(new QWidget)
    , m_listLayout(new QVBoxLayout(m_list)) {
    setObjectName(QStringLiteral("sGroupBox9"));
    m_refresh->setObjectName(QStringLiteral("Image22"));
    m_refresh->setToolTip(QStringLiteral("Обновить"));
    m_refresh->setIcon(pictures::refresh(RefreshSize));
    m_refresh->setIconSize(RefreshSize);
    m_refresh->setFixedSize(RefreshSize);
    m_refresh->setAutoRaise(true);
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_refresh->setFocusPolicy(Qt::NoFocus);

    m_status->setObjectName(QStringLiteral("Lab_zamet"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(false);
    m_status->setStyleSheet(QStringLiteral("color: #2D2D2D;"));
    m_status->hide();

    m_scroll->setObjectName(QStringLiteral("Scroll_Govorim_soob"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("#Scroll_Govorim_soob { background: transparent; }"));
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_listLayout->addStretch(1);
    m_scroll->setWidget(m_list);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    // The status label shows through the scroll box where no bubble stands.
    m_status->raise();
    m_scroll->raise();
    m_refresh->raise();
    placeChildren();
}

void NotesPanel::setNotes(NotesList *notes) {
    m_notes = notes;
    connect(notes, &NotesList::statusChanged, this, &NotesPanel::showStatus);
    connect(notes, &NotesList::notesChanged, this, &NotesPanel::rebuild);
    connect(notes, &NotesList::refreshEnabledChanged, m_refresh, &QWidget::setEnabled);
    connect(m_refresh, &QToolButton::clicked, notes, &NotesList::Image22Click);
    showStatus(notes->status());
    m_refresh->setEnabled(notes->refreshEnabled());
    rebuild();
}

void NotesPanel::showStatus(NotesStatus status) {
    QString text = notesStatusText(status);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_status->setText(text);
    m_status->adjustSize();
    m_status->setVisible(status != NotesStatus::Hidden);
    placeChildren();
}

void NotesPanel::rebuild() {
    for (NoteBubble *bubble : std::as_const(m_bubbles)) {
        bubble->hide();
        bubble->deleteLater();
    }
    m_bubbles.clear();
    if (!m_notes)
        return;
    for (const Zametka &note : m_notes->notes()) {
        auto *bubble = new NoteBubble(note, m_list);
        // The question runs after the click has been handled: the list may be rebuilt while
        // it waits.
        connect(bubble, &NoteBubble::deleteRequested, m_notes,
                [notes = m_notes](const QString &key) {
                    QTimer::singleShot(0, notes, [notes, key] { notes->ZametkaClose(key); });
                });
        m_listLayout->insertWidget(m_listLayout->count() - 1, bubble);
        m_bubbles.append(bubble);
    }
}

void NotesPanel::placeChildren() {
    m_scroll->setGeometry(Side, Top, qMax(0, width() - 2 * Side), qMax(0, height() - Top - Bottom));
    m_refresh->move(width() - Side - RefreshSize.width(), 2);
    m_status->move((width() - m_status->width()) / 2, (height() - m_status->height()) / 2);
}

void NotesPanel::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    placeChildren();
}

} // namespace kranvel
