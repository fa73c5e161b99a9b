/*
 * Checks how SettingsStore moves the set_1 to set_3 columns of the Setting table into a Session
 * and back. LoadSetDB fills session fields from the cells. Each setter writes one cell and updates
 * the matching field. Every test builds a fresh SchoolFixture, which supplies the database, the
 * session and the recorded prompts. Each test then edits cells directly with ZapisDan, or calls
 * setters, before reading back. The tests fix the defaults for empty cells, round trips of text,
 * numbers and flags, how a nonzero session.zapret holds back flag writes but not text or slider
 * writes, the startup lists, and clamping of the second-shift counts.
 */
#include "db/SchoolFixture.h"
#include "db/SettingsStore.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

// Each _data slot feeds rows to the slot of the same name without the suffix, which then runs once
// per row.
class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyCellsGiveDefaults();
    void valuesAreReadBack();
    void flagsAreNotWrittenWhileApplying_data();
    void flagsAreNotWrittenWhileApplying();
    void textsAndSlidersAlwaysWrite();
    void startupListsAndTicks();
    void secondShiftCountsStayInRange_data();
    void secondShiftCountsStayInRange();
};

namespace {

// Blanks rows 1 to 9 in each of the three setting columns, so LoadSetDB meets nothing but empty
// cells. A failed write is recorded as a test failure and ends this helper early.
void emptyEverySetting(Database &db) {
    for (int row = 1; row <= 9; ++row) {
        for (const char *column : {"set_1", "set_2", "set_3"})
            QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QLatin1String(column), QString(),
                                QString::number(row)));
    }
}

// Reads the raw text of one Setting cell, given as a settingCells column and row pair. This checks
// what a setter stored, separately from what LoadSetDB makes of it.
QString cellText(Database &db, SettingCell cell) {
    return db.SchitDan(QLatin1String(cell.column), QStringLiteral("Setting"),
                       QString::number(cell.row), 0);
}

} // namespace

// Fields are first set to values unlike any default. Each comparison after LoadSetDB then proves
// that the field was overwritten from an empty cell rather than left alone.
void TestSettingsStore::emptyCellsGiveDefaults() {
    SchoolFixture school;
    emptyEverySetting(school.db());
    Session &session = school.session;
    session.max_ur = 9;
    session.max_prohod = 7;
    session.settings.portrait = false;
    session.settings.classNamesInRow = false;
    session.settings.columnWidth = 70;
    session.settings.useServer = true;
    session.settings.minimumIdle = true;
    QVERIFY(SettingsStore(session, school.db()).LoadSetDB());

    // Empty cells give max_ur and max_ur_staroe 6, max_prohod 1 and columnWidth 55, with portrait
    // and classNamesInRow on and the other flags off. No message may be shown.
    QCOMPARE(session.max_ur, 6);
    QCOMPARE(session.max_ur_staroe, 6);
    QCOMPARE(session.max_prohod, 1);
    QCOMPARE(session.settings.columnWidth, 55);
    QVERIFY(session.settings.portrait);
    QVERIFY(session.settings.classNamesInRow);
    QVERIFY(!session.settings.useServer);
    QVERIFY(!session.settings.shiftsInOneTable);
    QVERIFY(!session.settings.capitalClassLetters);
    QVERIFY(!session.settings.minimumIdle);
    QCOMPARE(session.settings.serverPort, 0);
    QCOMPARE(session.vt_sm_x, 0);
    QCOMPARE(session.vt_sm_y, 0);
    QVERIFY(school.ws.prompts.messages.isEmpty());
}

