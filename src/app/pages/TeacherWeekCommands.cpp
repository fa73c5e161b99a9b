/*
 * Runs the teacher-week panels for a template cell. RaspisanieUcitelya asks TeacherWeek what to
 * open and then shows a message, a two-teacher choice panel or the week panel. While either panel
 * is open, the surrounding window is disabled through formEnable. The window is enabled again when
 * the panel closes or the choice continues. In the week panel, a cell click asks TeacherWeek for
 * text to point at, and the move button asks it to move the lesson. On success the view closes and
 * lessonMoved reports the emptied cell.
 */
#include "app/pages/TeacherWeekCommands.h"

#include "app/panels/TeacherChoicePanel.h"
#include "app/panels/TeacherWeekPanel.h"
#include "model/UserPrompts.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>

namespace kranvel {

TeacherWeekCommands::TeacherWeekCommands(Session &session, UserPrompts &prompts,
                                         EditHistory &history, std::function<void(bool)> formEnable,
                                         QWidget *panelHost)
    : QObject(panelHost)
    , m_session(session)
    , m_prompts(prompts)
    , m_formEnable(std::move(formEnable))
    , m_week(session, &history)
    , m_choice(new TeacherChoicePanel(panelHost))
    , m_view(new TeacherWeekPanel(panelHost)) {
    connect(m_choice, &TeacherChoicePanel::continued, this, &TeacherWeekCommands::Button7Click);
    connect(m_choice, &TeacherChoicePanel::closed, this, &TeacherWeekCommands::closeChoice);
    connect(m_view, &TeacherWeekPanel::cellClicked, this,
            &TeacherWeekCommands::StringGrid3CellClick);
    connect(m_view, &TeacherWeekPanel::moveRequested, this, &TeacherWeekCommands::Rectangle44Click);
    connect(m_view, &TeacherWeekPanel::closed, this, &TeacherWeekCommands::closeView);
}

void TeacherWeekCommands::RaspisanieUcitelya(int y, int x, int reg) {
    const TeacherWeek::Opening opening = m_week.RaspisanieUcitelya(y, x, reg);
    // A message takes priority: it is shown and nothing else opens.
    if (!opening.message.isEmpty()) {
        m_prompts.inform(opening.message);
        return;
    }
    // Exactly two candidates open the choice panel, and Button7Click continues with the teacher
    // picked there. The week panel's mode label is set now, before that panel opens.
    if (opening.choice.size() == 2) {
        m_choice->offer(opening.choice.at(0), opening.choice.at(1));
        m_view->mode()->setText(QString::number(m_week.reg()));
        // Rct_uch_rasp_set_SoobPokaz
        m_formEnable(false);
        m_choice->showCentred();
        m_choice->continueButton()->setFocus();
        return;
    }
    // With no message, no two-way choice and an empty teacher, nothing opens.
    if (!opening.teacher.isEmpty())
        RaspUchSetki(opening.teacher);
}

void TeacherWeekCommands::Button7Click() {
    m_choice->hide();
    m_formEnable(true);
    // The choice panel is hidden and the window enabled before RaspUchSetki disables it again for
    // the week panel.
    RaspUchSetki(m_choice->chosen());
}

void TeacherWeekCommands::RaspUchSetki(const QString &uch) {
    const TeacherWeekGrid &week = m_week.RaspUchSetki(uch);
    m_view->showWeek(week, m_week.reg() == 1, QStringLiteral("Учитель ") + uch);
    m_view->mode()->setText(QString::number(m_week.reg()));
    // Rct_rasp_ucitelya_SoobPokaz
    m_formEnable(false);
    m_view->showCentred();
    m_view->selectFirstDay();
    m_week.shown();
}

void TeacherWeekCommands::StringGrid3CellClick(int row, int column) {
    // Clicks are ignored until a row is selected. TeacherWeek may return no text, and then nothing
    // is pointed at.
    if (!m_view->rowSelected())
        return;
    const std::optional<QString> text =
        m_week.StringGrid3CellClick(row, column, *QRandomGenerator::global());
    if (text)
        m_view->pointAt(row, column, *text);
}

void TeacherWeekCommands::Rectangle44Click() {
    // The view closes only when the move reports success. Otherwise the panel stays open as it
    // was.
    if (!m_week.Rectangle44Click(m_view->rowSelected(), m_prompts))
        return;
    closeView();
    EntryOutcome outcome;
    // PodshetKolUr of the emptied cell: the weekday badges go.
    outcome.weekCount = WeekCount();
    // countCell takes the lesson's original row, vibr_ur_y_star, and its column, so the page
    // recounts the cell the lesson left.
    outcome.countCell = {m_week.vibr_ur_y_star(), m_week.vibr_ur_x()};
    Q_EMIT lessonMoved(outcome);
}

void TeacherWeekCommands::closeChoice() {
    m_choice->hide();
    m_formEnable(true);
}

void TeacherWeekCommands::closeView() {
    m_view->hide();
    m_formEnable(true);
}

} // namespace kranvel
