/*
 * An overlay panel that asks which of two names to use, shown as two radio buttons. The caller
 * fills them with offer(), waits for continued or closed, then reads chosen(). The title and the
 * question text come from TeacherWeek.
 */
#include "app/panels/TeacherChoicePanel.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/ClosePicture.h"
#include "editing/TeacherWeek.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kranvel {

TeacherChoicePanel::TeacherChoicePanel(QWidget *parent)
    : OverlayPanel(TeacherWeek::choiceTitle(), QSize(360, 150), parent)
    , m_first(new QRadioButton(body()))
    , m_second(new QRadioButton(body()))
    , m_continue(new QPushButton(QStringLiteral("Продолжить"), body())) {
    setObjectName(QStringLiteral("Rct_uch_rasp_set"));
    titleLabel()->setObjectName(QStringLiteral("Label30"));
    auto *question = new QLabel(TeacherWeek::choiceQuestion(), body());
    question->setObjectName(QStringLiteral("Label31"));
    question->setFont(calibri(14));
    question->setGeometry(15, 8, 330, 24);
    m_first->setObjectName(QStringLiteral("RadioButton7"));
    m_second->setObjectName(QStringLiteral("RadioButton8"));
    m_first->setGeometry(25, 38, 310, 24);
    m_second->setGeometry(25, 66, 310, 24);
    // Both buttons have body() as their parent, so Qt's auto-exclusivity makes them one group:
    // ticking one unticks the other.
    for (QRadioButton *button : {m_first, m_second})
        button->setFont(calibri(14));
    m_continue->setObjectName(QStringLiteral("Button7"));
    m_continue->setGeometry(120, 104, 120, 32);
    auto *close = new ClosePicture(QStringLiteral("Image13"), this);
    connect(m_continue, &QPushButton::clicked, this, &TeacherChoicePanel::continued);
    connect(close, &ClosePicture::clicked, this, &TeacherChoicePanel::closed);
}

void TeacherChoicePanel::offer(const QString &first, const QString &second) {
    m_first->setText(first);
    m_second->setText(second);
    // Ticking the first button clears any earlier choice, so each offer starts on the first name.
    m_first->setChecked(true);
}

QString TeacherChoicePanel::chosen() const {
    // Reads the second name only when its button is ticked; otherwise it returns the first name,
    // which is also the default that offer() ticks.
    return m_second->isChecked() ? m_second->text() : m_first->text();
}

} // namespace kranvel
