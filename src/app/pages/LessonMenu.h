#pragma once

#include <QMenu>

namespace kranvel {

// The commands of the lesson context menu.
enum class LessonCommand {
    LockCell,       // Z1
    LockUpRight,    // MenuItem11
    LockDownLeft,   // MenuItem12
    LockTeacher,    // MenuItem19
    UnlockCell,     // N1
    UnlockUpRight,  // MenuItem14
    UnlockDownLeft, // MenuItem15
    UnlockTeacher,  // MenuItem20
    Help,           // MenuItem2
    TeacherWeek,    // MenuItem25 "Расписание учителя"
    MoveLesson,     // MenuItem1 "Перенести"
    Undo,           // "Отменить"
    Redo,           // "Повторить"
    AbsentTeachers, // "Отсутствуют…"
    Cover,          // "Замена уроков…"
};

// PopupMenuRasp: the context menu of lesson cells, lock pictures and lock labels, with the
// submenus "Блокировать" and "Разблокировать", "Справка" and, in the template tab, the
// items of the teacher's week; in the timetable tab, the absent teachers and their cover.
class LessonMenu : public QMenu {
    Q_OBJECT
public:
    explicit LessonMenu(QWidget *parent);

    // The items of the teacher's week are shown in the template tab only.
    void setTemplateItemsShown(bool shown);
    // The items of the absent teachers are shown in the timetable tab only.
    void setTimetableItemsShown(bool shown);
    // The undo and redo items are usable when there is a step to undo or redo.
    void setHistoryItemsEnabled(bool undo, bool redo);

    QAction *action(const char *name) const;

Q_SIGNALS:
    void commandChosen(kranvel::LessonCommand command);

private:
    void addCommand(QMenu *menu, const char *name, const QString &text, LessonCommand command);

    QList<QAction *> m_templateItems;
    QList<QAction *> m_timetableItems;
};

} // namespace kranvel
