#pragma once

#include "app/panels/OverlayPanel.h"
#include "editing/CoverCandidates.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace kranvel {

struct Session;

// "Замена отсутствующих учителей": the lessons of the absent teachers still to cover, for the
// lesson chosen the subjects that can take its place, best first, and the teachers free then
// who teach the class nothing. Up and Down choose in a list, Left and Right go from one list
// to the other, Enter puts the chosen subject in, Delete takes the lesson out ("Снять
// урок"), Esc closes.
class CoverPanel : public OverlayPanel {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the rest of the window.
    CoverPanel(const Session &session, std::function<void(bool)> formEnable, QWidget *parent);

    // Shows the panel over the window with the plan.
    void open(const QList<LessonCover> &plan);
    // Shows a new plan, the lesson chosen staying at its place in the list.
    void showPlan(const QList<LessonCover> &plan);
    // A line under the lists: what the last command did.
    void setStatus(const QString &text);
    void close();

    // The lesson and the candidate chosen; none when the lists are empty.
    const LessonCover *chosenLesson() const;
    const CoverCandidate *chosenCandidate() const;

    QListWidget *lessons() const { return m_lessons; }
    QListWidget *candidates() const { return m_candidates; }
    QLabel *freeTeachers() const { return m_free; }
    QLabel *status() const { return m_status; }
    QPushButton *coverButton() const { return m_cover; }
    QPushButton *dropButton() const { return m_drop; }
    QPushButton *coverAllButton() const { return m_coverAll; }
    QPushButton *arrangeButton() const { return m_arrange; }

Q_SIGNALS:
    void coverChosen(int row, int column, const QString &subject);
    void dropRequested(int row, int column);
    void coverAllRequested();
    void arrangeRequested();
    void lessonShown(int row, int column);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLesson(int index);
    void chooseCover();
    void chooseDrop();
    QString className(int column) const;

    const Session &m_session;
    std::function<void(bool)> m_formEnable;
    QList<LessonCover> m_plan;
    QListWidget *m_lessons;
    QListWidget *m_candidates;
    QLabel *m_free;
    QLabel *m_status;
    QPushButton *m_cover;
    QPushButton *m_drop;
    QPushButton *m_coverAll;
    QPushButton *m_arrange;
    QPushButton *m_close;
};

} // namespace kranvel
