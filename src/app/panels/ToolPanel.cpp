/*
 * The top strip of the main window: a tool area of fixed height, centred in the strip. It holds
 * the display-options group, the auto-arrange group (subject locks and ArrangeControls), the
 * actions group (tool buttons, date pickers, absence and cover buttons) and the notes panel.
 * Display options write straight into Session and then emit a signal; showDisplayOptions goes the
 * other way, with signals blocked. The tool buttons are built once from toolPlaces; placeButtons
 * moves or hides them for each mode, and TextKnop sets their hints for a mode and a date. ShirMenu
 * and resizeEvent re-centre the area when the notes are hidden or the strip is resized.
 */
#include "app/panels/ToolPanel.h"

#include "app/panels/ArrangeControls.h"
#include "app/panels/NotesPanel.h"
#include "app/panels/SubjectLockList.h"
#include "app/widgets/DatePicker.h"
#include "timetable/Weekdays.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kranvel {

namespace {

constexpr int GroupTop = 5;
constexpr int GroupHeight = 140;
constexpr int ButtonTop = 24;
constexpr int MarkerSize = 40;

// One row of toolPlaces: the tool, the button's object name and picture, its left x in each mode
// and its shortcut.
struct ToolPlace {
    Tool tool;
    const char *name;
    pictures::ToolPicture picture;
    int timetableLeft; // -1: hidden
    // Follows the same −1 rule in template mode; FromTemplate, Publish and Withdraw are hidden
    // there.
    int templateLeft;
    const char *keys; // the shortcut, in QKeySequence's portable form
};

// Places per mode.
constexpr ToolPlace toolPlaces[] = {
    {Tool::HoursReport, "img_SB8", pictures::ToolPicture::HoursReport, 10, 10, "Ctrl+R"},
    {Tool::TeacherHours, "img_SB3", pictures::ToolPicture::TeacherHours, 50, 50, "Ctrl+T"},
    {Tool::FromTemplate, "img_SB9", pictures::ToolPicture::FromTemplate, 90, -1, "Ctrl+L"},
    {Tool::Clear, "img_SB10", pictures::ToolPicture::Clear, 130, 90, "Ctrl+Shift+Del"},
    {Tool::Save, "img_SB11", pictures::ToolPicture::Save, 170, 130, "Ctrl+S"},
    {Tool::WordExport, "img_SB12", pictures::ToolPicture::WordExport, 210, 170, "Ctrl+D"},
    {Tool::SpreadsheetExport, "img_SB2", pictures::ToolPicture::SpreadsheetExport, 250, 210,
     "Ctrl+E"},
    {Tool::Publish, "img_SB13", pictures::ToolPicture::Publish, 290, -1, "Ctrl+P"},
    {Tool::Withdraw, "img_SB14", pictures::ToolPicture::Withdraw, 330, -1, "Ctrl+Shift+P"},
    {Tool::OpenFolder, "img_SB1", pictures::ToolPicture::OpenFolder, 370, 250, "Ctrl+O"},
    {Tool::Undo, "img_SBUndo", pictures::ToolPicture::Undo, 410, 290, "Ctrl+Z"},
    {Tool::Redo, "img_SBRedo", pictures::ToolPicture::Redo, 450, 330, "Ctrl+Y"},
};

// "Действия" holds the buttons of the mode and the date pickers of the timetable mode.
constexpr int ActionsWidth = 490;
// The width of the actions group in template mode, where the date panel is hidden and the last
// button sits at x = 330.
constexpr int TemplateActionsWidth = 370;

QGroupBox *makeGroup(const QString &name, const QString &title, QRect geometry, QWidget *parent) {
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}

} // namespace

