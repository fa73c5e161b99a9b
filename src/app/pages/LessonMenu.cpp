#include "app/pages/LessonMenu.h"

#include "app/widgets/ToolButton.h"

namespace kranvel {

namespace {

const QString CellText = QStringLiteral("Ячейку                F4");
const QString TeacherText = QStringLiteral("Учителя               F5");
const QString UpRightText = QStringLiteral("Вправо и вверх");
const QString DownLeftText = QStringLiteral("Влево и вниз");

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

    // The teacher's week comes with a later version: present, but not yet usable.
    QAction *separator = addSeparator();
    separator->setObjectName(QStringLiteral("MenuItem24"));
    m_templateItems << separator;
    for (const auto &[name, text] : {std::pair{"MenuItem25", QStringLiteral("Расписание учителя")},
                                     std::pair{"MenuItem1", QStringLiteral("Перенести")}}) {
        QAction *item = addAction(text);
        item->setObjectName(QLatin1String(name));
        item->setEnabled(false);
        item->setToolTip(ToolButton::unavailableText());
        m_templateItems << item;
    }
    setTemplateItemsShown(false);
}

void LessonMenu::addCommand(QMenu *menu, const char *name, const QString &text,
                            LessonCommand command) {
    QAction *item = menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, [this, command] { Q_EMIT commandChosen(command); });
}

void LessonMenu::setTemplateItemsShown(bool shown) {
    for (QAction *item : std::as_const(m_templateItems))
        item->setVisible(shown);
}

QAction *LessonMenu::action(const char *name) const {
    return findChild<QAction *>(QLatin1String(name));
}

} // namespace kranvel
