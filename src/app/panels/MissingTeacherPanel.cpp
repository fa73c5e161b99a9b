/*
 * Shows the lessons without a teacher in a read-only text box inside an overlay panel, with the
 * rest of the window disabled under it. setList fills the text; open picks a caption through
 * pickNetUchCaption with the global random generator, disables the window through formEnable and
 * centres the panel. The button hides the panel and enables the window again.
 */
#include "app/panels/MissingTeacherPanel.h"

#include "app/grid/GridFonts.h"
#include "editing/MissingTeachers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace kranvel {

MissingTeacherPanel::MissingTeacherPanel(std::function<void(bool)> formEnable, QWidget *parent)
    : OverlayPanel(QStringLiteral("Не указаны учителя"), QSize(300, 280), parent)
    , m_formEnable(std::move(formEnable))
    , m_memo(new QPlainTextEdit(body()))
    , m_button(new QPushButton(body())) {
    setObjectName(QStringLiteral("Rct_NetUch"));
    titleLabel()->setObjectName(QStringLiteral("Label17"));
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setFont(calibri(12));
    m_memo->setReadOnly(true);
    m_memo->setGeometry(10, 10, 280, 215);
    m_button->setObjectName(QStringLiteral("Button3"));
    m_button->setGeometry(90, 235, 120, 32);
    connect(m_button, &QPushButton::clicked, this, &MissingTeacherPanel::Button3Click);
}

void MissingTeacherPanel::setList(const QString &memo) {
    m_memo->setPlainText(memo);
}

void MissingTeacherPanel::open() {
    // A new caption is picked on each opening, before the panel is shown.
    m_button->setText(pickNetUchCaption(*QRandomGenerator::global()));
    m_formEnable(false);
    showCentred();
    m_button->setFocus();
}

void MissingTeacherPanel::Button3Click() {
    hide();
    m_formEnable(true);
}

} // namespace kranvel
