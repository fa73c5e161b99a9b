#pragma once

#include "app/panels/OverlayPanel.h"

class QPushButton;
class QRadioButton;

namespace kranvel {

// Rct_uch_rasp_set: which of the two teachers of a lesson the week is shown for (Label30,
// Label31, RadioButton7, RadioButton8, "Продолжить" Button7, close picture Image13).
class TeacherChoicePanel : public OverlayPanel {
    Q_OBJECT
public:
    explicit TeacherChoicePanel(QWidget *parent);

    // Offers the two names, the first ticked.
    void offer(const QString &first, const QString &second);
    // The name of the ticked radio button.
    QString chosen() const;

    QPushButton *continueButton() const { return m_continue; }

Q_SIGNALS:
    void continued(); // Button7Click
    void closed();    // Image13Click

private:
    QRadioButton *m_first;
    QRadioButton *m_second;
    QPushButton *m_continue;
};

} // namespace kranvel
