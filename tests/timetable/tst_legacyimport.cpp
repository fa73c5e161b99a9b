/*
 * Checks LegacyImport, which moves the older program's CRLF text files (setting.ini, nagruz.ini
 * and setka/<day>.ini) into a fresh workspace database. The local Workspace helper writes those
 * files with toWindows1251 into a TestWorkspace folder, runs the import with its Session and reads
 * the tables back through Database. The import is pending while row 1 of set_1 in Setting holds
 * "0", and a successful run sets it to "1". A broken file must stop the whole import, leave every
 * file byte for byte as written and keep the import pending for the next start.
 */
#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "model/AllowedText.h"
#include "model/Session.h"
#include "support/TestWorkspace.h"
#include "timetable/LegacyImport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

// Each *_data slot feeds the rows of the slot of the same name.
class TestLegacyImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settings_data();
    void settings();
    void classesAndLoad();
    void nineteenTeachersCycleTheColours();
    void templateRowsFollowTheLessonsPerDay();
    void onlyWhenPending_data();
    void onlyWhenPending();
    void nothingToImport();
    void brokenFileImportsNothing_data();
    void brokenFileImportsNothing();
};

namespace {

using Files = QMap<QString, QStringList>; // workspace file -> its lines

// Encodes each line with toWindows1251 and ends it with CRLF. The result is used both to write
// files and, after a failed import, to check that they are unchanged byte for byte.
QByteArray crlfLines(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1251(line) + "\r\n";
    return bytes;
}

// One test workspace with its Session; run() keeps the last error message in error.
struct Workspace {
    TestWorkspace ws;
    Session session;
    QString error;

    // Points the Session at the test folder, where write() puts the files.
    Workspace() { session.adr = ws.path(); }

    // Creates the setka folder first so that "setka/..." names can be opened. A failed QVERIFY
    // here returns only from write(), not from the test slot.
    void write(const Files &files) {
        QVERIFY(QDir(ws.path()).mkpath("setka"));
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(ws.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(crlfLines(it.value()));
        }
    }

    // Runs the given import, or a local one when none is given. A test can then keep the object to
    // query afterwards, as settings() does for password().
    bool run(LegacyImport *import = nullptr) {
        LegacyImport own(session, ws.db());
        return (import ? import : &own)->run(&error);
    }

    // Reads one cell of the Setting table by column name and row id.
    QString setting(const char *column, int row) {
        return ws.db().SchitDan(QString::fromLatin1(column), "Setting", QString::number(row), 0);
    }

    // Returns the second field of every row SpisZapis gives, in its order.
    QStringList column(const QString &table, const QString &column) {
        QStringList values;
        for (const QStringList &row : ws.db().SpisZapis(column, table))
            values << row.at(1);
        return values;
    }

    // The cell of a class (by name) in every row of a table, in id order.
    QStringList classCells(const QString &table, const QString &klass) {
        // Looks the class id up by name, and the id then gives the column name through
        // classColumn.
        const QString id = ws.db().ShitId("Klass", "klass", klass);
        bool ok = false;
        const TMasRecord2 rows = ws.db().readColumns(table, {Database::classColumn(id)}, {}, &ok);
        QStringList cells;
        for (const QStringList &row : rows)
            cells << row.at(0);
        // A failed read yields "(no column)", which no expected list matches, so a missing class
        // column shows in the failure output.
        return ok ? cells : QStringList{"(no column)"};
    }
};

// A settings file: rooms, blocked subjects and then the value lines.
QStringList settingsFile(const QStringList &values) {
    return QStringList{"101", "Спортзал", "~end~", "Физкультура", "~end~"} + values;
}

// Eighteen values, indexed 0..17. Index 3 is the password and index 9 the lessons per day.
const QStringList FullValues{"192.168.0.5", "7000", "zavuch", "секрет", "1", "0", "0", "1", "1",
                             "8",           "2",    "3",      "1",      "1", "x", "5", "1", "1"};

} // namespace

