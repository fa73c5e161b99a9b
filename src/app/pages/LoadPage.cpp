/*
 * Builds the load page, which lists the teachers and shows the chosen teacher's load with one
 * column per class. Choosing a teacher row calls showTeacherLoad, which calls refreshLoad to build
 * a single-row grid. That grid's hidden column 0 holds the teacher id, and columns 1 to N hold the
 * class cells. The round buttons, menus and two overlay panels disable the form while a panel is
 * open and re-enable it when the panel closes. Every edit goes through TeacherEditor or
 * ClassEditor. When one succeeds, refreshAfterChange re-enters the page, which reloads the
 * teachers and reselects the first one, and emits classesChanged when the class list changed.
 * m_loadRow mirrors the shown class cells so that the row height can be recomputed after a single
 * cell is saved.
 */
#include "app/pages/LoadPage.h"

#include "app/panels/MessageOverlay.h"
#include "app/panels/SubjectEditor.h"
#include "app/panels/TeacherClassDialog.h"
#include "app/widgets/ListGridView.h"
#include "app/widgets/LoadGridHeader.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/RoundButton.h"
#include "db/Database.h"
#include "db/ListGrids.h"
#include "db/SubjectText.h"
#include "model/Session.h"
#include "timetable/GridShape.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kranvel {

