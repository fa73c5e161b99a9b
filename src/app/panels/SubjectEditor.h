#pragma once

#include "app/panels/OverlayPanel.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kranvel {

// Rct_Spis_Predmet: the subjects of one teacher in one class, one per line (Memo2).
// It remembers which load cell it edits until it is opened again.
class SubjectEditor : public OverlayPanel {
    Q_OBJECT
public:
    // The load cell being edited: the teacher's row, the class column and its grid column.
    struct Target {
        QString teacherId;
        QString column;
        int gridColumn = 0;
    };

    explicit SubjectEditor(QWidget *parent);

    // Opens for the class named className with the given subjects, one per line.
    void open(const Target &target, const QString &className, const QString &subjects);

    const Target &target() const { return m_target; }
    QString text() const;

Q_SIGNALS:
    void saveRequested();  // Button9
    void closeRequested(); // Image15

private:
    Target m_target;
    QLabel *m_caption;
    QPlainTextEdit *m_memo;
    QPushButton *m_save;
};

} // namespace kranvel
