/*
 * Builds one note as a widget: an outer frame holding a coloured box with four white header labels
 * and a rich-text body, plus a delete button on the frame. The constructor fills the labels from
 * the note's fields and turns the text into HTML through noteTextHtml with white underlined links.
 * heightFor tells a list how tall the bubble must be at a given width, and resizeEvent places
 * every part by fixed offsets. A clicked link is opened only when isBrowserLink accepts it, and
 * the delete button emits deleteRequested with the note's key.
 */
#include "app/panels/NoteBubble.h"

#include "app/widgets/NoteBox.h"
#include "app/widgets/NoteCloseButton.h"
#include "server/NoteHtml.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace kranvel {

namespace {

constexpr int SideSpace = 10; // Rectangle2 and Rectangle16
constexpr int HeaderTop = 5;  // Rectangle102
constexpr int HeaderRow = 11; // Rectangle45 and Rectangle101
constexpr int HeaderGap = 12; // Rectangle103 and the pixel under it
// 5 + 2 * 11 + 12 = 39.
constexpr int TextTop = HeaderTop + 2 * HeaderRow + HeaderGap; // 39 below the box's top
constexpr int TextBottom = 9;                                  // what the frame adds under the text
constexpr int DateWidth = 73;                                  // Label12 and Label66
constexpr int HeaderFontPx = 10;
constexpr int TextFontPx = 12;
constexpr int CloseRight = 25; // from the right edge of the frame to the button
constexpr int CloseTop = 5;

const QString LinkStyle = QStringLiteral("color:#ffffff; text-decoration:underline;");

// White text, through the palette: style sheets cost too much for a list of bubbles.
void makeWhite(QLabel *label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    label->setPalette(palette);
}

// Header labels show plain text, so mark-up in the note's fields is shown as typed.
QLabel *headerLabel(const QString &name, const QString &text, Qt::Alignment alignment,
                    QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFixedHeight(HeaderRow);
    QFont font = label->font();
    font.setPixelSize(HeaderFontPx);
    label->setFont(font);
    makeWhite(label);
    return label;
}

} // namespace

// The key is copied into the bubble, so deleteRequested does not depend on the note object it was
// built from.
NoteBubble::NoteBubble(const Zametka &note, QWidget *parent)
    : QWidget(parent)
    , m_key(note.key())
    , m_box(new NoteBox(note.color(), this))
    , m_date(headerLabel(QStringLiteral("Label12"), note.dat, Qt::AlignLeft, m_box))
    , m_name(headerLabel(QStringLiteral("Label64"), note.im, Qt::AlignRight, m_box))
    , m_time(headerLabel(QStringLiteral("Label66"), note.tim, Qt::AlignLeft, m_box))
    , m_position(headerLabel(QStringLiteral("Label68"), note.dolgn, Qt::AlignRight, m_box))
    , m_text(new QLabel(m_box))
    , m_close(new NoteCloseButton(this)) {
    setObjectName(QStringLiteral("Rct_soob1"));
    m_text->setObjectName(QStringLiteral("lab_soob"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setText(noteTextHtml(note.soobsen, LinkStyle));
    m_text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The label opens no link itself; the linkActivated handler below decides which links go to
    // the browser.
    m_text->setOpenExternalLinks(false);
    QFont font = m_text->font();
    font.setPixelSize(TextFontPx);
    m_text->setFont(font);
    makeWhite(m_text);
    connect(m_text, &QLabel::linkActivated, this, [](const QString &link) {
        const QUrl url(link);
        if (isBrowserLink(url))
            QDesktopServices::openUrl(url);
    });

    m_close->setToolTip(QString());
    m_close->raise();
    connect(m_close, &NoteCloseButton::clicked, this, [this] { Q_EMIT deleteRequested(m_key); });
}

int NoteBubble::textWidth(int width) const {
    // The box is width - RightSpace wide, less SideSpace on each side: a width of 300 gives 300 -
    // 10 - 20 = 270. Never below 1, so heightForWidth always gets a positive width.
    return qMax(1, width - RightSpace - 2 * SideSpace);
}

int NoteBubble::heightFor(int width) const {
    // Example: 15 + 39 + text + 9 + 15, so a text 40 pixels high needs a bubble 118 high.
    return TopSpace + TextTop + m_text->heightForWidth(textWidth(width)) + TextBottom + BottomSpace;
}

void NoteBubble::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int boxWidth = width() - RightSpace;
    // The box leaves TopSpace above it and RightSpace to its right, where the delete button is
    // placed.
    m_box->setGeometry(0, TopSpace, boxWidth, height() - TopSpace - BottomSpace);
    const int inner = boxWidth - 2 * SideSpace;
    // The right-hand column starts 2 pixels after the date column: 10 + 73 + 2 = 85.
    const int besideDate = SideSpace + DateWidth + 2;
    // The author's name stays clear of the delete button.
    const int besideButton = CloseRight + NoteCloseButton::Size - RightSpace - SideSpace + 2;
    m_date->setGeometry(SideSpace, HeaderTop, DateWidth, HeaderRow);
    // Widths clamp at zero, so a very narrow bubble shrinks the right-hand column to nothing
    // instead of getting a negative size.
    m_name->setGeometry(besideDate, HeaderTop, qMax(0, inner - DateWidth - 2 - besideButton),
                        HeaderRow);
    m_time->setGeometry(SideSpace, HeaderTop + HeaderRow, DateWidth, HeaderRow);
    m_position->setGeometry(besideDate, HeaderTop + HeaderRow, qMax(0, inner - DateWidth - 2),
                            HeaderRow);
    // The same width heightFor used, so the text gets the height the list measured for it.
    m_text->setGeometry(SideSpace, TextTop, textWidth(width()),
                        qMax(0, m_box->height() - TextTop - TextBottom));
    m_close->move(width() - CloseRight - NoteCloseButton::Size, CloseTop);
    m_close->raise();
}

} // namespace kranvel