void TestLegacyImport::settings_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected"); // "column/row=value"
    QTest::addColumn<QString>("password");
    // The values map in order to set_1 rows 3..9, set_2 rows 1..7 and 9, and set_3 rows 1..2, and
    // index 14 ("x") has no row checked. The password at index 3 comes back from password(), while
    // set_1 row 6 stays empty.
    QTest::newRow("every line") << settingsFile(FullValues) << QStringList{"set_1/3=192.168.0.5",
                                                                           "set_1/4=7000",
                                                                           "set_1/5=zavuch",
                                                                           "set_1/6=",
                                                                           "set_1/7=1",
                                                                           "set_1/8=0",
                                                                           "set_1/9=0",
                                                                           "set_2/1=1",
                                                                           "set_2/2=1",
                                                                           "set_2/3=8",
                                                                           "set_2/4=2",
                                                                           "set_2/5=3",
                                                                           "set_2/6=1",
                                                                           "set_2/7=1",
                                                                           "set_2/9=5",
                                                                           "set_3/1=1",
                                                                           "set_3/2=1"}
                                << "секрет";
    // Eighteen blank lines, so every value line exists but holds nothing.
    QStringList empty(18);
    QTest::newRow("empty lines give the defaults")
        << settingsFile(empty)
        << QStringList{"set_1/3=",  "set_1/4=",  "set_1/5=",  "set_1/6=",  "set_1/7=0", "set_1/8=1",
                       "set_1/9=1", "set_2/1=",  "set_2/2=",  "set_2/3=6", "set_2/4=0", "set_2/5=0",
                       "set_2/6=0", "set_2/7=0", "set_2/9=1", "set_3/1=",  "set_3/2="}
        << "";
    // Has no value lines at all; only three defaults are checked.
    QTest::newRow("missing lines give the defaults")
        << settingsFile({}) << QStringList{"set_1/7=0", "set_2/3=6", "set_2/9=1"} << "";
    QStringList notOne = FullValues;
    // Index 13 feeds set_2 row 7, which becomes 1 only for the exact text "1"; any other text
    // gives 0.
    notOne[13] = "да";
    QTest::newRow("one table only for exactly 1")
        << settingsFile(notOne) << QStringList{"set_2/7=0"} << "секрет";
}

void TestLegacyImport::settings() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QFETCH(QString, password);
    Workspace w;
    w.write({{"setting.ini", lines}});
    LegacyImport import(w.session, w.ws.db());
    QVERIFY2(w.run(&import), qPrintable(w.error));
    // The password is read from the import object, not from the database.
    QCOMPARE(import.password(), password);
    QCOMPARE(w.column("Kab", "kab"), (QStringList{"101", "Спортзал"}));
    QCOMPARE(w.column("BlockPredm", "nam"), QStringList{"Физкультура"});
    for (const QString &cell : expected) {
        const QString column = cell.section('/', 0, 0);
        const int row = cell.section('/', 1).section('=', 0, 0).toInt();
        QCOMPARE(w.setting(qPrintable(column), row), cell.section('=', 1));
    }
    // A successful import marks itself done.
    QCOMPARE(w.setting("set_1", 1), QStringLiteral("1"));
    // A good import shows no messages.
    QVERIFY(w.ws.prompts.messages.isEmpty());
}

// Class names lose their spaces and get a small letter, so "5 а" and "6 Б" become "5а" and "6б". A
// teacher's field splits on ';' into trimmed subjects, each ended by '\r', and both empty parts
// and text after the last ';' are dropped. The line after "~end~" is not imported, and the two
// teachers get colours 1 and 2 in file order.
void TestLegacyImport::classesAndLoad() {
    Workspace w;
    w.write({{"nagruz.ini",
              {"5 а|6 Б|10в|", "Иванова А.П.|Математика;||Алгебра;Геометрия;|",
               "Петров С.И.||Русский язык;Литература ;;хвост|", "~end~", "Сидоров Б.Б.|ИЗО;|"}}});
    QVERIFY2(w.run(), qPrintable(w.error));
    QCOMPARE(w.column("Klass", "klass"), (QStringList{"5а", "6б", "10в"}));
    QCOMPARE(w.column("Nagruzka", "fio"), (QStringList{"Иванова А.П.", "Петров С.И."}));
    QCOMPARE(w.column("Nagruzka", "color"), (QStringList{"1", "2"}));
    QCOMPARE(w.classCells("Nagruzka", "5а"), (QStringList{"Математика\r", ""}));
    QCOMPARE(w.classCells("Nagruzka", "6б"), (QStringList{"", "Русский язык\rЛитература\r"}));
    QCOMPARE(w.classCells("Nagruzka", "10в"), (QStringList{"Алгебра\rГеометрия\r", ""}));
    // Every class has its column in all fifteen tables, empty in every template row.
    for (const QString &table : TemplateSchema::templateTables())
        QCOMPARE(w.classCells(table, "10в"), QStringList(6, QString()));
}

// Nineteen teachers whose names differ in one character. The colours run 1..18 and the 19th wraps
// to 1, which is also where session.collor ends.
void TestLegacyImport::nineteenTeachersCycleTheColours() {
    QStringList lines{"5а|"};
    QStringList colours;
    for (int t = 1; t <= 19; ++t) {
        lines << QStringLiteral("Учитель%1 А.А.|Музыка;|").arg(QChar(char16_t(u'А' + t)));
        colours << QString::number(t <= 18 ? t : 1);
    }
    Workspace w;
    w.write({{"nagruz.ini", lines}});
    QVERIFY2(w.run(), qPrintable(w.error));
    QCOMPARE(w.column("Nagruzka", "color"), colours);
    QCOMPARE(w.session.collor.current(), 1);
}

