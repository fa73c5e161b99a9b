#pragma once

#include "app/panels/OverlayPanel.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kranvel {

// Rct_Dob_uch_klass: the dialog that adds or renames a teacher (Edit1) or a class (the
// grade ComboBox4 and the letter ComboBox5). Its title says what "Сохранить" does.
class TeacherClassDialog : public OverlayPanel {
    Q_OBJECT
public:
    enum class Mode { AddTeacher, RenameTeacher, AddClass, RenameClass };

    explicit TeacherClassDialog(QWidget *parent);

    // Opens for a teacher with the name field holding name.
    void openForTeacher(Mode mode, const QString &title, const QString &name);
    // Opens for a class; the choosers keep their last choice.
    void openForClass(Mode mode, const QString &title);

    Mode mode() const { return m_mode; }
    QString teacherName() const;
    // The chosen grade followed by the chosen letter.
    QString className() const;

Q_SIGNALS:
    void saveRequested();  // Button8
    void closeRequested(); // Image20

private:
    void open(Mode mode, const QString &title, bool teacher);

    Mode m_mode = Mode::AddTeacher;
    QLineEdit *m_name;
    QComboBox *m_grade;
    QComboBox *m_letter;
    QPushButton *m_save;
};

} // namespace kranvel
