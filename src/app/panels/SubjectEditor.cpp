/*
 * Edits one class's list of subjects for a teacher in an overlay panel. open stores the target,
 * sets the caption to the class name and fills the text. Saving and closing only emit signals, so
 * the handler reads target() and text() and hides the panel itself.
 */
#include "app/panels/SubjectEditor.h"

#include "app/widgets/ClosePicture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kranvel {

namespace {

constexpr int Width = 157;
constexpr int Height = 246;

} // namespace

SubjectEditor::SubjectEditor(QWidget *parent)
    : OverlayPanel(QStringLiteral("Предметы"), QSize(Width, Height - TitleHeight), parent)
    , m_caption(new QLabel(body()))
    , m_memo(new QPlainTextEdit(body()))
    , m_save(new QPushButton(QStringLiteral("Сохранить"), body())) {
    setObjectName(QStringLiteral("Rct_Spis_Predmet"));

    m_caption->setObjectName(QStringLiteral("Label35"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setGeometry(0, 4, Width, 20);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);

    m_memo->setObjectName(QStringLiteral("Memo2"));
    m_memo->setGeometry(8, 28, Width - 16, 120);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves the focus rather than entering a tab character into the list.
    m_memo->setTabChangesFocus(true);

    auto *hint = new QLabel(QStringLiteral("Пишите каждый предмет с новой строки"), body());
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setGeometry(4, 150, Width - 8, 32);
    hint->setStyleSheet(QStringLiteral("color: #717171; font-size: 8pt;"));

    m_save->setObjectName(QStringLiteral("Button9"));
    m_save->setGeometry((Width - 100) / 2, 186, 100, 28);

    connect(m_save, &QPushButton::clicked, this, &SubjectEditor::saveRequested);
    connect(new ClosePicture(QStringLiteral("Image15"), this), &ClosePicture::clicked, this,
            &SubjectEditor::closeRequested);
}

void SubjectEditor::open(const Target &target, const QString &className, const QString &subjects) {
    m_target = target;
    m_caption->setText(className + QStringLiteral(" класс"));
    m_memo->setPlainText(subjects);
    // The panel is enabled again on each opening, whatever state it was left in.
    setEnabled(true);
    showCentred();
    m_memo->setFocus();
}

QString SubjectEditor::text() const {
    return m_memo->toPlainText();
}

} // namespace kranvel