// With eight lessons a template file fills rows 1..6 in place and adds rows 7 and 8 with
// every value of their lines; every other weekday also gets its eight rows.
void TestLegacyImport::templateRowsFollowTheLessonsPerDay() {
    QStringList values = FullValues;
    values[9] = "8";
    QStringList monday;
    // Lesson lines "row|class 1|class 2|" come first, then one room line per row with a field per
    // class.
    for (int j = 1; j <= 8; ++j)
        monday << QStringLiteral("%1|Урок%1а|Урок%1б|").arg(j);
    for (int j = 1; j <= 8; ++j)
        monday << QStringLiteral("%1а|%1б|").arg(j * 10);
    Workspace w;
    w.write({{"setting.ini", settingsFile(values)},
             {"nagruz.ini", {"5а|5б|", "Иванова А.П.|Музыка;|Музыка;|"}},
             {"setka/Понедельник.ini", monday}});
    QVERIFY2(w.run(), qPrintable(w.error));

    QStringList lessonsA;
    QStringList lessonsB;
    QStringList roomsB;
    for (int j = 1; j <= 8; ++j) {
        lessonsA << QStringLiteral("Урок%1а").arg(j);
        lessonsB << QStringLiteral("Урок%1б").arg(j);
        roomsB << QStringLiteral("%1б").arg(j * 10);
    }
    QCOMPARE(w.classCells("SetkaUr_1", "5а"), lessonsA);
    QCOMPARE(w.classCells("SetkaUr_1", "5б"), lessonsB);
    QCOMPARE(w.classCells("SetkaKab_1", "5б"), roomsB);
    QStringList ids;
    for (const QStringList &row : w.ws.db().SpisZapis("nam", "SetkaUr_1"))
        ids << row.at(0);
    // The existing rows keep their ids 1..6.
    QCOMPARE(ids.mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Every other weekday's tables also reach 8 rows, all empty.
    for (const QString &table : TemplateSchema::templateTables()) {
        if (!table.endsWith("_1"))
            QCOMPARE(w.classCells(table, "5а"), QStringList(8, QString()));
    }
}

// Values of set_1 row 1 other than the pending "0"; each of them must skip the import.
void TestLegacyImport::onlyWhenPending_data() {
    QTest::addColumn<QString>("cell");
    QTest::newRow("done") << "1";
    QTest::newRow("empty") << "";
    QTest::newRow("other") << "2";
}

void TestLegacyImport::onlyWhenPending() {
    QFETCH(QString, cell);
    Workspace w;
    // Sets set_1 row 1 before any file is written.
    QVERIFY(w.ws.db().ZapisDan("Setting", "set_1", cell, "1"));
    w.write({{"setting.ini", settingsFile(FullValues)}, {"nagruz.ini", {"5а|", "Иванова А.П.|"}}});
    QVERIFY(w.run());
    QVERIFY(w.column("Kab", "kab").isEmpty());
    QVERIFY(w.column("Klass", "klass").isEmpty());
    // The settings were not read, so set_2 row 3 keeps its default of 6.
    QCOMPARE(w.setting("set_2", 3), QStringLiteral("6"));
    // Afterwards the cell reads "1" whatever it held before, "" and "2" included.
    QCOMPARE(w.setting("set_1", 1), QStringLiteral("1"));
}

// With no files at all the import still succeeds, marks itself done and leaves the template tables
// at their default 6 rows.
void TestLegacyImport::nothingToImport() {
    Workspace w;
    QVERIFY(w.run());
    QCOMPARE(w.setting("set_1", 1), QStringLiteral("1"));
    QVERIFY(w.column("Kab", "kab").isEmpty());
    QCOMPARE(w.ws.db().SpisZapis("nam", "SetkaUr_7").size(), 6);
}

void TestLegacyImport::brokenFileImportsNothing_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("folder"); // an old file's name taken by a folder
    QTest::addColumn<QString>("message");
    // A complete valid set of files; each row below breaks one of them.
    const Files good{{"setting.ini", settingsFile(FullValues)},
                     {"nagruz.ini", {"5а|5б|", "Иванова А.П.|Музыка;|Музыка;|"}},
                     {"setka/Вторник.ini", {"1|Музыка|Музыка|"}}};
    QStringList values = FullValues;
    values[9] = "17";
    Files files = good;
    files["setting.ini"] = settingsFile(values);
    QTest::newRow("lessons per day beyond 16")
        << files << QString()
        << "Старые данные не перенесены: файл setting.ini, строка 15 — число уроков в день «17» "
           "не от 6 до 16.";
    files = good;
    files["nagruz.ini"] = QStringList{"5а|пятый|"};
    QTest::newRow("not a class name")
        << files << QString()
        << "Старые данные не перенесены: файл nagruz.ini, строка 1 — «пятый» не название "
           "класса (число от 1 до 12 и буква).";
    // files still holds the good setting.ini and template from the last reset, so only nagruz.ini
    // changes from here on. "5 А" normalises to "5а", so the same class appears twice.
    files["nagruz.ini"] = QStringList{"5а|5 А|"};
    QTest::newRow("a class twice") << files << QString()
                                   << "Старые данные не перенесены: файл nagruz.ini, строка 1 — "
                                      "класс 5а указан дважды.";
    files["nagruz.ini"] = QStringList{"5а|", "Иванова А.П.|", "Петров, С.И.|"};
    QTest::newRow("a comma in a name")
        << files << QString()
        << "Старые данные не перенесены: файл nagruz.ini, строка 3 — в имени учителя «Петров, "
           "С.И.» есть недопустимые знаки.";
    files["nagruz.ini"] = QStringList{"5а|", "Иванова А.П.|", "Иванова А.П.|"};
    QTest::newRow("a teacher twice") << files << QString()
                                     << "Старые данные не перенесены: файл nagruz.ini, строка 3 "
                                        "— учитель «Иванова А.П.» указан дважды.";
    files["nagruz.ini"] = QStringList{"5а|", "Иванова А.П.|Музыка;|ИЗО;|"};
    QTest::newRow("more fields than classes")
        << files << QString()
        << "Старые данные не перенесены: файл nagruz.ini, строка 2 — полей больше, чем классов "
           "в первой строке.";
    // A teacher line without a single '|'.
    files["nagruz.ini"] = QStringList{"5а|", "Иванова А.П."};
    QTest::newRow("a line without fields")
        << files << QString()
        << "Старые данные не перенесены: файл nagruz.ini, строка 2 — в строке нет ни одного "
           "поля, закрытого «|».";
    files = good;
    files["setka/Вторник.ini"] =
        QStringList{"1|Музыка|Музыка|", "2|" + QString(256, QChar(u'я')) + "||"};
    QTest::newRow("a template text too long")
        << files << QString()
        << QString("Старые данные не перенесены: файл %1, строка 2 — текст класса 5а длиннее "
                   "255 знаков.")
               .arg(QDir::toNativeSeparators("setka/Вторник.ini"));
    files = good;
    // nagruz.ini is replaced by a folder of that name, so the path exists but cannot be read as a
    // file. Only the start of the message is compared, since further text follows the bracket.
    files.remove("nagruz.ini");
    QTest::newRow("a file that cannot be read")
        << files << "nagruz.ini"
        << "Старые данные не перенесены: nagruz.ini — файл не удалось прочитать (";
}