namespace {

// The name column takes 140 of the 190 pixels the teacher grid gets.
constexpr int TeacherNameWidth = 140;
constexpr int TeacherGridWidth = 190;

// Builds the grey label shown in place of a grid whose list is empty.
QLabel *emptyListLabel(const QString &name, const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setContentsMargins(0, 20, 0, 0);
    label->setStyleSheet(QStringLiteral("color: #7A7A7A; font-size: 12pt;"));
    return label;
}

// Adds a menu action that can be found by its object name.
QAction *menuItem(QMenu *menu, const QString &name, const QString &text) {
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

} // namespace

LoadPage::LoadPage(Session &session, Database &db, MessageOverlay &overlay,
                   std::function<void(bool)> formEnable, QWidget *overlayHost, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_db(db)
    , m_overlay(overlay)
    , m_formEnable(std::move(formEnable))
    , m_teachers(session, db, overlay)
    , m_classes(session, db, overlay)
    , m_teacherGrid(new ListGridView(QStringLiteral("SGPedFIO"), TeacherNameWidth, this))
    , m_loadGrid(new QTableWidget(this))
    , m_noTeachers(emptyListLabel(QStringLiteral("LabPedFIOPust"),
                                  QStringLiteral("Список учителей пуст"), this))
    , m_noClasses(emptyListLabel(QStringLiteral("LabPredmetPust"),
                                 QStringLiteral("Список классов пуст"), this))
    , m_teacherMenu(new QMenu(this))
    , m_classMenu(new QMenu(this))
    , m_dialog(new TeacherClassDialog(overlayHost))
    , m_subjects(new SubjectEditor(overlayHost)) {
    setObjectName(QStringLiteral("LoadPage"));

    auto *strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Rectangle64"));
    // Each round button gets its object name, picture, caption and one more text.
    m_addTeacher = new RoundButton(QStringLiteral("Rectangle68"), pictures::addTeacher(40),
                                   QStringLiteral("Добавить учителя"), QStringLiteral("1"), strip);
    m_addClass = new RoundButton(QStringLiteral("Rectangle66"), pictures::addClass(40),
                                 QStringLiteral("Добавить класс"), QStringLiteral("2"), strip);
    m_deleteAll = new RoundButton(QStringLiteral("Rectangle72"), pictures::deleteAll(40),
                                  QStringLiteral("Удалить ВСЁ"), QString(), strip);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(12);
    stripLayout->addWidget(m_addTeacher);
    stripLayout->addWidget(m_addClass);
    // The stretch pushes the delete-everything button to the right end of the strip.
    stripLayout->addStretch(1);
    stripLayout->addWidget(m_deleteAll);

    m_teacherGrid->setFixedWidth(TeacherGridWidth);
    // The empty label gets the grid's width, so the column keeps its size whichever of the two is
    // shown.
    m_noTeachers->setFixedWidth(TeacherGridWidth);
    // The custom menu policy lets the lambda below pick the row under the cursor before the menu
    // opens.
    m_teacherGrid->setContextMenuPolicy(Qt::CustomContextMenu);

    m_loadGrid->setObjectName(QStringLiteral("SGPredmet"));
    m_loadGrid->setHorizontalHeader(new LoadGridHeader(m_loadGrid));
    m_loadGrid->verticalHeader()->hide();
    // Cells are never edited in place. Subjects change only through the subject editor.
    m_loadGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_loadGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_loadGrid->setWordWrap(false);
    m_loadGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont loadFont = m_loadGrid->font();
    loadFont.setPointSize(11);
    m_loadGrid->setFont(loadFont);

    auto *lists = new QGridLayout;
    lists->setHorizontalSpacing(10);
    // Each empty label shares a layout cell with its grid, and refreshTeachers and refreshLoad
    // show only one of each pair.
    lists->addWidget(m_noTeachers, 0, 0);
    lists->addWidget(m_teacherGrid, 0, 0);
    lists->addWidget(m_noClasses, 0, 1);
    lists->addWidget(m_loadGrid, 0, 1);
    // Keeps the teacher column wide even when both of its widgets are hidden.
    lists->setColumnMinimumWidth(0, TeacherGridWidth);
    lists->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(strip);
    layout->addLayout(lists, 1);

    // buildMenus must run before any column is selected, since selectClassColumn uses m_moveLeft
    // and m_moveRight, which it creates.
    buildMenus();
    m_overlay.registerEditorPanel(m_dialog);
    m_overlay.registerEditorPanel(m_subjects);

    connect(m_addTeacher, &RoundButton::clicked, this, &LoadPage::Rectangle68Click);
    connect(m_addClass, &RoundButton::clicked, this, &LoadPage::Rectangle66Click);
    connect(m_deleteAll, &RoundButton::clicked, this, &LoadPage::Rectangle72Click);
    // currentCellChanged passes the new row first. A row of -1, when the current cell is cleared,
    // is ignored.
    connect(m_teacherGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            showTeacherLoad(row);
    });
    // Right-clicking a row makes it current, which through currentCellChanged also shows its load.
    // The menu commands then act on that row. Right-clicking below the last row keeps the old
    // selection.
    connect(m_teacherGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const int row = m_teacherGrid->rowAt(pos.y());
        if (row >= 0)
            m_teacherGrid->setCurrentCell(row, 1);
        m_teacherMenu->popup(m_teacherGrid->viewport()->mapToGlobal(pos));
    });
    connect(m_loadGrid, &QTableWidget::cellClicked, this,
            [this](int, int column) { selectClassColumn(column); });
    // A click on a class heading selects the class cell of the single row.
    connect(m_loadGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_loadGrid->setCurrentCell(0, column);
        selectClassColumn(column);
    });
    connect(m_loadGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        selectClassColumn(column);
        SGPredmetDblCl();
    });
    // Only a class cell of row 0 becomes current. The hidden column 0 and clicks outside the row
    // leave the selection as it was.
    connect(m_loadGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const int column = m_loadGrid->columnAt(pos.x());
        if (column >= 1 && m_loadGrid->rowAt(pos.y()) == 0) {
            m_loadGrid->setCurrentCell(0, column);
            selectClassColumn(column);
        }
        m_classMenu->popup(m_loadGrid->viewport()->mapToGlobal(pos));
    });
    connect(m_dialog, &TeacherClassDialog::saveRequested, this, &LoadPage::Button8Click);
    connect(m_dialog, &TeacherClassDialog::closeRequested, this, &LoadPage::closeDialog);
    connect(m_subjects, &SubjectEditor::saveRequested, this, &LoadPage::Button9Click);
    connect(m_subjects, &SubjectEditor::closeRequested, this, &LoadPage::closeSubjectEditor);

    // No teacher is chosen yet, so the load grid starts hidden.
    refreshTeachers();
    refreshLoad(QString());
}