ToolPanel::ToolPanel(Session &session, QWidget *parent)
    : QFrame(parent)
    , m_session(session)
    , m_toolArea(new QWidget(this)) {
    setObjectName(QStringLiteral("sPanel8"));
    setFixedHeight(Height);
    m_toolArea->setObjectName(QStringLiteral("Rectangle100"));
    m_toolArea->setGeometry(0, 0, ToolAreaWidth, Height);

    buildDisplayGroup();
    // The group starts 5 pixels after the display group, which ends at 5 + 190 = 195.
    m_arrange = makeGroup(QStringLiteral("sGroupBox3"), QStringLiteral("Автоподбор"),
                          QRect(200, GroupTop, 390, GroupHeight), m_toolArea);
    m_subjectLocks = new SubjectLockList(session, m_arrange);
    // Placed in the right part of the arrange group; ArrangeControls fills the left part from x =
    // 4.
    m_subjectLocks->setGeometry(205, 16, 178, 118);
    m_arrangeControls = new ArrangeControls(session, m_arrange);
    m_arrangeControls->move(4, 18);
    buildActionsGroup();
    m_notes = new NotesPanel(m_toolArea);
    // Placed 5 pixels after the actions group: it ends at 595 + 490 = 1085, so the notes start at
    // 1090. This position does not change when placeButtons narrows the actions group.
    m_notes->setGeometry(600 + ActionsWidth, GroupTop, NotesWidth, GroupHeight);
}

void ToolPanel::buildDisplayGroup() {
    m_display = makeGroup(QStringLiteral("sGroupBox1"), QStringLiteral("Показывать"),
                          QRect(5, GroupTop, 190, GroupHeight), m_toolArea);
    m_idle = new QCheckBox(QStringLiteral("окна"), m_display);
    m_idle->setObjectName(QStringLiteral("CheckBox4"));
    m_idle->move(10, 24);
    m_clashes = new QRadioButton(QStringLiteral("совпадения"), m_display);
    m_clashes->setObjectName(QStringLiteral("sRadioButton2"));
    m_clashes->setToolTip(QStringLiteral("Показать совпадения уроков (F8)"));
    m_clashes->move(10, 52);
    m_selectedTeacher = new QRadioButton(QStringLiteral("выбранного учителя"), m_display);
    m_selectedTeacher->setObjectName(QStringLiteral("sRadioButton4"));
    m_selectedTeacher->setToolTip(QStringLiteral("Показать предметы выбранного учителя (F9)"));
    m_selectedTeacher->move(10, 78);
    m_noColour = new QRadioButton(QStringLiteral("не выделять цветом"), m_display);
    m_noColour->setObjectName(QStringLiteral("sRadioButton3"));
    m_noColour->move(10, 104);

    // The checkbox updates the session first, then tells listeners.
    connect(m_idle, &QCheckBox::toggled, this, [this](bool on) {
        m_session.showIdle = on;
        Q_EMIT idleOptionToggled(on);
    });
    const auto bind = [this](QRadioButton *button, DisplayMode mode) {
        // toggled fires for the button being turned off as well as the one turned on. Only the one
        // turned on writes displayMode, so each switch gives one displayOptionTicked.
        connect(button, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (!on)
                return;
            m_session.displayMode = mode;
            Q_EMIT displayOptionTicked(mode);
        });
    };
    bind(m_clashes, DisplayMode::Clashes);
    bind(m_selectedTeacher, DisplayMode::SelectedTeacher);
    bind(m_noColour, DisplayMode::None);
    // Called last, after every connection exists, so the initial state comes from the session
    // without sending any signal.
    showDisplayOptions();
}