void TestSettingsStore::valuesAreReadBack() {
    SchoolFixture school;
    {
        // A separate writer session does the saving, so the values school.session later holds can
        // only have come from the cells that LoadSetDB reads.
        Session writer;
        SettingsStore store(writer, school.db());
        QVERIFY(store.setServerHost(QStringLiteral("school.example")));
        QVERIFY(store.setServerPort(QStringLiteral("8080")));
        // The apostrophe and the non-Latin name with its numero sign check that text survives the
        // write unchanged; the raw-cell comparison below confirms the organisation name.
        QVERIFY(store.setServerLogin(QStringLiteral("o'brien")));
        QVERIFY(store.setOrganizac(QStringLiteral("Гимназия №5")));
        QVERIFY(store.setUseServer(true));
        QVERIFY(store.setPortrait(false));
        QVERIFY(store.setClassNamesInRow(false));
        QVERIFY(store.setRoomsFromTemplate(true));
        QVERIFY(store.setAnimateMoves(true));
        // Rows 2 and columns 3 come back as vt_sm_y 2 and vt_sm_x 3, and setPasses(25) comes back
        // as max_prohod 25.
        QVERIFY(store.setSecondShiftRows(2));
        QVERIFY(store.setSecondShiftColumns(3));
        QVERIFY(store.setSecondShift(true));
        QVERIFY(store.setShiftsInOneTable(true));
        QVERIFY(store.setPasses(25));
        QVERIFY(store.setRoomsToTemplateExport(true));
        QVERIFY(store.setKeepWindowHeight(true));
        QVERIFY(store.setColumnWidth(75));
        QVERIFY(store.setCapitalClassLetters(true));
        QVERIFY(store.setMinimumIdle(true));
    }
    Session &s = school.session;
    QVERIFY(SettingsStore(s, school.db()).LoadSetDB());
    QCOMPARE(s.settings.serverHost, QStringLiteral("school.example"));
    QCOMPARE(s.settings.serverPort, 8080);
    QCOMPARE(s.settings.serverLogin, QStringLiteral("o'brien"));
    QCOMPARE(s.settings.organizac, QStringLiteral("Гимназия №5"));
    QCOMPARE(cellText(school.db(), settingCells::Organizac), QStringLiteral("Гимназия №5"));
    QVERIFY(s.settings.useServer && !s.settings.portrait && !s.settings.classNamesInRow);
    QVERIFY(s.settings.roomsFromTemplate && s.settings.animateMoves && s.settings.secondShift);
    QVERIFY(s.settings.shiftsInOneTable && s.settings.roomsToTemplateExport);
    QVERIFY(s.settings.keepWindowHeight && s.settings.capitalClassLetters);
    QVERIFY(s.settings.minimumIdle);
    QCOMPARE(cellText(school.db(), settingCells::MinimumIdle), QStringLiteral("1"));
    QCOMPARE(s.vt_sm_y, 2);
    QCOMPARE(s.vt_sm_x, 3);
    QCOMPARE(s.max_prohod, 25);
    QCOMPARE(s.settings.columnWidth, 75);
    // Flags are stored as the text 0 or 1.
    QCOMPARE(cellText(school.db(), settingCells::Portrait), QStringLiteral("0"));
    QCOMPARE(cellText(school.db(), settingCells::RoomsFromTemplate), QStringLiteral("1"));
    // No setter here wrote the server password, and its cell must read back empty.
    QCOMPARE(cellText(school.db(), settingCells::ServerPassword), QString());

    // serverPortText keeps the typed text beside the parsed serverPort.
    QCOMPARE(s.settings.serverPortText, QStringLiteral("8080"));

    // A port that is no whole number is used as 0; the field keeps what was typed.
    QVERIFY(SettingsStore(s, school.db()).setServerPort(QStringLiteral("80a")));
    QCOMPARE(s.settings.serverPort, 0);
    QCOMPARE(s.settings.serverPortText, QStringLiteral("80a"));
}