void LoadPage::buildMenus() {
    m_teacherMenu->setObjectName(QStringLiteral("PopupPedFIO"));
    m_teacherActions << menuItem(m_teacherMenu, QStringLiteral("MenuItem26"),
                                 QStringLiteral("Изменить ФИО"))
                     << menuItem(m_teacherMenu, QStringLiteral("MenuItem27"),
                                 QStringLiteral("Удалить из нагрузки"));
    m_teacherMenu->addSeparator();
    m_teacherActions << menuItem(m_teacherMenu, QStringLiteral("MenuItem28"),
                                 QStringLiteral("Очистить нагрузку учителя"))
                     << menuItem(m_teacherMenu, QStringLiteral("MenuItem29"),
                                 QStringLiteral("Очистить нагрузку у ВСЕХ учителей"));
    // The indexes follow the order of the appends above: change name, remove, clear one load,
    // clear all loads.
    connect(m_teacherActions.at(0), &QAction::triggered, this, &LoadPage::MenuItem26Click);
    connect(m_teacherActions.at(1), &QAction::triggered, this, &LoadPage::MenuItem27Click);
    connect(m_teacherActions.at(2), &QAction::triggered, this, &LoadPage::MenuItem28Click);
    connect(m_teacherActions.at(3), &QAction::triggered, this, &LoadPage::MenuItem29Click);
    // Every command acts on the chosen teacher.
    connect(m_teacherMenu, &QMenu::aboutToShow, this, [this] {
        const bool chosen = !m_teacherGrid->selectedId().isEmpty();
        for (QAction *action : std::as_const(m_teacherActions))
            action->setEnabled(chosen);
    });

    m_classMenu->setObjectName(QStringLiteral("PopupPredmet"));
    // This first item is a disabled heading, not a command.
    menuItem(m_classMenu, QStringLiteral("MenuItem30"), QStringLiteral("Действия с классом"))
        ->setEnabled(false);
    QAction *remove =
        menuItem(m_classMenu, QStringLiteral("MenuItem31"), QStringLiteral("Удалить"));
    QAction *rename =
        menuItem(m_classMenu, QStringLiteral("MenuItem32"), QStringLiteral("Переименовать"));
    QAction *subjects =
        menuItem(m_classMenu, QStringLiteral("MenuItem33"), QStringLiteral("Указать предметы"));
    m_moveLeft = menuItem(m_classMenu, QStringLiteral("MenuItem35"), QStringLiteral("Сдвинуть ←"));
    m_moveRight = menuItem(m_classMenu, QStringLiteral("MenuItem34"), QStringLiteral("Сдвинуть →"));
    connect(remove, &QAction::triggered, this, &LoadPage::MenuItem31Click);
    connect(rename, &QAction::triggered, this, &LoadPage::MenuItem32Click);
    connect(subjects, &QAction::triggered, this, &LoadPage::SGPredmetDblCl);
    connect(m_moveLeft, &QAction::triggered, this, [this] { moveClass(-1); });
    connect(m_moveRight, &QAction::triggered, this, [this] { moveClass(+1); });
    // The subjects can be given only for a class column of a shown load.
    connect(m_classMenu, &QMenu::aboutToShow, this, [this, subjects] {
        subjects->setEnabled(m_loadGrid->isVisible() && m_loadGrid->currentColumn() >= 1);
    });
}

void LoadPage::enter() {
    refreshTeachers();
    selectFirstTeacher();
}

// ObnovitTabl and ShirColonok of "PedFIO".
void LoadPage::refreshTeachers() {
    // With no teachers the grid rows are not rebuilt, only hidden behind the label.
    const bool any = !m_session.mas_Ped.isEmpty();
    if (any)
        m_teacherGrid->setRows(ObnovitTabl(m_db, m_session, ListGrid::PedFIO));
    m_teacherGrid->setVisible(any);
    m_noTeachers->setVisible(!any);
}

// ObnovitTabl and ShirColonok of "Predmet" for one teacher.
void LoadPage::refreshLoad(const QString &teacherId) {
    // With classes but no teacher chosen, the grid and both labels on the right are hidden.
    const bool shown = !m_session.mas_Klass.isEmpty() && !teacherId.isEmpty();
    m_loadGrid->setVisible(shown);
    m_noClasses->setVisible(m_session.mas_Klass.isEmpty());
    if (!shown)
        return;
    // If the query returns no row, a row holding only the id is used, so every class cell reads
    // empty through row.value(j).
    const QStringList row =
        ObnovitTabl(m_db, m_session, ListGrid::Predmet, teacherId).value(0, {teacherId});
    // The leading teacher id is dropped, so m_loadRow[j - 1] belongs to grid column j.
    m_loadRow = row.mid(1);
    const int classes = int(m_session.mas_Klass.size());
    // Repaints are held back while every item is replaced.
    m_loadGrid->setUpdatesEnabled(false);
    m_loadGrid->setColumnCount(classes + 1);
    m_loadGrid->setRowCount(1);
    m_loadGrid->setHorizontalHeaderItem(0, new QTableWidgetItem);
    // Column 0 keeps the teacher id for SGPredmetDblCl and stays hidden.
    m_loadGrid->setItem(0, 0, new QTableWidgetItem(teacherId));
    m_loadGrid->setColumnHidden(0, true);
    for (int j = 1; j <= classes; ++j) {
        m_loadGrid->setHorizontalHeaderItem(
            j, new QTableWidgetItem(NamKlass(m_session, m_session.mas_Klass.at(j - 1).at(1))));
        m_loadGrid->setColumnWidth(j, m_session.settings.columnWidth);
        auto *cell = new QTableWidgetItem(subjectLines(row.value(j)));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setToolTip(cell->text());
        m_loadGrid->setItem(0, j, cell);
    }
    // The row height is computed from all class cells at once.
    m_loadGrid->setRowHeight(0, loadRowHeight(m_loadRow));
    m_loadGrid->setUpdatesEnabled(true);
}

