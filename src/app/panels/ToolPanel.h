#pragma once

#include "app/widgets/ToolButton.h"
#include "model/Session.h"

#include <QFrame>
#include <QMap>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kranvel {

class ArrangeControls;
class DatePicker;
class NotesPanel;
class SubjectLockList;

// The commands of the group "Действия".
enum class Tool {
    HoursReport,       // img_SB8
    TeacherHours,      // img_SB3
    FromTemplate,      // img_SB9
    Clear,             // img_SB10
    Save,              // img_SB11
    WordExport,        // img_SB12
    SpreadsheetExport, // img_SB2
    Publish,           // img_SB13
    Withdraw,          // img_SB14
    OpenFolder,        // img_SB1
    Undo,              // "Отменить"
    Redo,              // "Повторить"
};

// The tool panel sPanel8 of the timetable page: the groups "Показывать", "Автоподбор",
// "Действия" (tool buttons and the two date pickers) and "Заметки", centred in the tool
// area Rectangle100.
class ToolPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 151;
    static constexpr int NotesWidth = 250;
    // The tool area, wide enough for the undo and redo buttons beside the others.
    static constexpr int ToolAreaWidth = 1375;

    ToolPanel(Session &session, QWidget *parent);

    ToolButton *button(Tool tool) const { return m_buttons.value(tool); }
    QList<Tool> tools() const { return m_buttons.keys(); }
    DatePicker *copyFromPicker() const { return m_copyFromPicker; }
    DatePicker *editPicker() const { return m_editPicker; }
    NotesPanel *notesPanel() const { return m_notes; }
    SubjectLockList *subjectLockList() const { return m_subjectLocks; }
    ArrangeControls *arrangeControls() const { return m_arrangeControls; }
    QPushButton *absentButton() const { return m_absent; }
    QPushButton *coverButton() const { return m_cover; }

    // The tool buttons at their places of the mode, the date pickers shown in the timetable
    // mode only, and the width of "Действия".
    void placeButtons(Mode mode);
    // The hints of the tool buttons for the mode and the target date.
    void TextKnop(Mode mode, const QDate &target);
    // The notes panel shown or hidden, the tool area sized to match.
    void ShirMenu(bool notesShown);
    // Enables or disables the groups "Показывать" and "Действия" (EnabledKomponent).
    void setGroupsEnabled(bool enabled);
    // The display options as the session holds them, without reporting them as ticked.
    void showDisplayOptions();
    // Ticks the option of mode as a click on it does, unless the options are disabled.
    void tickDisplayOption(DisplayMode mode);

Q_SIGNALS:
    void toolClicked(kranvel::Tool tool);
    // The user ticked or unticked "окна", or ticked a highlight option.
    void idleOptionToggled(bool ticked);
    void displayOptionTicked(kranvel::DisplayMode mode);
    // "Отсутствуют…" and "Замена…" beside the date pickers.
    void absentTeachersClicked();
    void coverClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildDisplayGroup();
    void buildActionsGroup();
    void centreToolArea();

    Session &m_session;
    QWidget *m_toolArea;
    QGroupBox *m_display;
    QGroupBox *m_arrange;
    ArrangeControls *m_arrangeControls;
    QGroupBox *m_actions;
    NotesPanel *m_notes;
    SubjectLockList *m_subjectLocks;
    QWidget *m_marker;
    QWidget *m_datePanel;
    QCheckBox *m_idle;
    QRadioButton *m_clashes;
    QRadioButton *m_selectedTeacher;
    QRadioButton *m_noColour;
    DatePicker *m_copyFromPicker;
    DatePicker *m_editPicker;
    QPushButton *m_absent;
    QPushButton *m_cover;
    QMap<Tool, ToolButton *> m_buttons;
};

} // namespace kranvel
