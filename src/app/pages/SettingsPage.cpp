/*
 * Builds the settings page as three fixed-width columns inside a scroll area: server and timetable
 * options, document formatting options, and the rooms and blocked-subject lists. Most controls
 * write their value to the page's SettingsStore the moment they change, and a few handlers also
 * emit a signal so other parts of the window follow. showSettings fills every storing control from
 * the session with signals blocked, then emits the effects explicitly, so loading never writes
 * values back. The server group's two signals are forwarded unchanged, and enter reloads the two
 * list grids.
 */
#include "app/pages/SettingsPage.h"

#include "app/pages/BlockedSubjectsGroup.h"
#include "app/pages/RoomsGroup.h"
#include "app/pages/ServerSettingsGroup.h"
#include "app/widgets/ColumnWidthSlider.h"
#include "app/widgets/WrappingCheckBox.h"
#include "db/LessonsPerDay.h"
#include "model/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

namespace kranvel {

namespace {

// Width in pixels shared by all three columns; each column is fixed to it.
constexpr int ColumnWidth = 330;

QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent) {
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QRadioButton *radio(const QString &name, const QString &text, QWidget *parent) {
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A group of two radio buttons side by side.
QGroupBox *radioGroup(const QString &title, QRadioButton *first, QRadioButton *second,
                      QWidget *parent) {
    auto *group = new QGroupBox(title, parent);
    // Radio buttons are auto-exclusive only among siblings with the same parent. Moving both
    // buttons into the group pairs them with each other and not with radio buttons in other groups
    // of the same column.
    first->setParent(group);
    second->setParent(group);
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch(1);
    return group;
}

// Adds the numbers from..to inclusive, so item index i stands for from + i. showSettings and the
// change handlers depend on this offset: with from = 3, index 2 means 5.
QComboBox *numberChooser(const QString &name, int from, int to, QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (int n = from; n <= to; ++n)
        combo->addItem(QString::number(n));
    combo->setMaxVisibleItems(12);
    return combo;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The handler of a radio button: writes its value only when it becomes checked.
template <typename Setter>
void whenChecked(QRadioButton *button, Setter setter) {
    // Reacting only to checked == true means a switch calls the setter once, for the newly checked
    // button. The partner's unchecking is ignored. Because the connection's context is the button,
    // the connection ends when the button is destroyed.
    QObject::connect(button, &QRadioButton::toggled, button, [setter](bool checked) {
        if (checked)
            setter();
    });
}

} // namespace

SettingsPage::SettingsPage(Session &session, Database &db, UserPrompts &prompts,
                           ServerPassword &password, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_db(db)
    , m_prompts(prompts)
    , m_store(session, db)
    , m_server(new ServerSettingsGroup(session, m_store, password, nullptr))
    , m_rooms(new RoomsGroup(session, db, prompts, nullptr))
    , m_blocked(new BlockedSubjectsGroup(session, db, prompts, nullptr)) {
    setObjectName(QStringLiteral("SettingsPage"));

    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(12);
    // Both build functions also create and assign the control members, so they must run before
    // showSettings uses those members.
    columns->addWidget(buildTimetableColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildDocumentColumn(), 0, Qt::AlignTop);
    auto *lists = new QVBoxLayout;
    // With stretch 1 each, the two lists share any extra height equally but do not shrink below
    // these heights.
    m_rooms->setMinimumHeight(180);
    m_blocked->setMinimumHeight(200);
    lists->addWidget(m_rooms, 1);
    lists->addWidget(m_blocked, 1);
    auto *listColumn = new QWidget(content);
    listColumn->setLayout(lists);
    listColumn->setFixedWidth(ColumnWidth);
    lists->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(listColumn);
    // The trailing stretch keeps the columns packed to the left when the page is wider than their
    // combined width.
    columns->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content grows with the viewport. When the viewport is narrower than the fixed columns,
    // scroll bars appear instead of the columns shrinking.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(m_server, &ServerSettingsGroup::useServerChanged, this,
            &SettingsPage::useServerChanged);
    connect(m_server, &ServerSettingsGroup::serverAddressChanged, this,
            &SettingsPage::serverAddressChanged);
}

QWidget *SettingsPage::buildTimetableColumn() {
    auto *column = new QWidget;
    column->setFixedWidth(ColumnWidth);
    // m_server was created without a parent and is owned by this column from here on.
    m_server->setParent(column);

    auto *timetable = new QGroupBox(QStringLiteral("Расписание"), column);
    // This combo's index is offset by MinLessons and the passes combo's index by MinPasses. Every
    // place that converts between index and value must use the matching constant.
    m_lessons = numberChooser(QStringLiteral("ComboBox1"), SettingsStore::MinLessons,
                              SettingsStore::MaxLessons, timetable);
    m_passes = numberChooser(QStringLiteral("ComboBox2"), SettingsStore::MinPasses,
                             SettingsStore::MaxPasses, timetable);
    auto *passesLabel =
        wrappedLabel(QStringLiteral("Количество проходов при автоподборе"), timetable);
    passesLabel->setObjectName(QStringLiteral("Label24"));
    passesLabel->setToolTip(QStringLiteral(
        "Программа подберет указанное количество вариантов расписания и\rвыведет в качестве "
        "итогового то расписание, в котором наименьшее количество окон.\rБольшее количество "
        "проходов требует большее количество времени."));
    m_animate = checkBox(QStringLiteral("CheckBox2"),
                         QStringLiteral("Анимировать перетаскивание уроков"), timetable);
    m_keepHeight = new WrappingCheckBox(
        QStringLiteral("CheckBox6"),
        QStringLiteral("Не изменять размер окна при показе (скрытии) панели инструментов"),
        timetable);

    auto *lessonsRow = new QHBoxLayout;
    lessonsRow->addWidget(
        wrappedLabel(QStringLiteral("Максимальное количество уроков: [1]+[2] смена"), timetable),
        1);
    lessonsRow->addWidget(m_lessons);
    auto *passesRow = new QHBoxLayout;
    passesRow->addWidget(passesLabel, 1);
    passesRow->addWidget(m_passes);
    auto *timetableLayout = new QVBoxLayout(timetable);
    timetableLayout->addLayout(lessonsRow);
    timetableLayout->addLayout(passesRow);
    timetableLayout->addWidget(m_animate);
    timetableLayout->addWidget(m_keepHeight);

    auto *deleteOld = new QPushButton(QStringLiteral("Удалить старое расписание"), column);
    deleteOld->setObjectName(QStringLiteral("Rectangle96"));
    deleteOld->setCursor(Qt::PointingHandCursor);
    deleteOld->setMinimumHeight(32);
    deleteOld->setStyleSheet(
        QStringLiteral("QPushButton { background: #D32F2F; color: white; border: none;"
                       " font-weight: bold; padding: 4px 12px; }"
                       "QPushButton:hover { background: #B71C1C; }"));

    auto *restore = new QPushButton(QStringLiteral("Восстановить из копии…"), column);
    restore->setObjectName(QStringLiteral("RestoreFromCopy"));
    restore->setToolTip(QStringLiteral("Заменить базу данных одной из ежедневных резервных "
                                       "копий из папки backup"));
    restore->setCursor(Qt::PointingHandCursor);
    restore->setMinimumHeight(32);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_server);
    layout->addWidget(timetable);
    layout->addWidget(deleteOld);
    layout->addWidget(restore);

    // currentIndexChanged also fires when the index is set in code. That is why showSettings and
    // ComboBox1Change block the combo before setting its index.
    connect(m_lessons, &QComboBox::currentIndexChanged, this, &SettingsPage::ComboBox1Change);
    connect(m_passes, &QComboBox::currentIndexChanged, this, &SettingsPage::ComboBox2Change);
    connect(m_animate, &QCheckBox::toggled, this, [this](bool on) { m_store.setAnimateMoves(on); });
    connect(m_keepHeight, &QCheckBox::toggled, this,
            [this](bool on) { m_store.setKeepWindowHeight(on); });
    // The delete and restore buttons only emit signals, and the window that receives them does the
    // work.
    connect(deleteOld, &QPushButton::clicked, this, &SettingsPage::deleteOldTimetablesRequested);
    connect(restore, &QPushButton::clicked, this, &SettingsPage::restoreFromCopyRequested);
    return column;
}

QWidget *SettingsPage::buildDocumentColumn() {
    auto *column = new QWidget;
    column->setFixedWidth(ColumnWidth);

    auto *widthGroup = new QGroupBox(QStringLiteral("Ширина колонок в Расписании и Сетке"), column);
    m_columnWidth = new ColumnWidthSlider(widthGroup);
    auto *widthLayout = new QVBoxLayout(widthGroup);
    widthLayout->addWidget(m_columnWidth);

    m_smallLetters = radio(QStringLiteral("RadioButton9"), QStringLiteral("Строчная"), column);
    m_capitalLetters = radio(QStringLiteral("RadioButton10"), QStringLiteral("Заглавная"), column);
    m_portrait = radio(QStringLiteral("RadioButton1"), QStringLiteral("Книжная"), column);
    m_landscape = radio(QStringLiteral("RadioButton2"), QStringLiteral("Альбомная"), column);
    m_namesInRow = radio(QStringLiteral("RadioButton3"), QStringLiteral("в строчку"), column);
    m_namesInColumn = radio(QStringLiteral("RadioButton4"), QStringLiteral("в столбец"), column);

    auto *roomNumbers = new QGroupBox(QStringLiteral("Номера кабинетов ..."), column);
    m_roomsFromTemplate = new WrappingCheckBox(
        QStringLiteral("CheckBox1"),
        QStringLiteral("подгружать в расписание при загрузке из сетки"), roomNumbers);
    m_roomsToExport =
        checkBox(QStringLiteral("CheckBox5"), QStringLiteral("выгружать в сетку"), roomNumbers);
    auto *roomLayout = new QVBoxLayout(roomNumbers);
    roomLayout->addWidget(m_roomsFromTemplate);
    roomLayout->addWidget(m_roomsToExport);

    auto *shifts = new QGroupBox(QStringLiteral("Смены"), column);
    m_secondShift = checkBox(QStringLiteral("CheckBox3"), QStringLiteral("Вторая смена"), shifts);
    m_shiftTables = new QGroupBox(QStringLiteral("В документах"), shifts);
    m_shiftTables->setObjectName(QStringLiteral("GroupBox3"));
    m_oneTable =
        radio(QStringLiteral("RadioButton5"), QStringLiteral("в одной таблице"), m_shiftTables);
    m_twoTables =
        radio(QStringLiteral("RadioButton6"), QStringLiteral("две разные таблицы"), m_shiftTables);
    auto *tablesLayout = new QVBoxLayout(m_shiftTables);
    tablesLayout->addWidget(m_oneTable);
    tablesLayout->addWidget(m_twoTables);
    auto *shiftLayout = new QVBoxLayout(shifts);
    shiftLayout->addWidget(m_secondShift);
    shiftLayout->addWidget(m_shiftTables);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widthGroup);
    layout->addWidget(
        radioGroup(QStringLiteral("Литера классов"), m_smallLetters, m_capitalLetters, column));
    layout->addWidget(
        radioGroup(QStringLiteral("Ориентация листа в Word"), m_portrait, m_landscape, column));
    layout->addWidget(
        radioGroup(QStringLiteral("Названия классов"), m_namesInRow, m_namesInColumn, column));
    layout->addWidget(roomNumbers);
    layout->addWidget(shifts);

    // TrackBar3Change both stores the width and emits columnWidthChanged.
    connect(m_columnWidth, &ColumnWidthSlider::widthChanged, this, &SettingsPage::TrackBar3Change);
    // Each pair writes one boolean setting: the button checked in a pair decides the value, true
    // or false.
    whenChecked(m_smallLetters, [this] { m_store.setCapitalClassLetters(false); });
    whenChecked(m_capitalLetters, [this] { m_store.setCapitalClassLetters(true); });
    whenChecked(m_portrait, [this] { m_store.setPortrait(true); });
    whenChecked(m_landscape, [this] { m_store.setPortrait(false); });
    whenChecked(m_namesInRow, [this] { m_store.setClassNamesInRow(true); });
    whenChecked(m_namesInColumn, [this] { m_store.setClassNamesInRow(false); });
    whenChecked(m_oneTable, [this] { m_store.setShiftsInOneTable(true); });
    whenChecked(m_twoTables, [this] { m_store.setShiftsInOneTable(false); });
    connect(m_roomsFromTemplate, &QCheckBox::toggled, this,
            [this](bool on) { m_store.setRoomsFromTemplate(on); });
    connect(m_roomsToExport, &QCheckBox::toggled, this,
            [this](bool on) { m_store.setRoomsToTemplateExport(on); });
    // Unlike the other checkboxes, the second-shift box goes through CheckBox3Change so that the
    // shift-table group is enabled or disabled with it.
    connect(m_secondShift, &QCheckBox::toggled, this, &SettingsPage::CheckBox3Change);
    return column;
}

void SettingsPage::showSettings() {
    const Settings &s = m_session.settings;
    m_server->showSettings();
    {
        // These are the controls whose handlers write to the store. Blocking them keeps the
        // setCurrentIndex and setChecked calls below from writing the loaded values back.
        const QList<QWidget *> controls{
            m_lessons,           m_passes,        m_animate,     m_keepHeight, m_smallLetters,
            m_capitalLetters,    m_portrait,      m_landscape,   m_namesInRow, m_namesInColumn,
            m_roomsFromTemplate, m_roomsToExport, m_secondShift, m_oneTable,   m_twoTables};
        // reserve stops the vector from moving blockers as it grows. All signals unblock when the
        // vector is destroyed at the closing brace.
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(controls.size());
        for (QWidget *control : controls)
            blockers.emplace_back(control);
        // The index is the stored value minus the combo's first number: if MinLessons were 5 and
        // max_ur were 7, index 2 would be selected.
        m_lessons->setCurrentIndex(m_session.max_ur - SettingsStore::MinLessons);
        m_passes->setCurrentIndex(m_session.max_prohod - SettingsStore::MinPasses);
        m_animate->setChecked(s.animateMoves);
        m_keepHeight->setChecked(s.keepWindowHeight);
        (s.capitalClassLetters ? m_capitalLetters : m_smallLetters)->setChecked(true);
        (s.portrait ? m_portrait : m_landscape)->setChecked(true);
        (s.classNamesInRow ? m_namesInRow : m_namesInColumn)->setChecked(true);
        m_roomsFromTemplate->setChecked(s.roomsFromTemplate);
        m_roomsToExport->setChecked(s.roomsToTemplateExport);
        m_secondShift->setChecked(s.secondShift);
        (s.shiftsInOneTable ? m_oneTable : m_twoTables)->setChecked(true);
        m_columnWidth->setColumnWidth(s.columnWidth);
    }
    // These are the effects the blocked handlers would have produced: the shift-table group's
    // enabled state and the passes and column-width signals. They are applied after the blockers
    // have been released.
    applySecondShift(s.secondShift);
    Q_EMIT passesChanged(m_session.max_prohod);
    Q_EMIT columnWidthChanged(s.columnWidth);
}

void SettingsPage::enter() {
    m_rooms->refresh();
    m_blocked->refresh();
}

void SettingsPage::ComboBox1Change(int index) {
    // With zapret equal to 1 the handler returns at once: changeLessonsPerDay is not called and
    // the combo is not reset.
    if (m_session.zapret == 1)
        return;
    // changeLessonsPerDay receives the number, which is index plus MinLessons. If it returns
    // false, the combo goes back to the index of the session's max_ur. Signals are blocked during
    // that reset so it does not call this handler again.
    if (changeLessonsPerDay(m_session, m_db, m_prompts, index + SettingsStore::MinLessons)) {
        Q_EMIT lessonsPerDayChanged();
        return;
    }
    const QSignalBlocker blocker(m_lessons);
    m_lessons->setCurrentIndex(m_session.max_ur - SettingsStore::MinLessons);
}

void SettingsPage::ComboBox2Change(int index) {
    // If MinPasses were 1, index 0 would mean one pass. The value is stored first and then
    // emitted.
    const int passes = index + SettingsStore::MinPasses;
    m_store.setPasses(passes);
    Q_EMIT passesChanged(passes);
}

void SettingsPage::TrackBar3Change(int width) {
    m_store.setColumnWidth(width);
    Q_EMIT columnWidthChanged(width);
}

void SettingsPage::CheckBox3Change(bool on) {
    m_store.setSecondShift(on);
    applySecondShift(on);
}

void SettingsPage::applySecondShift(bool on) {
    // The choice of one or two tables is enabled only while the second shift is on.
    m_shiftTables->setEnabled(on);
    Q_EMIT secondShiftChanged(on);
}

} // namespace kranvel
