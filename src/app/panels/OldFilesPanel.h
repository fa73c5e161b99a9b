#pragma once

#include "app/panels/OverlayPanel.h"

#include <functional>

class QCalendarWidget;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kranvel {

class UserPrompts;
struct Session;

// The panel Rct_soobDelRasp: the user picks a date in Calendar1 and "Продолжить" deletes the
// dated timetables and exports of the days before it.
class OldFilesPanel : public OverlayPanel {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the tab strip and the pages.
    OldFilesPanel(const Session &session, UserPrompts &prompts,
                  std::function<void(bool)> formEnable, QWidget *parent);

    // Rectangle96Click: disables the window and shows the panel centred.
    void open();

private:
    void Button6Click();
    void Image21Click();

    const Session &m_session;
    UserPrompts &m_prompts;
    std::function<void(bool)> m_formEnable;
    QCalendarWidget *m_calendar;
    QPushButton *m_continue;
    QProgressBar *m_busy;
};

} // namespace kranvel
