/*
 * Shows a notes list in a group box: a refresh button at top right, a centred status label and a
 * scroll area of stacked note bubbles. setNotes connects the list's status, notes and
 * refresh-enabled changes to the panel and the refresh click to the list, then shows the current
 * state. Every notes change deletes all bubbles and builds new ones; placeBubbles stacks them by
 * their heightFor and sizes the inner widget, which the scroll area does not resize. placeChildren
 * keeps the scroll area inside the margins and re-stacks only when its geometry changes.
 */
#include "app/panels/NotesPanel.h"

#include "app/panels/NoteBubble.h"
#include "app/widgets/Pictures.h"
#include "model/Colors.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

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
    , m_list(new QWidget) {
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
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(colors::SG_zagol_text));
    m_status->setPalette(palette);
    // The label stays hidden until showStatus receives a status other than Hidden.
    m_status->hide();

    m_scroll->setObjectName(QStringLiteral("Scroll_Govorim_soob"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // placeBubbles sets the inner widget's size from the bubbles' heights, so the scroll area must
    // not resize it.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    // Carriage returns become line feeds so the label breaks its lines there.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_status->setText(text);
    // The size must be current before placeChildren, which centres the label by its width and
    // height.
    m_status->adjustSize();
    m_status->setVisible(status != NotesStatus::Hidden);
    placeChildren();
}

void NotesPanel::rebuild() {
    for (NoteBubble *bubble : std::as_const(m_bubbles)) {
        bubble->hide();
        // Hidden at once and deleted only on return to the event loop.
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
                    // The pointer and the key are captured by value, so the deferred call never
                    // touches the bubble, which a rebuild may already have deleted; with the notes
                    // list as context, the call is dropped if the list is destroyed first.
                    QTimer::singleShot(0, notes, [notes, key] { notes->ZametkaClose(key); });
                });
        m_bubbles.append(bubble);
        bubble->show();
    }
    placeBubbles();
}

void NotesPanel::placeBubbles() {
    const auto stack = [this](int width) {
        int top = 0;
        for (NoteBubble *bubble : std::as_const(m_bubbles)) {
            const int height = bubble->heightFor(width);
            bubble->setGeometry(0, top, width, height);
            top += height;
        }
        return top;
    };
    // Two passes, since the bubbles' heights depend on width: if the stack at full width is taller
    // than the scroll area, a scroll bar takes up room and the bubbles are stacked again at the
    // narrower width. Example: an area 300 by 200 with bubbles 250 high in all and a bar 15 wide
    // is stacked again at 285.
    int width = m_scroll->width();
    int height = stack(width);
    if (height > m_scroll->height()) {
        width -= m_scroll->verticalScrollBar()->sizeHint().width();
        height = stack(width);
    }
    m_list->resize(qMax(0, width), height);
}

void NotesPanel::placeChildren() {
    const QRect area(Side, Top, qMax(0, width() - 2 * Side), qMax(0, height() - Top - Bottom));
    // Only a moved or resized area re-stacks the bubbles, so a status change that moves nothing
    // costs no relayout.
    if (m_scroll->geometry() != area) {
        m_scroll->setGeometry(area);
        placeBubbles();
    }
    // The refresh button sits in the heading, 10 pixels from the right edge and 2 from the top.
    m_refresh->move(width() - Side - RefreshSize.width(), 2);
    m_status->move((width() - m_status->width()) / 2, (height() - m_status->height()) / 2);
}

void NotesPanel::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    placeChildren();
}

} // namespace kranvel
