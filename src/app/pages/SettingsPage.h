#pragma once

#include "db/SettingsStore.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace kranvel {

class BlockedSubjectsGroup;
class ColumnWidthSlider;
class Database;
class RoomsGroup;
class ServerPassword;
class ServerSettingsGroup;
class UserPrompts;
struct Session;

// The settings page: every stored setting with its control, the rooms and the blocked
// subjects, and the button that deletes old timetables. A control writes its setting the
// moment it changes; while zapret = 1 only the text fields, the passes and the shift
// sliders write.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(Session &session, Database &db, UserPrompts &prompts, ServerPassword &password,
                 QWidget *parent);

    // LoadSetDB's second half: the session's settings go into the controls and take effect.
    // Called with zapret = 1.
    void showSettings();
    // Entering the page: the room and subject grids are refreshed.
    void enter();

    SettingsStore &store() { return m_store; }

Q_SIGNALS:
    // "Использовать сервер": on, the notes panel shows; off, the server connection closes
    // and the notes panel hides.
    void useServerChanged(bool on);
    // The server client's address or port changed.
    void serverAddressChanged();
    // "Вторая смена": the second-shift choosers of the arrangement show or hide.
    void secondShiftChanged(bool on);
    // The number of passes of the arrangement: candidates and progress bar follow it.
    void passesChanged(int passes);
    // The class columns of the timetable and the template take the new width.
    void columnWidthChanged(int width);
    // The number of lessons per day changed; the template is already reloaded.
    void lessonsPerDayChanged();
    // "Удалить старое расписание" (Rectangle96).
    void deleteOldTimetablesRequested();
    // "Восстановить из копии…": the database is to be replaced by a backup copy.
    void restoreFromCopyRequested();

private:
    QWidget *buildTimetableColumn();
    QWidget *buildDocumentColumn();
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void TrackBar3Change(int width);
    void CheckBox3Change(bool on);
    void applySecondShift(bool on);

    Session &m_session;
    Database &m_db;
    UserPrompts &m_prompts;
    SettingsStore m_store;
    ServerSettingsGroup *m_server;
    RoomsGroup *m_rooms;
    BlockedSubjectsGroup *m_blocked;
    QComboBox *m_lessons = nullptr;
    QComboBox *m_passes = nullptr;
    QCheckBox *m_animate = nullptr;
    QCheckBox *m_keepHeight = nullptr;
    ColumnWidthSlider *m_columnWidth = nullptr;
    QRadioButton *m_smallLetters = nullptr;
    QRadioButton *m_capitalLetters = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QRadioButton *m_namesInRow = nullptr;
    QRadioButton *m_namesInColumn = nullptr;
    QCheckBox *m_roomsFromTemplate = nullptr;
    QCheckBox *m_roomsToExport = nullptr;
    QCheckBox *m_secondShift = nullptr;
    QGroupBox *m_shiftTables = nullptr;
    QRadioButton *m_oneTable = nullptr;
    QRadioButton *m_twoTables = nullptr;
};

} // namespace kranvel
