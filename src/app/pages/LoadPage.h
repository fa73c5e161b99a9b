#pragma once

#include "db/ClassEditor.h"
#include "db/TeacherEditor.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

namespace kranvel {

class Database;
class ListGridView;
class MessageOverlay;
class RoundButton;
class SubjectEditor;
class TeacherClassDialog;
struct Session;

// The load page: the teachers (SGPedFIO), the load of the chosen teacher with one column
// per class (SGPredmet), the round buttons that add a teacher or a class or delete
// everything, their dialog, the subject editor and the two pop-up menus.
class LoadPage : public QWidget {
    Q_OBJECT
public:
    // Panels open over overlayHost; formEnable enables or disables the tabs and pages.
    LoadPage(Session &session, Database &db, MessageOverlay &overlay,
             std::function<void(bool)> formEnable, QWidget *overlayHost, QWidget *parent);

    // Entering the page: the teacher grid is refreshed and the first teacher shown.
    void enter();

Q_SIGNALS:
    // Classes were added or deleted: the timetable may have become available or not.
    void classesChanged();

private:
    void buildMenus();
    void refreshTeachers();
    void refreshLoad(const QString &teacherId);
    void selectFirstTeacher();
    void showTeacherLoad(int row);
    void selectClassColumn(int column);
    void closeDialog();
    void closeSubjectEditor();
    void refreshAfterChange(bool classListChanged);

    void Rectangle68Click();
    void Rectangle66Click();
    void Rectangle72Click();
    void Button8Click();
    void Button9Click();
    void SGPredmetDblCl();
    void MenuItem26Click();
    void MenuItem27Click();
    void MenuItem28Click();
    void MenuItem29Click();
    void MenuItem31Click();
    void MenuItem32Click();
    void moveClass(int mn);

    Session &m_session;
    Database &m_db;
    MessageOverlay &m_overlay;
    std::function<void(bool)> m_formEnable;
    TeacherEditor m_teachers;
    ClassEditor m_classes;
    QString m_teacherId;   // the teacher whose load is shown
    QStringList m_loadRow; // its stored class cells, as the load grid shows them

    RoundButton *m_addTeacher;
    RoundButton *m_addClass;
    RoundButton *m_deleteAll;
    ListGridView *m_teacherGrid;
    QTableWidget *m_loadGrid;
    QLabel *m_noTeachers;
    QLabel *m_noClasses;
    QMenu *m_teacherMenu;
    QMenu *m_classMenu;
    QList<QAction *> m_teacherActions;
    QAction *m_moveLeft = nullptr;
    QAction *m_moveRight = nullptr;
    TeacherClassDialog *m_dialog;
    SubjectEditor *m_subjects;
};

} // namespace kranvel