void ToolPanel::buildActionsGroup() {
    m_actions = makeGroup(QStringLiteral("sGroupBox4"), QStringLiteral("Действия"),
                          QRect(595, GroupTop, ActionsWidth, GroupHeight), m_toolArea);
    m_marker = new QWidget(m_actions);
    m_marker->setObjectName(QStringLiteral("Rectangle105"));
    m_marker->setFixedSize(MarkerSize, MarkerSize);
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A translucent tint (alpha 50 of 255) that marks the hovered button.
    m_marker->setStyleSheet(QStringLiteral("background: rgba(0, 97, 176, 50);"));
    m_marker->hide();

    for (const ToolPlace &place : toolPlaces) {
        auto *button = new ToolButton(QLatin1String(place.name), place.picture, m_actions);
        // The portable form is parsed the same way on every platform.
        button->setShortcut(QKeySequence(QLatin1String(place.keys), QKeySequence::PortableText));
        m_buttons.insert(place.tool, button);
        connect(button, &ToolButton::clicked, this, [this, tool = place.tool] {
            // The hover marker is hidden before the tool's action runs.
            m_marker->hide();
            Q_EMIT toolClicked(tool);
        });
        connect(button, &ToolButton::hovered, this, [this, button](bool inside) {
            m_marker->setVisible(inside);
            // The marker shares m_actions with the buttons, so their coordinates match; it starts
            // 5 pixels above and to the left of the hovered button.
            m_marker->move(button->x() - 5, button->y() - 5);
        });
    }
    // These hints do not depend on the mode; the ones that do are set in TextKnop.
    m_buttons.value(Tool::OpenFolder)->setHint(QStringLiteral("Открыть папку с расписанием"));
    m_buttons.value(Tool::Clear)->setHint(QStringLiteral("Очистить"));
    m_buttons.value(Tool::Undo)->setHint(QStringLiteral("Отменить"));
    m_buttons.value(Tool::Redo)->setHint(QStringLiteral("Повторить"));
    m_buttons.value(Tool::TeacherHours)
        ->setHint(QStringLiteral("Рассчитать количество часов каждого учителя за день"));

    m_datePanel = new QWidget(m_actions);
    m_datePanel->setObjectName(QStringLiteral("Rectangle13"));
    // Sits below the button row at y = 64; its 480-pixel width fits inside the 490-pixel timetable
    // group.
    m_datePanel->setGeometry(5, 64, 480, 70);
    auto *copyLabel = new QLabel(QStringLiteral("Копировать расписание за"), m_datePanel);
    copyLabel->setObjectName(QStringLiteral("sLabel3"));
    copyLabel->setGeometry(5, 4, 210, 26);
    m_copyFromPicker = new DatePicker(QStringLiteral("sDateTimePicker1"), m_datePanel);
    m_copyFromPicker->setGeometry(220, 4, 130, 26);
    auto *editLabel = new QLabel(QStringLiteral("Редактировать расписание на"), m_datePanel);
    editLabel->setObjectName(QStringLiteral("sLabel4"));
    editLabel->setGeometry(5, 38, 210, 26);
    m_editPicker = new DatePicker(QStringLiteral("sDateTimePicker2"), m_datePanel);
    m_editPicker->setGeometry(220, 38, 130, 26);
    m_absent = new QPushButton(QStringLiteral("Отсутствуют…"), m_datePanel);
    m_absent->setObjectName(QStringLiteral("ButtonOtsutstvuyut"));
    m_absent->setToolTip(QStringLiteral("Отметить учителей, отсутствующих в этот день"));
    m_absent->setGeometry(354, 3, 122, 28);
    m_cover = new QPushButton(QStringLiteral("Замена…"), m_datePanel);
    m_cover->setObjectName(QStringLiteral("ButtonZamena"));
    m_cover->setToolTip(QStringLiteral("Заменить уроки отсутствующих учителей"));
    m_cover->setGeometry(354, 37, 122, 28);
    connect(m_absent, &QPushButton::clicked, this, &ToolPanel::absentTeachersClicked);
    connect(m_cover, &QPushButton::clicked, this, &ToolPanel::coverClicked);
}

void ToolPanel::placeButtons(Mode mode) {
    // Any mode other than Template counts as a timetable mode.
    const bool timetable = mode != Mode::Template;
    for (const ToolPlace &place : toolPlaces) {
        const int left = timetable ? place.timetableLeft : place.templateLeft;
        ToolButton *button = m_buttons.value(place.tool);
        // A −1 position hides the button for this mode; otherwise the button moves to its x in the
        // shared row at y = 24.
        button->setVisible(left >= 0);
        if (left >= 0)
            button->move(left, ButtonTop);
    }
    m_datePanel->setVisible(timetable);
    m_actions->resize(timetable ? ActionsWidth : TemplateActionsWidth, GroupHeight);
}

