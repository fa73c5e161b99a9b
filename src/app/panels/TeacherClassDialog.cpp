/*
 * One overlay dialog that adds or renames either a teacher or a class. open() stores the mode and
 * the title, and shows either the name field or the two choosers. It then focuses whichever input
 * is shown. On saveRequested the caller reads mode() and then teacherName() or className(). Enter
 * in the name field saves just as the button does.
 */
#include "app/panels/TeacherClassDialog.h"

#include "app/widgets/ClosePicture.h"
#include "db/ClassNames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kranvel {

namespace {

constexpr int Width = 260;
constexpr int Height = 108;

} // namespace

// Height counts the title, so the body gets Height minus TitleHeight.
TeacherClassDialog::TeacherClassDialog(QWidget *parent)
    : OverlayPanel(QString(), QSize(Width, Height - TitleHeight), parent)
    , m_name(new QLineEdit(body()))
    , m_grade(new QComboBox(body()))
    , m_letter(new QComboBox(body()))
    , m_save(new QPushButton(QStringLiteral("Сохранить"), body())) {
    setObjectName(QStringLiteral("Rct_Dob_uch_klass"));
    titleLabel()->setObjectName(QStringLiteral("Label39"));

    m_name->setObjectName(QStringLiteral("Edit1"));
    // The name field covers the same row as the two choosers; open() shows only one of the two
    // sets at a time.
    m_name->setGeometry(10, 10, Width - 20, 26);
    m_grade->setObjectName(QStringLiteral("ComboBox4"));
    m_grade->addItems(classGrades());
    m_grade->setGeometry(45, 10, 80, 26);
    m_letter->setObjectName(QStringLiteral("ComboBox5"));
    m_letter->addItems(classLetters());
    m_letter->setMaxVisibleItems(12);
    m_letter->setGeometry(135, 10, 80, 26);
    m_save->setObjectName(QStringLiteral("Button8"));
    m_save->setGeometry(80, 46, 100, 28);
    m_save->setAutoDefault(true);

    connect(m_save, &QPushButton::clicked, this, &TeacherClassDialog::saveRequested);
    connect(m_name, &QLineEdit::returnPressed, this, &TeacherClassDialog::saveRequested);
    connect(new ClosePicture(QStringLiteral("Image20"), this), &ClosePicture::clicked, this,
            &TeacherClassDialog::closeRequested);
}

void TeacherClassDialog::open(Mode mode, const QString &title, bool teacher) {
    m_mode = mode;
    titleLabel()->setText(title);
    // Exactly one input set is visible: the name field for a teacher, the grade and letter
    // choosers for a class.
    m_name->setVisible(teacher);
    m_grade->setVisible(!teacher);
    m_letter->setVisible(!teacher);
    // The panel is enabled again on every open, whatever state it was left in.
    setEnabled(true);
    showCentred();
    if (teacher)
        m_name->setFocus();
    else
        m_grade->setFocus();
}

// The name is filled in before open() gives the field focus.
void TeacherClassDialog::openForTeacher(Mode mode, const QString &title, const QString &name) {
    m_name->setText(name);
    open(mode, title, true);
}

// The choosers are not reset here, so they keep the last grade and letter chosen.
void TeacherClassDialog::openForClass(Mode mode, const QString &title) {
    open(mode, title, false);
}

QString TeacherClassDialog::teacherName() const {
    return m_name->text();
}

QString TeacherClassDialog::className() const {
    // Joined without a separator: grade "5" and letter "А" give "5А".
    return m_grade->currentText() + m_letter->currentText();
}

} // namespace kranvel