void LoadPage::selectFirstTeacher() {
    if (m_session.mas_Ped.isEmpty() || m_teacherGrid->rowCount() == 0) {
        m_teacherId.clear();
        refreshLoad(QString());
        return;
    }
    {
        // The blocker stops currentCellChanged from loading the load a second time, so
        // showTeacherLoad runs exactly once below.
        const QSignalBlocker blocker(m_teacherGrid);
        m_teacherGrid->setCurrentCell(0, 1);
    }
    showTeacherLoad(0);
}

// SGPedFIOCellClick.
void LoadPage::showTeacherLoad(int row) {
    m_teacherId = m_teacherGrid->idAt(row);
    // An empty teacher list passes an empty id, which hides the load grid.
    refreshLoad(m_session.mas_Ped.isEmpty() ? QString() : m_teacherId);
}

// SGPredmetClick.
void LoadPage::selectClassColumn(int column) {
    // The hidden id column and columns outside the grid are ignored.
    if (column < 1 || column >= m_loadGrid->columnCount())
        return;
    const QTableWidgetItem *header = m_loadGrid->horizontalHeaderItem(column);
    m_classes.selectColumn(column, header ? header->text() : QString());
    // The first class column cannot move left and the last cannot move right. With 5 classes,
    // columnCount is 6, so right is disabled at column 5.
    m_moveLeft->setEnabled(column != 1);
    m_moveRight->setEnabled(column != m_loadGrid->columnCount() - 1);
}

void LoadPage::closeDialog() {
    m_dialog->hide();
    // The form was disabled when the dialog opened.
    m_formEnable(true);
}

void LoadPage::closeSubjectEditor() {
    m_subjects->hide();
    m_formEnable(true);
}

// The lists after a change: the teachers again, the first one chosen.
void LoadPage::refreshAfterChange(bool classListChanged) {
    // enter reselects the first teacher, so any previous teacher selection is lost after a change.
    enter();
    if (classListChanged)
        Q_EMIT classesChanged();
}

void LoadPage::Rectangle68Click() {
    // The dialog opens with an empty name.
    m_formEnable(false);
    m_dialog->openForTeacher(TeacherClassDialog::Mode::AddTeacher,
                             QStringLiteral("Добавить учителя"), QString());
}

void LoadPage::Rectangle66Click() {
    // When ClassEditor refuses a new class, no dialog opens.
    if (!m_classes.mayAddClass())
        return;
    m_formEnable(false);
    m_dialog->openForClass(TeacherClassDialog::Mode::AddClass, QStringLiteral("Добавить класс"));
}

void LoadPage::MenuItem26Click() {
    const QString id = m_teacherGrid->selectedId();
    if (id.isEmpty())
        return;
    // The id is kept because Button8Click renames m_teacherId, not whatever is selected when Save
    // is pressed.
    m_teacherId = id;
    m_formEnable(false);
    m_dialog->openForTeacher(TeacherClassDialog::Mode::RenameTeacher,
                             QStringLiteral("Изменить ФИО"), m_teacherGrid->selectedName());
}

void LoadPage::MenuItem32Click() {
    if (!m_classes.classChosen())
        return;
    m_formEnable(false);
    // The title puts the chosen class heading from the session between the two words.
    m_dialog->openForClass(TeacherClassDialog::Mode::RenameClass, QStringLiteral("Переименовать ") +
                                                                      m_session.zagol_SGPredmet +
                                                                      QStringLiteral(" класс"));
}

