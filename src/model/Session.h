#pragma once

#include "model/DayGrid.h"
#include "model/Settings.h"
#include "model/TeacherColors.h"
#include "model/Types.h"

#include <QDate>

namespace kranvel {

class GridChecks;

// The four modes chosen by the tab strip.
enum class Mode { Timetable, Template, Load, Settings };

// The highlight options of the group "Показывать".
enum class DisplayMode {
    Clashes,         // "совпадения"
    SelectedTeacher, // "выбранного учителя"
    None,            // "не выделять цветом"
};

// The field of a mas_Nagruzka row that holds the first class's load cell.
inline constexpr int NagruzkaFirstClassField = 3; // id, fio, color, then one cell per class

// One item of the subject lock list.
struct SubjectLockItem {
    QString subject;
    bool ticked = false;
};

// The state the whole program shares: reference tables, the day grid and the values
// several parts read and write. Owned by the main window for the whole run.
struct Session {
    // The workspace folder, without a trailing separator.
    QString adr;

    // Reference tables read from the database.
    TMasRecord2 mas_Ped;       // id, fio: teachers in id order
    TMasRecord2 mas_Klass;     // id, klass: classes in id order
    TMasRecord2 mas_Nagruzka;  // id, fio, color, then one load cell per class
    TMasRecord2 mas_SpisPredm; // id, nam
    QStringList mas_kab;       // rooms in the order of their grid
    QStringList mas_blockkab;  // automatically locked subjects in the order of their grid
    TUchPredm RaspUrPredm;     // the subject index
    TMasRecord2 masNewRasp;    // parse buffer of a timetable file
    TSetka Setka;              // the weekly template, days 1..7

    // The subject lock list, sorted alphabetically.
    QList<SubjectLockItem> subjectLocks;

    // The day being edited.
    DayGrid grid;
    QString teacherLabel; // sLabel7: the teachers of the cell last focused
    Mode mode = Mode::Timetable;
    DisplayMode displayMode = DisplayMode::Clashes;
    bool showIdle = false; // "окна"
    // The teachers marked absent on the dated timetable shown, in Russian alphabetical order.
    QStringList absentTeachers;

    // Dates: to copy from, to edit, and the target date that save, export and publish use.
    QDate copyFromDate;
    QDate editDate;
    QDate targetDate;

    Settings settings;

    int max_ur = 6;        // lessons per day, 6..16
    int max_ur_staroe = 6; // max_ur before its last change
    int vt_sm_x = 0;       // first-shift class columns
    int vt_sm_y = 0;       // leading rows the second-shift classes do not use
    int max_prohod = 1;    // passes of the automatic arrangement, 1..40

    // Choosers of the arrangement: leading empty lessons allowed and the last lesson usable.
    int cbox11 = 0;
    int cbox12 = 6;
    int cbox21 = 0;
    int cbox22 = 6;

    int zapret = 0;          // 1 while settings are applied by the program
    int tab1vis = 0;         // 1 when the timetable page may be shown
    int RecExit = 0;         // stop request of the automatic arrangement
    int vibor_dat = 1;       // 0 while the program sets the date pickers
    int vibr_den_set = 1;    // weekday shown in the template, 1..7
    int chek_pderm = 0;      // 1 lets a tick of the subject lock list act at once
    int radio_but_click = 0; // 1 while F8/F9 tick a display option themselves

    TeacherColorCounter collor;
    int X_SGPredmet = 0;     // load-grid column last clicked
    QString zagol_SGPredmet; // its class name in lower case

    // The checks the loaders run; set by the editing layer.
    GridChecks *checks = nullptr;

    int klassvis() const { return grid.klassvis(); }
};

} // namespace kranvel
