#pragma once

#include "db/SettingCells.h"

#include <QString>

namespace kranvel {

class Database;
struct Session;

// The settings of the table Setting: read once at start-up into the session and written
// the moment a control changes. The writers of check boxes, radio buttons and the column
// width write nothing while zapret = 1; the text fields, the passes and the second-shift
// sliders always write. Every writer updates the session first.
class SettingsStore {
public:
    static constexpr int MinLessons = 6;
    static constexpr int MaxLessons = 16;
    static constexpr int MinPasses = 1;
    static constexpr int MaxPasses = 40;
    static constexpr int MinColumnWidth = 55;
    static constexpr int MaxColumnWidth = 80;
    static constexpr int ColumnWidthStep = 5;
    // A second-shift row or column count beyond any grid (a damaged cell) is cut to these;
    // the grid brings both into its own range once it is built (fitSecondShift).
    static constexpr int MaxSecondShiftRows = MaxLessons;
    static constexpr int MaxSecondShiftColumns = 1000;

    SettingsStore(Session &session, Database &db);

    // LoadSetDB: the room list, the blocked subjects and the ticks of the subject lock list,
    // then every setting in its fixed order, empty cells giving their defaults.
    bool LoadSetDB();
    // The stored number of lessons per day as LoadSetDB applies it.
    int lessonsPerDay();

    bool setServerHost(const QString &host);
    bool setServerPort(const QString &text);
    bool setServerLogin(const QString &login);
    bool setOrganizac(const QString &name);
    bool setUseServer(bool on);
    bool setPortrait(bool on);
    bool setClassNamesInRow(bool on);
    bool setRoomsFromTemplate(bool on);
    bool setAnimateMoves(bool on);
    bool setSecondShiftRows(int rows);       // TrackBar2, vt_sm_y
    bool setSecondShiftColumns(int columns); // TrackBar1, vt_sm_x
    bool setSecondShift(bool on);
    bool setShiftsInOneTable(bool on);
    bool setPasses(int passes);
    bool setRoomsToTemplateExport(bool on);
    bool setKeepWindowHeight(bool on);
    bool setColumnWidth(int width);
    bool setCapitalClassLetters(bool on);
    bool setMinimumIdle(bool on); // "Минимум окон" of the arrangement group

    // A server password found in the clear in its cell (older data), and its removal once
    // the password is kept elsewhere.
    QString clearTextPassword();
    bool forgetClearTextPassword();

private:
    QString readText(SettingCell cell);
    int readNumber(SettingCell cell, int empty);
    bool write(SettingCell cell, const QString &value);
    bool writeFlag(SettingCell cell, bool on);

    Session &m_session;
    Database &m_db;
};

} // namespace kranvel