// Dispatches Save on the dialog's mode. A failed save leaves the dialog open and the form
// disabled, so the entry can be corrected.
void LoadPage::Button8Click() {
    bool saved = false;
    const TeacherClassDialog::Mode mode = m_dialog->mode();
    switch (mode) {
    case TeacherClassDialog::Mode::AddTeacher:
        saved = m_teachers.addTeacher(m_dialog->teacherName());
        break;
    case TeacherClassDialog::Mode::RenameTeacher:
        saved = m_teachers.renameTeacher(m_teacherId, m_dialog->teacherName());
        break;
    case TeacherClassDialog::Mode::AddClass:
        saved = m_classes.addClass(m_dialog->className());
        break;
    case TeacherClassDialog::Mode::RenameClass:
        saved = m_classes.renameClass(m_dialog->className());
        break;
    }
    if (!saved)
        return;
    closeDialog();
    // Only adding a class emits classesChanged. Renaming a class or changing teachers does not.
    refreshAfterChange(mode == TeacherClassDialog::Mode::AddClass);
}

void LoadPage::MenuItem27Click() {
    const QString id = m_teacherGrid->selectedId();
    // deleteTeacher is asked only when a teacher is selected.
    if (!id.isEmpty() && m_teachers.deleteTeacher(id))
        refreshAfterChange(false);
}

void LoadPage::MenuItem28Click() {
    // The row is read before clearing, so the same teacher's load is shown again afterwards.
    const int row = m_teacherGrid->currentRow();
    const QString id = m_teacherGrid->selectedId();
    if (id.isEmpty() || !m_teachers.clearLoad(id))
        return;
    showTeacherLoad(row);
}

void LoadPage::MenuItem29Click() {
    const int row = m_teacherGrid->currentRow();
    // Clearing every load still requires a chosen teacher, whose row is shown again after the
    // clear.
    if (m_teacherGrid->selectedId().isEmpty() || !m_teachers.clearAllLoads())
        return;
    showTeacherLoad(row);
}

void LoadPage::MenuItem31Click() {
    if (m_classes.deleteClass())
        refreshAfterChange(true);
}

// mn is -1 for a move left and +1 for a move right.
void LoadPage::moveClass(int mn) {
    if (!m_classes.moveClass(mn))
        return;
    refreshAfterChange(false);
    // The refresh rebuilds the load grid, so the moved class is made current again from the column
    // the session holds.
    const int column = m_session.X_SGPredmet;
    m_loadGrid->setCurrentCell(0, column);
    selectClassColumn(column);
    m_loadGrid->setFocus();
}

void LoadPage::Rectangle72Click() {
    if (!m_classes.deleteEverything())
        return;
    refreshAfterChange(true);
}

// SGPredmetDblCl: the subject editor for the current class column.
void LoadPage::SGPredmetDblCl() {
    const int x = m_loadGrid->currentColumn();
    // The column must be a class column of a grid that is shown. For example, with 4 classes only
    // columns 1 to 4 pass.
    if (x < 1 || x > m_session.mas_Klass.size() || !m_loadGrid->isVisible())
        return;
    const QTableWidgetItem *header = m_loadGrid->horizontalHeaderItem(x);
    const QString zagol = header ? header->text().toLower() : QString();
    // The target takes the teacher id from hidden column 0, the database column from the first
    // field of the class entry, and the grid column so that the save can update the right cell.
    const SubjectEditor::Target target{m_loadGrid->item(0, 0)->text(),
                                       Database::classColumn(m_session.mas_Klass.at(x - 1).at(0)),
                                       x};
    m_formEnable(false);
    // The editor starts with the cell's current text.
    m_subjects->open(target, zagol, m_loadGrid->item(0, x)->text());
}

// A failed save leaves the editor open. On success, only the edited cell is updated, not the whole
// grid.
void LoadPage::Button9Click() {
    const SubjectEditor::Target target = m_subjects->target();
    QString cell;
    if (!m_teachers.saveSubjects(target.teacherId, target.column, m_subjects->text(), &cell))
        return;
    if (QTableWidgetItem *item = m_loadGrid->item(0, target.gridColumn)) {
        item->setText(subjectLines(cell));
        item->setToolTip(item->text());
    }
    // m_loadRow is indexed from 0, so grid column j goes to index j - 1, checked against its size.
    if (target.gridColumn >= 1 && target.gridColumn <= m_loadRow.size())
        m_loadRow[target.gridColumn - 1] = cell;
    // The new text may have a different line count, so the height is computed again.
    m_loadGrid->setRowHeight(0, loadRowHeight(m_loadRow));
    closeSubjectEditor();
}

} // namespace kranvel
