#pragma once

namespace kranvel {

// A cell of the table Setting: its column and row id.
struct SettingCell {
    const char *column;
    int row;
};

// Where each setting is stored.
namespace settingCells {
inline constexpr SettingCell LegacyImported{"set_1", 1}; // "0" until the old files were imported
inline constexpr SettingCell ServerHost{"set_1", 3};     // sEdit2
inline constexpr SettingCell ServerPort{"set_1", 4};     // sEdit5
inline constexpr SettingCell ServerLogin{"set_1", 5};    // sEdit3
// sEdit4: stays empty, the password is kept in the credential store
inline constexpr SettingCell ServerPassword{"set_1", 6};
inline constexpr SettingCell UseServer{"set_1", 7};             // sCheckBox1
inline constexpr SettingCell Portrait{"set_1", 8};              // RadioButton1 / RadioButton2
inline constexpr SettingCell ClassNamesInRow{"set_1", 9};       // RadioButton3 / RadioButton4
inline constexpr SettingCell RoomsFromTemplate{"set_2", 1};     // CheckBox1
inline constexpr SettingCell AnimateMoves{"set_2", 2};          // CheckBox2
inline constexpr SettingCell LessonsPerDay{"set_2", 3};         // ComboBox1
inline constexpr SettingCell SecondShiftRow{"set_2", 4};        // TrackBar2, vt_sm_y
inline constexpr SettingCell SecondShiftColumn{"set_2", 5};     // TrackBar1, vt_sm_x
inline constexpr SettingCell SecondShift{"set_2", 6};           // CheckBox3
inline constexpr SettingCell ShiftsInOneTable{"set_2", 7};      // RadioButton5 / RadioButton6
inline constexpr SettingCell Passes{"set_2", 9};                // ComboBox2, max_prohod
inline constexpr SettingCell RoomsToTemplateExport{"set_3", 1}; // CheckBox5
inline constexpr SettingCell KeepWindowHeight{"set_3", 2};      // CheckBox6
inline constexpr SettingCell Organizac{"set_3", 3};             // "Организация"
inline constexpr SettingCell ColumnWidth{"set_3", 4};           // TrackBar3
inline constexpr SettingCell CapitalClassLetters{"set_3", 5};   // RadioButton9 / RadioButton10
inline constexpr SettingCell MinimumIdle{"set_3", 6}; // CheckBox7 "Минимум окон"
} // namespace settingCells

} // namespace kranvel
