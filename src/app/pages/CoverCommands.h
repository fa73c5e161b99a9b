#pragma once

#include "editing/EntryOutcome.h"

#include <QObject>

#include <functional>

namespace kranvel {

class AbsentTeachersPanel;
class CoverPanel;
class EditHistory;
class UserPrompts;
struct Session;

// The absent teachers of the dated timetable and the cover of their lessons: "Отсутствуют…"
// and the cover panel. Every change of the grid goes through the lesson entry and is one step
// of the history; "Заменить всё" is one step.
class CoverCommands : public QObject {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the window around the panels, which open
    // over panelHost.
    CoverCommands(Session &session, UserPrompts &prompts, EditHistory &history,
                  std::function<void(bool)> formEnable, QWidget *panelHost);

    AbsentTeachersPanel *absentPanel() const { return m_absent; }
    CoverPanel *coverPanel() const { return m_cover; }

    // "Отсутствуют…": the teachers with their ticks, the one named current chosen.
    void chooseAbsent(const QString &current);
    // The cover panel over the lessons of the absent teachers; with none, a message says so.
    void openCover();

Q_SIGNALS:
    // The grid or the absence marks changed: the page shows the day again.
    void handled(const kranvel::EntryOutcome &outcome);
    // "Автоподбор дня": the arrangement is to start on the day as it stands.
    void arrangementRequested();
    // The cover panel shows the lesson of cell (row, column).
    void lessonShown(int row, int column);

private:
    void takeAbsent(const QStringList &absent);
    void cover(int row, int column, const QString &subject);
    void drop(int row, int column);
    void coverAll();
    void showPlan();

    Session &m_session;
    UserPrompts &m_prompts;
    EditHistory &m_history;
    AbsentTeachersPanel *m_absent;
    CoverPanel *m_cover;
};

} // namespace kranvel
