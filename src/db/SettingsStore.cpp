/*
 * Maps session settings to cells of table Setting. Each SettingCell names a column and a row id,
 * and reads and writes go through SchitDan and ZapisDan with the row id as text. LoadSetDB first
 * refreshes the room and blocked-room lists, then reads every setting into the session and clamps
 * numbers to their ranges. Each setter changes the session before writing, so the session keeps
 * the new value even when the write fails.
 */
#include "db/SettingsStore.h"

#include "db/BlockedSubjects.h"
#include "db/Database.h"
#include "db/Numbers.h"
#include "db/Rooms.h"
#include "model/Session.h"

#include <algorithm>

namespace kranvel {

namespace {

const QString SettingTable = QStringLiteral("Setting");

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SettingsStore::SettingsStore(Session &session, Database &db)
    : m_session(session)
    , m_db(db) {
}

QString SettingsStore::readText(SettingCell cell) {
    return m_db.SchitDan(QLatin1String(cell.column), SettingTable, QString::number(cell.row), 0);
}

// A number cell: the whole part of its value, or the given value for an empty cell.
int SettingsStore::readNumber(SettingCell cell, int empty) {
    const QString raw = readText(cell);
    if (raw.trimmed().isEmpty())
        return empty;
    // chislo turns "12.7" into "12,7" and the part before the comma gives 12. Text that is no
    // number becomes "0", which yields 0 rather than the empty default.
    return ChisloInt(chislo(raw).section(QLatin1Char(','), 0, 0));
}

bool SettingsStore::write(SettingCell cell, const QString &value) {
    return m_db.ZapisDan(SettingTable, QLatin1String(cell.column), value,
                         QString::number(cell.row));
}

// Check boxes, radio buttons: nothing is written while the settings are being applied.
bool SettingsStore::writeFlag(SettingCell cell, bool on) {
    // Returns true without writing while zapret is 1, so callers see success.
    return m_session.zapret == 1 || write(cell, flagText(on));
}

bool SettingsStore::LoadSetDB() {
    using namespace settingCells;
    // The subjects are ticked only when both lists were read. The settings are read either way,
    // and the result reports only the lists.
    const bool listsOk = ZapolnKab(m_session, m_db) && ZapolnBlockKab(m_session, m_db);
    if (listsOk)
        tickBlockedSubjects(m_session, m_session.mas_blockkab);

    Settings &s = m_session.settings;
    s.serverHost = readText(ServerHost);
    s.serverPort = readNumber(ServerPort, 0);
    // The port text is rebuilt from the parsed number, so an empty cell shows "0".
    s.serverPortText = QString::number(s.serverPort);
    s.serverLogin = readText(ServerLogin);
    s.useServer = readNumber(UseServer, 0) != 0;
    // Portrait and class names in a row default to on for an empty cell, while the other flags
    // default to off.
    s.portrait = readNumber(Portrait, 1) != 0;
    s.classNamesInRow = readNumber(ClassNamesInRow, 1) != 0;
    s.roomsFromTemplate = readNumber(RoomsFromTemplate, 0) != 0;
    s.animateMoves = readNumber(AnimateMoves, 0) != 0;
    m_session.max_ur = lessonsPerDay();
    // max_ur_staroe starts equal to max_ur, so the two differ only after a later change.
    m_session.max_ur_staroe = m_session.max_ur;
    // A negative stored count becomes 0.
    m_session.vt_sm_y = std::clamp(readNumber(SecondShiftRow, 0), 0, MaxSecondShiftRows);
    m_session.vt_sm_x = std::clamp(readNumber(SecondShiftColumn, 0), 0, MaxSecondShiftColumns);
    s.secondShift = readNumber(SecondShift, 0) != 0;
    s.shiftsInOneTable = readNumber(ShiftsInOneTable, 0) != 0;
    // An empty cell gives MinPasses, 1, and a stored 50 is cut to 40.
    m_session.max_prohod = std::clamp(readNumber(Passes, MinPasses), MinPasses, MaxPasses);
    s.roomsToTemplateExport = readNumber(RoomsToTemplateExport, 0) != 0;
    s.keepWindowHeight = readNumber(KeepWindowHeight, 0) != 0;
    s.organizac = readText(Organizac);
    // An empty cell gives 55, and a stored 90 is cut to 80.
    s.columnWidth =
        std::clamp(readNumber(ColumnWidth, MinColumnWidth), MinColumnWidth, MaxColumnWidth);
    s.capitalClassLetters = readNumber(CapitalClassLetters, 0) != 0;
    s.minimumIdle = readNumber(MinimumIdle, 0) != 0;
    return listsOk;
}

int SettingsStore::lessonsPerDay() {
    // A stored "5" gives 6, and "20" gives 16.
    return std::clamp(readNumber(settingCells::LessonsPerDay, MinLessons), MinLessons, MaxLessons);
}

bool SettingsStore::setServerHost(const QString &host) {
    m_session.settings.serverHost = host;
    return write(settingCells::ServerHost, host);
}

bool SettingsStore::setServerPort(const QString &text) {
    // The typed text is stored as is, while the session also keeps its integer value, which is 0
    // for text that is not a number.
    m_session.settings.serverPort = ChisloInt(text);
    m_session.settings.serverPortText = text;
    return write(settingCells::ServerPort, text);
}

bool SettingsStore::setServerLogin(const QString &login) {
    m_session.settings.serverLogin = login;
    return write(settingCells::ServerLogin, login);
}

bool SettingsStore::setOrganizac(const QString &name) {
    m_session.settings.organizac = name;
    return write(settingCells::Organizac, name);
}

bool SettingsStore::setUseServer(bool on) {
    m_session.settings.useServer = on;
    return writeFlag(settingCells::UseServer, on);
}

bool SettingsStore::setPortrait(bool on) {
    m_session.settings.portrait = on;
    return writeFlag(settingCells::Portrait, on);
}

bool SettingsStore::setClassNamesInRow(bool on) {
    m_session.settings.classNamesInRow = on;
    return writeFlag(settingCells::ClassNamesInRow, on);
}

bool SettingsStore::setRoomsFromTemplate(bool on) {
    m_session.settings.roomsFromTemplate = on;
    return writeFlag(settingCells::RoomsFromTemplate, on);
}

bool SettingsStore::setAnimateMoves(bool on) {
    m_session.settings.animateMoves = on;
    return writeFlag(settingCells::AnimateMoves, on);
}

bool SettingsStore::setSecondShiftRows(int rows) {
    // The slider and pass setters write even while zapret is 1, and they do not clamp the value.
    m_session.vt_sm_y = rows;
    return write(settingCells::SecondShiftRow, QString::number(rows));
}

bool SettingsStore::setSecondShiftColumns(int columns) {
    m_session.vt_sm_x = columns;
    return write(settingCells::SecondShiftColumn, QString::number(columns));
}

bool SettingsStore::setSecondShift(bool on) {
    m_session.settings.secondShift = on;
    return writeFlag(settingCells::SecondShift, on);
}

bool SettingsStore::setShiftsInOneTable(bool on) {
    m_session.settings.shiftsInOneTable = on;
    return writeFlag(settingCells::ShiftsInOneTable, on);
}

bool SettingsStore::setPasses(int passes) {
    m_session.max_prohod = passes;
    return write(settingCells::Passes, QString::number(passes));
}

bool SettingsStore::setRoomsToTemplateExport(bool on) {
    m_session.settings.roomsToTemplateExport = on;
    return writeFlag(settingCells::RoomsToTemplateExport, on);
}

bool SettingsStore::setKeepWindowHeight(bool on) {
    m_session.settings.keepWindowHeight = on;
    return writeFlag(settingCells::KeepWindowHeight, on);
}

bool SettingsStore::setColumnWidth(int width) {
    m_session.settings.columnWidth = width;
    // Follows the writeFlag rule, writing the width as text.
    return m_session.zapret == 1 || write(settingCells::ColumnWidth, QString::number(width));
}

bool SettingsStore::setCapitalClassLetters(bool on) {
    m_session.settings.capitalClassLetters = on;
    return writeFlag(settingCells::CapitalClassLetters, on);
}

bool SettingsStore::setMinimumIdle(bool on) {
    m_session.settings.minimumIdle = on;
    return writeFlag(settingCells::MinimumIdle, on);
}

QString SettingsStore::clearTextPassword() {
    return readText(settingCells::ServerPassword);
}

bool SettingsStore::forgetClearTextPassword() {
    // Writes the empty text into the password cell.
    return write(settingCells::ServerPassword, QString());
}

} // namespace kranvel