// Nothing of any file is imported, the files stay as they were, the import stays pending.
void TestLegacyImport::brokenFileImportsNothing() {
    QFETCH(Files, files);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    Workspace w;
    // The folder is made before write(), which no longer writes nagruz.ini in this row.
    if (!folder.isEmpty())
        QVERIFY(QDir(w.ws.path()).mkpath(folder));
    w.write(files);

    QVERIFY(!w.run());
    QVERIFY2(w.error.startsWith(message), qPrintable(w.error));
    QVERIFY(w.ws.prompts.messages.isEmpty());
    // set_1 row 1 stays "0", so the import is still pending.
    QCOMPARE(w.setting("set_1", 1), QStringLiteral("0"));
    QCOMPARE(w.setting("set_2", 3), QStringLiteral("6"));
    QCOMPARE(w.setting("set_1", 3), QString());
    // None of these four tables got a row, and the template keeps its 6 rows.
    for (const char *table : {"Kab", "BlockPredm", "Klass", "Nagruzka"})
        QCOMPARE(w.ws.db().SpisZapis("id", table).size(), 0);
    QCOMPARE(w.ws.db().SpisZapis("nam", "SetkaUr_1").size(), 6);
    // No teacher colour was used up.
    QCOMPARE(w.session.collor.current(), 0);
    // Every file is still there with its original bytes.
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(w.ws.filePath(it.key()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), crlfLines(it.value()));
    }

    // Mended files import at the next start.
    if (!folder.isEmpty())
        QVERIFY(QDir(w.ws.filePath(folder)).removeRecursively());
    // Removing every written file and writing a valid nagruz.ini alone is enough for the next run
    // to import and mark itself done.
    for (const QString &name : files.keys())
        QVERIFY(QFile::remove(w.ws.filePath(name)));
    w.write({{"nagruz.ini", {"5а|", "Иванова А.П.|Музыка;|"}}});
    QVERIFY2(w.run(), qPrintable(w.error));
    QCOMPARE(w.column("Klass", "klass"), QStringList{"5а"});
    QCOMPARE(w.setting("set_1", 1), QStringLiteral("1"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, and the moc include serves the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestLegacyImport)
#include "tst_legacyimport.moc"
