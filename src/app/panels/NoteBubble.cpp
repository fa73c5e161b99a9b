#include "app/panels/NoteBubble.h"

#include "app/widgets/NoteCloseButton.h"
#include "server/NoteHtml.h"

#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace kranvel {

namespace {

constexpr int SideSpace = 10; // Rectangle2 and Rectangle16
constexpr int HeaderTop = 5;  // Rectangle102
constexpr int HeaderRow = 11; // Rectangle45 and Rectangle101
constexpr int HeaderGap = 12; // Rectangle103 and the pixel under it
constexpr int TextBottom = 9; // what the frame adds under the text
constexpr int DateWidth = 73; // Label12 and Label66
constexpr int HeaderFontPx = 10;
constexpr int TextFontPx = 12;
constexpr int CloseRight = 25; // from the right edge of the frame to the button
constexpr int CloseTop = 5;
constexpr qreal GlowOpacity = 0.6;
constexpr qreal GlowBlur = 14;

const QString LinkStyle = QStringLiteral("color:#ffffff; text-decoration:underline;");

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
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

// rightSpace keeps the right label clear of the delete button.
QHBoxLayout *headerRow(QLabel *left, QLabel *right, int rightSpace) {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, rightSpace, 0);
    row->setSpacing(2);
    left->setFixedWidth(DateWidth);
    row->addWidget(left);
    row->addWidget(right, 1);
    return row;
}

QString rgba(Argb argb) {
    const QColor c = QColor::fromRgba(argb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

} // namespace

NoteBubble::NoteBubble(const Zametka &note, QWidget *parent)
    : QWidget(parent)
    , m_key(note.key())
    , m_box(new QWidget(this))
    , m_text(new QLabel(m_box))
    , m_close(new NoteCloseButton(this)) {
    setObjectName(QStringLiteral("Rct_soob1"));
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, TopSpace, RightSpace, BottomSpace);
    frame->addWidget(m_box);

    const Argb color = note.color();
    m_box->setObjectName(QStringLiteral("Rct_soob2"));
    m_box->setAttribute(Qt::WA_StyledBackground);
    m_box->setStyleSheet(
        QStringLiteral("#Rct_soob2 { background: %1; border-radius: 10px; }").arg(rgba(color)));
    // GlowEffect2: the note's colour, softly, around the box.
    QColor glowColor = QColor::fromRgba(color);
    glowColor.setAlpha(qRound(glowColor.alpha() * GlowOpacity));
    auto *glow = new QGraphicsDropShadowEffect(m_box);
    glow->setColor(glowColor);
    glow->setBlurRadius(GlowBlur);
    glow->setOffset(0, 0);
    m_box->setGraphicsEffect(glow);

    auto *box = new QVBoxLayout(m_box);
    box->setContentsMargins(SideSpace, HeaderTop, SideSpace, TextBottom);
    box->setSpacing(0);
    const int besideButton = CloseRight + NoteCloseButton::Size - RightSpace - SideSpace + 2;
    box->addLayout(headerRow(headerLabel(QStringLiteral("Label12"), note.dat, Qt::AlignLeft, m_box),
                             headerLabel(QStringLiteral("Label64"), note.im, Qt::AlignRight, m_box),
                             besideButton));
    box->addLayout(
        headerRow(headerLabel(QStringLiteral("Label66"), note.tim, Qt::AlignLeft, m_box),
                  headerLabel(QStringLiteral("Label68"), note.dolgn, Qt::AlignRight, m_box), 0));
    box->addSpacing(HeaderGap);
    box->addWidget(m_text);

    m_text->setObjectName(QStringLiteral("lab_soob"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setText(noteTextHtml(note.soobsen, LinkStyle));
    m_text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_text->setOpenExternalLinks(false);
    QFont font = m_text->font();
    font.setPixelSize(TextFontPx);
    m_text->setFont(font);
    m_text->setStyleSheet(QStringLiteral("color: white;"));
    connect(m_text, &QLabel::linkActivated, this, [](const QString &link) {
        const QUrl url(link);
        if (isBrowserLink(url))
            QDesktopServices::openUrl(url);
    });

    m_close->setToolTip(QString());
    m_close->raise();
    connect(m_close, &NoteCloseButton::clicked, this, [this] { Q_EMIT deleteRequested(m_key); });
}

void NoteBubble::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_close->move(width() - CloseRight - NoteCloseButton::Size, CloseTop);
    m_close->raise();
}

} // namespace kranvel
