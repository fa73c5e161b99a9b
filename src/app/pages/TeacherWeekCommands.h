#pragma once

#include "editing/EntryOutcome.h"
#include "editing/TeacherWeek.h"

#include <QObject>

#include <functional>

namespace kranvel {

class EditHistory;
class TeacherChoicePanel;
class TeacherWeekPanel;
class UserPrompts;
struct Session;

// "Расписание учителя" and "Перенести" of the lesson menu in the template tab: the choice of
// teacher, the week view and the move of the lesson to another weekday.
class TeacherWeekCommands : public QObject {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the window around the panels, which open
    // over panelHost.
    TeacherWeekCommands(Session &session, UserPrompts &prompts, EditHistory &history,
                        std::function<void(bool)> formEnable, QWidget *panelHost);

    TeacherChoicePanel *choicePanel() const { return m_choice; }
    TeacherWeekPanel *weekPanel() const { return m_view; }

    // MenuItem25Click: the week (reg 0) or the move (reg 1) of the lesson of cell (y, x).
    void RaspisanieUcitelya(int y, int x, int reg);

Q_SIGNALS:
    // The lesson moved: the page shows the grid again and hides the weekday badges.
    void lessonMoved(const kranvel::EntryOutcome &outcome);

private:
    void Button7Click();
    void RaspUchSetki(const QString &uch);
    void StringGrid3CellClick(int row, int column);
    void Rectangle44Click();
    void closeChoice();
    void closeView();

    Session &m_session;
    UserPrompts &m_prompts;
    std::function<void(bool)> m_formEnable;
    TeacherWeek m_week;
    TeacherChoicePanel *m_choice;
    TeacherWeekPanel *m_view;
};

} // namespace kranvel
