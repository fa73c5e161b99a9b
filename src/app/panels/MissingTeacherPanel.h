#pragma once

#include "app/panels/OverlayPanel.h"

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace kranvel {

// Rct_NetUch "Не указаны учителя": the lessons without a teacher (Memo1) and a button
// Button3 with one of four captions that closes the panel.
class MissingTeacherPanel : public OverlayPanel {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the rest of the window.
    MissingTeacherPanel(std::function<void(bool)> formEnable, QWidget *parent);

    // The list as the last check left it.
    void setList(const QString &memo);
    // Rct_NetUchit: picks a caption, disables the window and shows the panel.
    void open();

    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *button() const { return m_button; }

private:
    void Button3Click();

    std::function<void(bool)> m_formEnable;
    QPlainTextEdit *m_memo;
    QPushButton *m_button;
};

} // namespace kranvel
