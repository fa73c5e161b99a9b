/*
 * Builds the lesson context menu once: the lock and unlock submenus, help, undo and redo, and two
 * groups of items whose visibility is switched by tab. Each item gets an object name, which
 * action() later finds, and emits commandChosen with its LessonCommand; callers never connect to
 * the QActions themselves. The template group starts hidden, while the timetable group keeps the
 * default visibility until setTimetableItemsShown is called.
 */
#include "app/pages/LessonMenu.h"

namespace kranvel {

namespace {

// The spaces line the key names up in the item text; F4 and F5 here are only text, not shortcuts.
const QString CellText = QStringLiteral("Ячейку                F4");
const QString TeacherText = QStringLiteral("Учителя               F5");
const QString UpRightText = QStringLiteral("Вправо и вверх");
const QString DownLeftText = QStringLiteral("Влево и вниз");

// Both the submenu and its menu action carry the name, so findChild<QAction *> finds the action by
// that name.
QMenu *addSubmenu(QMenu *menu, const char *name, const QString &title) {
    QMenu *submenu = menu->addMenu(title);
    submenu->setObjectName(QLatin1String(name));
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

} // namespace

LessonMenu::LessonMenu(QWidget *parent)
    : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenuRasp"));
    setToolTipsVisible(true);

    QMenu *lock = addSubmenu(this, "MenuItem7", QStringLiteral("Блокировать"));
    addCommand(lock, "Z1", CellText, LessonCommand::LockCell);
    addCommand(lock, "MenuItem11", UpRightText, LessonCommand::LockUpRight);
    addCommand(lock, "MenuItem12", DownLeftText, LessonCommand::LockDownLeft);
    addCommand(lock, "MenuItem19", TeacherText, LessonCommand::LockTeacher);
    QMenu *unlock = addSubmenu(this, "MenuItem9", QStringLiteral("Разблокировать"));
    addCommand(unlock, "N1", CellText, LessonCommand::UnlockCell);
    addCommand(unlock, "MenuItem14", UpRightText, LessonCommand::UnlockUpRight);
    addCommand(unlock, "MenuItem15", DownLeftText, LessonCommand::UnlockDownLeft);
    addCommand(unlock, "MenuItem20", TeacherText, LessonCommand::UnlockTeacher);
    addCommand(this, "MenuItem2", QStringLiteral("Справка"), LessonCommand::Help);

    addSeparator();
    addCommand(this, "MenuItemUndo", QStringLiteral("Отменить"), LessonCommand::Undo);
    // Undo takes the platform's standard sequence; Redo is fixed to Ctrl+Y.
    action("MenuItemUndo")->setShortcut(QKeySequence::Undo);
    addCommand(this, "MenuItemRedo", QStringLiteral("Повторить"), LessonCommand::Redo);
    action("MenuItemRedo")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The shortcuts belong to the page; the menu only shows them.
    action("MenuItemUndo")->setShortcutContext(Qt::WidgetShortcut);
    action("MenuItemRedo")->setShortcutContext(Qt::WidgetShortcut);

    // The separator before the absence items is part of the timetable group, so it hides with
    // them.
    m_timetableItems << addSeparator();
    addCommand(this, "MenuItemOtsut", QStringLiteral("Отсутствуют…"),
               LessonCommand::AbsentTeachers);
    addCommand(this, "MenuItemZamena", QStringLiteral("Замена уроков…"), LessonCommand::Cover);
    m_timetableItems << action("MenuItemOtsut") << action("MenuItemZamena");

    // This separator belongs to the template group, so it is hidden whenever the teacher-week
    // items are.
    QAction *separator = addSeparator();
    separator->setObjectName(QStringLiteral("MenuItem24"));
    m_templateItems << separator;
    addCommand(this, "MenuItem25", QStringLiteral("Расписание учителя"),
               LessonCommand::TeacherWeek);
    addCommand(this, "MenuItem1", QStringLiteral("Перенести"), LessonCommand::MoveLesson);
    m_templateItems << action("MenuItem25") << action("MenuItem1");
    // The template items start hidden.
    setTemplateItemsShown(false);
}

void LessonMenu::setHistoryItemsEnabled(bool undo, bool redo) {
    action("MenuItemUndo")->setEnabled(undo);
    action("MenuItemRedo")->setEnabled(redo);
}

void LessonMenu::addCommand(QMenu *menu, const char *name, const QString &text,
                            LessonCommand command) {
    QAction *item = menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    // The command is captured by value, so each item emits its own command.
    connect(item, &QAction::triggered, this, [this, command] { Q_EMIT commandChosen(command); });
}

void LessonMenu::setTemplateItemsShown(bool shown) {
    for (QAction *item : std::as_const(m_templateItems))
        item->setVisible(shown);
}

void LessonMenu::setTimetableItemsShown(bool shown) {
    for (QAction *item : std::as_const(m_timetableItems))
        item->setVisible(shown);
}

// findChild searches recursively, so items inside the submenus are found too. An unknown name
// yields null, so the constructor's action(...) calls depend on the names given to addCommand just
// before them.
QAction *LessonMenu::action(const char *name) const {
    return findChild<QAction *>(QLatin1String(name));
}

} // namespace kranvel