// The hints depend on the mode and the target date. DateShort formats the date for most hints,
// day2 for FromTemplate; "\r\n" splits a hint into lines.
void ToolPanel::TextKnop(Mode mode, const QDate &target) {
    const QString d = DateShort(target);
    const bool timetable = mode != Mode::Template;
    button(Tool::Save)
        ->setHint(timetable ? QStringLiteral("Сохранить расписание на \r\n") + d
                            : QStringLiteral("Сохранить сетку"));
    button(Tool::HoursReport)
        ->setHint(timetable
                      ? QStringLiteral("Рассчитать количество выданных часов за указанный период")
                      : QStringLiteral("Рассчитать количество выданных часов за неделю"));
    button(Tool::FromTemplate)
        ->setHint(timetable ? QStringLiteral("Загрузить расписание на \r\n") + day2(target) +
                                  QStringLiteral("\r\nиз сетки")
                            : QStringLiteral("Загрузить готовый шаблон"));
    button(Tool::WordExport)
        ->setHint(timetable ? QStringLiteral("Сохранить расписание\r\nв файл Word на\r\n") + d
                            : QStringLiteral("Сохранить сетку\r\nв файл Word"));
    button(Tool::SpreadsheetExport)
        ->setHint(timetable ? QStringLiteral("Сохранить расписание\r\nв файл Excel на\r\n") + d
                            : QStringLiteral("Сохранить сетку\r\nв файл Excel"));
    button(Tool::Publish)->setHint(QStringLiteral("Опубликовать расписание\r\nна\r\n") + d);
    button(Tool::Withdraw)->setHint(QStringLiteral("Отменить публикацию\r\nрасписания на\r\n") + d);
}

void ToolPanel::ShirMenu(bool notesShown) {
    m_notes->setVisible(notesShown);
    // Hiding the notes narrows the tool area by NotesWidth, and the area is then centred again for
    // its new width.
    m_toolArea->resize(notesShown ? ToolAreaWidth : ToolAreaWidth - NotesWidth, Height);
    centreToolArea();
}

void ToolPanel::setGroupsEnabled(bool enabled) {
    m_display->setEnabled(enabled);
    m_actions->setEnabled(enabled);
}

void ToolPanel::showDisplayOptions() {
    // The blockers stop these setChecked calls from writing back into the session or emitting
    // idleOptionToggled or displayOptionTicked; they release at the end of the function.
    const QSignalBlocker idle(m_idle);
    const QSignalBlocker clashes(m_clashes);
    const QSignalBlocker selectedTeacher(m_selectedTeacher);
    const QSignalBlocker noColour(m_noColour);
    m_idle->setChecked(m_session.showIdle);
    m_clashes->setChecked(m_session.displayMode == DisplayMode::Clashes);
    m_selectedTeacher->setChecked(m_session.displayMode == DisplayMode::SelectedTeacher);
    m_noColour->setChecked(m_session.displayMode == DisplayMode::None);
}

void ToolPanel::tickDisplayOption(DisplayMode mode) {
    // Any mode other than Clashes or SelectedTeacher falls back to the no-colour option.
    QRadioButton *option = m_noColour;
    if (mode == DisplayMode::Clashes)
        option = m_clashes;
    else if (mode == DisplayMode::SelectedTeacher)
        option = m_selectedTeacher;
    // isEnabled() is also false while setGroupsEnabled(false) has disabled the group, and then
    // nothing is ticked. When the option is enabled, ticking it goes through toggled, so the
    // session and displayOptionTicked update just as for a user's click.
    if (option->isEnabled())
        option->setChecked(true);
}

void ToolPanel::centreToolArea() {
    // The x position is clamped at 0: a 1600-wide strip with a 1400-wide area puts the area at
    // 100, while a 1000-wide strip puts it at 0, flush left.
    m_toolArea->move(qMax(0, (width() - m_toolArea->width()) / 2), 0);
}

void ToolPanel::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    // Re-centres after the base class has handled the resize, so width() already holds the new
    // size.
    centreToolArea();
}

} // namespace kranvel