// Row i selects lambda i in the changes array of the test, so both lists must keep the same order
// and the same length.
void TestSettingsStore::flagsAreNotWrittenWhileApplying_data() {
    QTest::addColumn<int>("which");
    const char *names[] = {"use server",          "portrait",        "class names in a row",
                           "rooms from template", "animate",         "second shift",
                           "one table",           "rooms to export", "window height",
                           "column width",        "capital letters", "minimum idle"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

// With zapret at 1, the chosen setter must still return true but leave every Setting cell as it
// was. The same call with zapret at 0 must change at least one cell.
void TestSettingsStore::flagsAreNotWrittenWhileApplying() {
    QFETCH(int, which);
    SchoolFixture school;
    emptyEverySetting(school.db());
    SettingsStore store(school.session, school.db());
    // The cells were emptied first, so whatever value a setter writes makes the table differ from
    // the snapshot once zapret is 0.
    const std::function<bool(SettingsStore &)> changes[] = {
        [](SettingsStore &s) { return s.setUseServer(true); },
        [](SettingsStore &s) { return s.setPortrait(false); },
        [](SettingsStore &s) { return s.setClassNamesInRow(false); },
        [](SettingsStore &s) { return s.setRoomsFromTemplate(true); },
        [](SettingsStore &s) { return s.setAnimateMoves(true); },
        [](SettingsStore &s) { return s.setSecondShift(true); },
        [](SettingsStore &s) { return s.setShiftsInOneTable(true); },
        [](SettingsStore &s) { return s.setRoomsToTemplateExport(true); },
        [](SettingsStore &s) { return s.setKeepWindowHeight(true); },
        [](SettingsStore &s) { return s.setColumnWidth(80); },
        [](SettingsStore &s) { return s.setCapitalClassLetters(true); },
        [](SettingsStore &s) { return s.setMinimumIdle(true); },
    };
    // Snapshots all three setting columns of every row, so a write to any one cell shows up in the
    // comparison.
    auto cells = [&] {
        return school.db().readColumns(
            QStringLiteral("Setting"),
            {QStringLiteral("set_1"), QStringLiteral("set_2"), QStringLiteral("set_3")});
    };
    const TMasRecord2 before = cells();

    school.session.zapret = 1;
    QVERIFY(changes[which](store));
    QCOMPARE(cells(), before);

    school.session.zapret = 0;
    QVERIFY(changes[which](store));
    QVERIFY(cells() != before);
}

// The host, passes and second-shift row setters write their cells even while zapret is 1, unlike
// the flag setters tested above.
void TestSettingsStore::textsAndSlidersAlwaysWrite() {
    SchoolFixture school;
    SettingsStore store(school.session, school.db());
    school.session.zapret = 1;
    QVERIFY(store.setServerHost(QStringLiteral("10.0.0.1")));
    QVERIFY(store.setPasses(12));
    QVERIFY(store.setSecondShiftRows(4));
    QCOMPARE(cellText(school.db(), settingCells::ServerHost), QStringLiteral("10.0.0.1"));
    QCOMPARE(cellText(school.db(), settingCells::Passes), QStringLiteral("12"));
    QCOMPARE(cellText(school.db(), settingCells::SecondShiftRow), QStringLiteral("4"));
}

// Rooms are added as 7, Спортзал, 12 but must come back as 7, 12, Спортзал. The list is therefore
// not kept in the order the rooms were added, and 12 must follow 7.
void TestSettingsStore::startupListsAndTicks() {
    SchoolFixture school;
    for (const char *room : {"7", "Спортзал", "12"})
        QVERIFY(school.db().Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QString::fromUtf8(room),
                                              QStringLiteral("kab")));
    QVERIFY(school.db().Dob_v_Tabl_Stroku(QStringLiteral("BlockPredm"), QStringLiteral("Пение"),
                                          QStringLiteral("nam")));
    // Труд starts ticked and is not in BlockPredm, so it must end unticked. Пение starts unticked
    // and is listed, so it must end ticked.
    school.session.subjectLocks = {{"Пение", false}, {"Труд", true}};
    QVERIFY(SettingsStore(school.session, school.db()).LoadSetDB());
    QCOMPARE(school.session.mas_kab, QStringList({"7", "12", "Спортзал"}));
    QCOMPARE(school.session.mas_blockkab, QStringList{"Пение"});
    QVERIFY(school.session.subjectLocks.at(0).ticked);
    QVERIFY(!school.session.subjectLocks.at(1).ticked);
}

// A damaged cell may hold any number: the second-shift counts are cut to what a grid can
// have, so that the rows and columns computed from them never overflow.
void TestSettingsStore::secondShiftCountsStayInRange_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("in range") << "3" << 3 << 3;
    // The largest int is cut to MaxSecondShiftRows for rows and to MaxSecondShiftColumns for
    // columns, each count being clamped against its own limit.
    QTest::newRow("largest int") << "2147483647" << SettingsStore::MaxSecondShiftRows
                                 << SettingsStore::MaxSecondShiftColumns;
    // The smallest int is raised to 0.
    QTest::newRow("negative") << "-2147483648" << 0 << 0;
    // 7,9 must read as 7, so the fraction is not rounded up to 8.
    QTest::newRow("decimal") << "7,9" << 7 << 7;
}

void TestSettingsStore::secondShiftCountsStayInRange() {
    QFETCH(QString, cell);
    QFETCH(int, rows);
    QFETCH(int, columns);
    SchoolFixture school;
    // Both cells get the same text, so one data row checks the row count and the column count at
    // once.
    for (const SettingCell &c : {settingCells::SecondShiftRow, settingCells::SecondShiftColumn})
        QVERIFY(school.db().ZapisDan(QStringLiteral("Setting"), QLatin1String(c.column), cell,
                                     QString::number(c.row)));
    QVERIFY(SettingsStore(school.session, school.db()).LoadSetDB());
    QCOMPARE(school.session.vt_sm_y, rows);
    QCOMPARE(school.session.vt_sm_x, columns);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
