/*
 * Checks the day timetable reader and writer, RaspLoad and RaspSave, against files written
 * straight into a test workspace school. Each test writes raw bytes with helpers that encode lines
 * in Windows-1251 and end them with CRLF. It loads them into the session grid, then compares
 * cells, the note, the bytes left on disk and the prompts raised. Data-driven tests pair a _data
 * slot that adds columns and rows with a body that fetches them. The cases cover the current
 * "ver.2.0" format with '#' terminators, conversion of an older '|' format with a kept ".old"
 * copy, refused files, a failed save, and the order of grid checks after a load.
 */
#include "WorkspaceSchool.h"

#include "model/AllowedText.h"
#include "model/GridChecks.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kranvel;
using namespace kranvel::test;

// Qt Test runs each private slot as a test function; a slot whose name ends in _data supplies the
// rows its namesake is run with.
class TestTimetableFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripIsByteExact();
    void placedByClassName_data();
    void placedByClassName();
    void note_data();
    void note();
    void singleSpaceIsSavedEmpty();
    void olderFormatIsConvertedOnFirstRead_data();
    void olderFormatIsConvertedOnFirstRead();
    void olderFormatWithoutClassesIsLeftAlone();
    void keptCopyIsNeverReplaced_data();
    void keptCopyIsNeverReplaced();
    void currentFormatDespiteEditorMarks_data();
    void currentFormatDespiteEditorMarks();
    void failedWriteKeepsTheOldFile();
    void unreadableFileLeavesTheGridCleared_data();
    void unreadableFileLeavesTheGridCleared();
    void checksRunInTheirOrder();
    void rowCountBeyondTheFile();
};

namespace {

// Relative to the workspace root; it is the default file of School::load and the name the error
// prompts are expected to mention.
const QString DayFile = QStringLiteral("r_data/05.03.2025.ini");

// Every line, the last included, gets "\r\n", so {"a", "b"} becomes "a\r\nb\r\n" and an empty list
// gives an empty array.
QByteArray crlfLines(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1251(line) + "\r\n";
    return bytes;
}

// QVERIFY inside this helper returns only from the helper on failure, recording the failure while
// the calling test runs on; WriteOnly truncates any earlier content.
void writeBytes(const TestWorkspace &ws, const QString &name, const QByteArray &bytes) {
    QFile file(ws.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The example of the format: six lessons, two classes.
QStringList exampleLines() {
    // Sixteen lines: version, "rows#classes#", class names, six lesson lines (only the first
    // filled), six room lines, then the note; each field is closed by '#'.
    QStringList lines{"ver.2.0", "6#2#", "5а#5б#", "Математика#Литература#"};
    for (int i = 0; i < 5; ++i)
        lines << "##";
    lines << "12#24#";
    for (int i = 0; i < 5; ++i)
        lines << "##";
    lines << "Сокращенный день#";
    return lines;
}

struct School : WorkspaceSchool {
    using WorkspaceSchool::WorkspaceSchool;

    bool load(const QString &file = DayFile) {
        // Loads into the shared session using the workspace database and the recording prompts.
        return RaspLoad(session, ws.db(), ws.prompts, file, 1);
    }
};

// A file of rows lessons for the classes: lesson "<class>-<row>", room "<row>0".
QStringList generatedFile(int rows, const QStringList &classes, const QString &noteLine) {
    // For rows 2 and classes {"5а", "5б"} the lesson lines are "5а-1#5б-1#" and "5а-2#5б-2#"; the
    // room lines are built with the same "%10" pattern the checks use, so both sides agree.
    QStringList lines{"ver.2.0", QStringLiteral("%1#%2#").arg(rows).arg(classes.size()),
                      classes.join(QLatin1Char('#')) + QLatin1Char('#')};
    for (int r = 1; r <= rows; ++r) {
        QString line;
        for (const QString &c : classes)
            line += QStringLiteral("%1-%2#").arg(c).arg(r);
        lines << line;
    }
    for (int r = 1; r <= rows; ++r)
        lines << QString(QStringLiteral("%10#").arg(r)).repeated(int(classes.size()));
    lines << noteLine;
    return lines;
}

// Each overridden hook only appends a tag, so a test can compare the exact order in which loading
// calls them.
class RecordingChecks : public GridChecks {
public:
    QStringList calls;
    void resolveTeachersAndMark() override { calls << "teachers"; }
    void markRoomClashes() override { calls << "rooms"; }
    void setSubjectLockTicks() override { calls << "ticks"; }
    void applySubjectLocks() override { calls << "locks"; }
    void checkMissingTeachers() override { calls << "missing"; }
    void refreshIdleMarkers() override { calls << "idle"; }
};

} // namespace

// Saving under another name must give back the input bytes exactly, which proves the reader and
// writer are inverses for this file.
void TestTimetableFile::roundTripIsByteExact() {
    School school({"5а", "5б"}, 6);
    const QByteArray example = crlfLines(exampleLines());
    writeBytes(school.ws, DayFile, example);
    QVERIFY(school.load());
    const DayGrid &grid = school.session.grid;
    QCOMPARE(grid.cell(1, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(grid.cell(1, 2).lesson, QStringLiteral("Литература"));
    QCOMPARE(grid.cell(1, 1).room, QStringLiteral("12"));
    QCOMPARE(grid.cell(1, 2).room, QStringLiteral("24"));
    QVERIFY(grid.cell(2, 1).lesson.isEmpty());
    QCOMPARE(grid.note, QStringLiteral("Сокращенный день"));

    // The last argument is the text the save reports; the test expects it as the last prompt, of
    // kind Info.
    QVERIFY(RaspSave(school.session, school.ws.prompts, "r_data/06.03.2025.ini", "Сохранено"));
    QCOMPARE(school.fileBytes("r_data/06.03.2025.ini"), example);
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("Сохранено"));
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Info);
}

void TestTimetableFile::placedByClassName_data() {
    QTest::addColumn<int>("fileRows");
    QTest::addColumn<QStringList>("fileClasses");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<QStringList>("schoolClasses");
    // Listed in school order, which is the column order of the grid.
    QTest::addColumn<QStringList>("filled"); // the school classes that get their lessons
    QTest::newRow("more rows in the file")
        << 8 << QStringList{"5а", "5б"} << 6 << QStringList{"5а", "5б"} << QStringList{"5а", "5б"};
    QTest::newRow("fewer rows in the file")
        << 6 << QStringList{"5а", "5б"} << 8 << QStringList{"5а", "5б"} << QStringList{"5а", "5б"};
    QTest::newRow("reordered classes")
        << 6 << QStringList{"5а", "5б", "6а"} << 6 << QStringList{"6а", "5а", "5б"}
        << QStringList{"6а", "5а", "5б"};
    QTest::newRow("renamed class")
        << 6 << QStringList{"5а", "5б"} << 6 << QStringList{"5а", "5в"} << QStringList{"5а"};
    QTest::newRow("fewer classes in the file")
        << 6 << QStringList{"5а"} << 6 << QStringList{"5а", "5б"} << QStringList{"5а"};
    QStringList twelve;
    for (int k = 1; k <= 12; ++k)
        twelve << QStringLiteral("к%1").arg(k);
    // The school's tenth class is "к12", and it stays empty even though the file has a "к12"
    // column.
    QStringList ten = twelve.mid(0, 9);
    ten << QStringLiteral("к12");
    QTest::newRow("more classes in the file")
        << 6 << twelve << 6 << ten << twelve.mid(0, 9); // column 12 lies beyond the grid
    // One file column fills both school columns that carry its name.
    QTest::newRow("two classes of one name")
        << 6 << QStringList{"5а"} << 6 << QStringList{"5а", "5а"} << QStringList{"5а", "5а"};
}

void TestTimetableFile::placedByClassName() {
    QFETCH(int, fileRows);
    QFETCH(QStringList, fileClasses);
    QFETCH(int, gridRows);
    QFETCH(QStringList, schoolClasses);
    QFETCH(QStringList, filled);
    School school(schoolClasses, gridRows);
    // Texts of an earlier day must not survive the load.
    for (int i = 1; i <= gridRows; ++i) {
        for (int j = 1; j <= schoolClasses.size(); ++j)
            school.session.grid.cell(i, j).lesson = QStringLiteral("прежний");
    }
    writeBytes(school.ws, DayFile, crlfLines(generatedFile(fileRows, fileClasses, "Заметка#")));
    QVERIFY(school.load());

    const DayGrid &grid = school.session.grid;
    for (int j = 1; j <= schoolClasses.size(); ++j) {
        const QString name = schoolClasses.at(j - 1);
        const bool gets = filled.contains(name);
        for (int i = 1; i <= gridRows; ++i) {
            // Rows past the file's row count stay empty: with 6 file rows and 8 grid rows, rows 7
            // and 8 are empty; with 8 file rows and 6 grid rows, the file's rows 7 and 8 are
            // dropped.
            const bool inFile = gets && i <= fileRows;
            QCOMPARE(grid.cell(i, j).lesson,
                     inFile ? QStringLiteral("%1-%2").arg(name).arg(i) : QString());
            QCOMPARE(grid.cell(i, j).room, inFile ? QStringLiteral("%10").arg(i) : QString());
        }
    }
    QCOMPARE(grid.note, QStringLiteral("Заметка"));
}

void TestTimetableFile::note_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("savedLine");
    // Each '#'-closed piece becomes one line of the note; saving writes every line back with its
    // own '#'.
    QTest::newRow("two pieces") << "Сокращенный день#Линейка#"
                                << "Сокращенный день\nЛинейка"
                                << "Сокращенный день#Линейка#";
    QTest::newRow("no terminator") << "Сокращенный день"
                                   << "Сокращенный день"
                                   << "Сокращенный день#";
    // Text after the last '#' is dropped, yet a line with no '#' at all is kept whole.
    QTest::newRow("text after the last terminator") << "Линейка#хвост"
                                                    << "Линейка"
                                                    << "Линейка#";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // A marker the test turns into a file with no note line at all.
    QTest::newRow("no note line") << "<none>"
                                  << ""
                                  << "";
}

void TestTimetableFile::note() {
    QFETCH(QString, line);
    QFETCH(QString, note);
    QFETCH(QString, savedLine);
    School school({"5а", "5б"}, 6);
    QStringList lines = exampleLines();
    // Only the note line differs from the example file.
    lines.last() = line;
    // "<none>": the file ends with the room lines.
    writeBytes(school.ws, DayFile,
               crlfLines(line == "<none>" ? lines.first(lines.size() - 1) : lines));
    QVERIFY(school.load());
    QCOMPARE(school.session.grid.note, note);

    QVERIFY(RaspSave(school.session, school.ws.prompts, DayFile, "Сохранено"));
    lines.last() = savedLine;
    QCOMPARE(school.fileBytes(DayFile), crlfLines(lines));
}

void TestTimetableFile::singleSpaceIsSavedEmpty() {
    School school({"5а", "5б"}, 6);
    DayGrid &grid = school.session.grid;
    // Exactly one space is treated as empty; two spaces are ordinary text.
    grid.cell(1, 1).lesson = QStringLiteral(" ");
    grid.cell(1, 2).lesson = QStringLiteral("Физика");
    grid.cell(2, 1).lesson = QStringLiteral("  ");
    QVERIFY(RaspSave(school.session, school.ws.prompts, DayFile, "Сохранено"));
    // The save clears the one-space cell in the grid itself, not only in the file.
    QVERIFY(grid.cell(1, 1).lesson.isEmpty());
    QVERIFY(school.load());
    QVERIFY(grid.cell(1, 1).lesson.isEmpty());
    QCOMPARE(grid.cell(1, 2).lesson, QStringLiteral("Физика"));
    QCOMPARE(grid.cell(2, 1).lesson, QStringLiteral("  "));
}

void TestTimetableFile::olderFormatIsConvertedOnFirstRead_data() {
    QTest::addColumn<QByteArray>("old");
    // Older layout: lesson lines start with their row number and use '|', room lines follow, then
    // the note line and an optional "~end~".
    const QStringList lines{"1|Математика|Литература|", "2| |Физика|", "12|24|", " |31|",
                            "Заметка|"};
    QTest::newRow("with ~end~") << crlfLines(QStringList(lines) << "~end~");
    QTest::newRow("without ~end~") << crlfLines(lines);
    QByteArray unterminated = crlfLines(lines);
    // Removes the final "\r\n", so the last line has no break.
    unterminated.chop(2);
    QTest::newRow("without ~end~ or last line break") << unterminated;
}

void TestTimetableFile::olderFormatIsConvertedOnFirstRead() {
    QFETCH(QByteArray, old);
    School school({"5а", "5б"}, 6);
    writeBytes(school.ws, DayFile, old);
    QVERIFY(school.load());
    const DayGrid &grid = school.session.grid;
    QCOMPARE(grid.cell(1, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(grid.cell(1, 2).lesson, QStringLiteral("Литература"));
    // A lone space in the older file reads as an empty lesson, as a lone space does in a room
    // field.
    QVERIFY(grid.cell(2, 1).lesson.isEmpty());
    QCOMPARE(grid.cell(2, 2).lesson, QStringLiteral("Физика"));
    QCOMPARE(grid.cell(2, 2).room, QStringLiteral("31"));
    QVERIFY(grid.cell(2, 1).room.isEmpty());
    // The older note line is taken whole, its '|' included.
    QCOMPARE(grid.note, QStringLiteral("Заметка|"));

    // The rewrite takes its counts from the school, 6 rows and 2 classes, padding the four missing
    // lesson and room rows with "##"; the note line is written as it was, with no '#' added.
    QStringList converted{"ver.2.0", "6#2#", "5а#5б#", "Математика#Литература#", "#Физика#"};
    for (int i = 0; i < 4; ++i)
        converted << "##";
    converted << "12#24#"
              << "#31#";
    for (int i = 0; i < 4; ++i)
        converted << "##";
    converted << "Заметка|";
    QCOMPARE(school.fileBytes(DayFile), crlfLines(converted));
    QCOMPARE(school.fileBytes(DayFile + ".old"), old);

    // From now on it is a file of the current format.
    QVERIFY(school.load());
    QCOMPARE(school.fileBytes(DayFile), crlfLines(converted));
    QCOMPARE(school.fileBytes(DayFile + ".old"), old);
}

namespace {

// An older-format day file, shared by the next two tests.
const QByteArray OlderDay =
    crlfLines({"1|Математика|Литература|", "2| |Физика|", "12|24|", " |31|", "Заметка|", "~end~"});

} // namespace

void TestTimetableFile::olderFormatWithoutClassesIsLeftAlone() {
    School school(QStringList{}, 6);
    writeBytes(school.ws, DayFile, OlderDay);
    // With no classes the load fails and the file is left as it was, yet the ".old" copy has
    // already been written.
    QVERIFY(!school.load());
    QCOMPARE(school.fileBytes(DayFile), OlderDay);
    QCOMPARE(school.fileBytes(DayFile + ".old"), OlderDay);
    QCOMPARE(school.ws.prompts.messages.size(), 1);
    QVERIFY(school.ws.prompts.lastMessage().contains("хотя бы один класс"));

    // Once a class exists the file is converted, the copy kept as it was.
    QVERIFY(addClass(school.ws.db(), "5а"));
    // Reloads the school so the session sees the new class before the day file is read again.
    QVERIFY(loadSchool(school.session, school.ws.db(), school.ws.path(), 6));
    QVERIFY(school.load());
    QCOMPARE(school.session.grid.cell(1, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(school.fileBytes(DayFile + ".old"), OlderDay);
}

void TestTimetableFile::keptCopyIsNeverReplaced_data() {
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<bool>("converted");
    // A ".old" already equal to the file lets the conversion go ahead; a different one makes the
    // load refuse and name that copy.
    QTest::newRow("a copy of the same file") << OlderDay << true;
    QTest::newRow("a copy of another file") << crlfLines({"1|Химия|", "~end~"}) << false;
}

void TestTimetableFile::keptCopyIsNeverReplaced() {
    QFETCH(QByteArray, copy);
    QFETCH(bool, converted);
    School school({"5а", "5б"}, 6);
    writeBytes(school.ws, DayFile, OlderDay);
    writeBytes(school.ws, DayFile + ".old", copy);
    QCOMPARE(school.load(), converted);
    QCOMPARE(school.fileBytes(DayFile + ".old"), copy);
    // The converted file starts with the version line; a refused one stays in the older format.
    QCOMPARE(school.fileBytes(DayFile).startsWith("ver.2.0\r\n"), converted);
    if (!converted) {
        QCOMPARE(school.fileBytes(DayFile), OlderDay);
        QVERIFY(school.ws.prompts.lastMessage().contains("05.03.2025.ini.old"));
    }
}

// An editor may put a byte-order mark before the text (and then writes UTF-8) or leave
// spaces after the version: the file is still of the current format and is not rewritten.
void TestTimetableFile::currentFormatDespiteEditorMarks_data() {
    QTest::addColumn<QByteArray>("content");
    QStringList spaced = exampleLines();
    // Spaces and a tab follow the version; the line is still recognised.
    spaced.first() = "ver.2.0  \t";
    QTest::newRow("spaces after the version") << crlfLines(spaced);
    // The byte-order mark comes before UTF-8 text, not Windows-1251.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + exampleLines().join("\r\n").toUtf8() + "\r\n";
}

void TestTimetableFile::currentFormatDespiteEditorMarks() {
    QFETCH(QByteArray, content);
    School school({"5а", "5б"}, 6);
    writeBytes(school.ws, DayFile, content);
    QVERIFY(school.load());
    const DayGrid &grid = school.session.grid;
    QCOMPARE(grid.cell(1, 1).lesson, QStringLiteral("Математика"));
    QCOMPARE(grid.cell(1, 2).lesson, QStringLiteral("Литература"));
    QCOMPARE(grid.cell(1, 2).room, QStringLiteral("24"));
    QCOMPARE(grid.note, QStringLiteral("Сокращенный день"));
    // Both files load without being rewritten and without any ".old" copy.
    QCOMPARE(school.fileBytes(DayFile), content);
    QVERIFY(!QFile::exists(school.ws.filePath(DayFile + ".old")));
}

void TestTimetableFile::failedWriteKeepsTheOldFile() {
#ifdef Q_OS_UNIX
    School school({"5а", "5б"}, 6);
    const QByteArray old = crlfLines(exampleLines());
    writeBytes(school.ws, DayFile, old);
    school.session.grid.cell(3, 1).lesson = QStringLiteral("Физика");

    // Writes beyond 16 bytes fail, even for root: the save file cannot be completed.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool result = RaspSave(school.session, school.ws.prompts, DayFile, "Сохранено");
    // The limit and the handler are restored before any check, so a failing QVERIFY cannot leave
    // the process limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!result);
    QCOMPARE(school.fileBytes(DayFile), old);
    QCOMPARE(school.ws.prompts.messages.size(), 1);
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    QVERIFY(school.ws.prompts.lastMessage().contains("05.03.2025.ini"));
    // The failed save leaves no other file in the folder, only the day file with its old bytes.
    QCOMPARE(QDir(school.ws.filePath("r_data")).entryList(QDir::Files),
             QStringList{"05.03.2025.ini"});
#else
    QSKIP("needs a file size limit");
#endif
}

void TestTimetableFile::unreadableFileLeavesTheGridCleared_data() {
    QTest::addColumn<QByteArray>("content"); // empty: the name is a folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("words in the second line")
        << crlfLines({"ver.2.0", "шесть#два#", "5а#5б#"})
        << "во второй строке нет числа уроков и числа классов";
    QTest::newRow("one number in the second line")
        << crlfLines({"ver.2.0", "6#", "5а#5б#"})
        << "во второй строке нет числа уроков и числа классов";
    QTest::newRow("only the version")
        << crlfLines({"ver.2.0"}) << "во второй строке нет числа уроков и числа классов";
    // Empty content makes the test create a folder of that name; its empty reason is contained in
    // any message.
    QTest::newRow("a folder") << QByteArray() << "";
    const QByteArray whole = crlfLines(exampleLines());
    // Ends right before the first "##" line, inside the lesson lines.
    QTest::newRow("cut in the lessons") << whole.left(whole.indexOf("##")) << "файл обрезан";
    // Ends inside the first room line, after "12#".
    QTest::newRow("cut in the rooms") << whole.left(whole.indexOf("24#")) << "файл обрезан";
    QTest::newRow("cut in the last room line")
        << whole.left(whole.indexOf(toWindows1251("Сокращенный")) - 3) << "файл обрезан";
    // The zero byte replaces the '2' of "12#".
    QTest::newRow("a zero byte") << QByteArray(whole).replace("12#", QByteArray("1\0#", 3))
                                 << "не могут быть текстом Windows-1251";
    QTest::newRow("a byte that is no Windows-1251 letter")
        << QByteArray(whole).replace("24#", "2\x98#") << "не могут быть текстом Windows-1251";
}

void TestTimetableFile::unreadableFileLeavesTheGridCleared() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    School school({"5а", "5б"}, 6);
    if (content.isEmpty())
        QVERIFY(QDir(school.ws.path()).mkpath(DayFile));
    else
        writeBytes(school.ws, DayFile, content);
    // Non-empty values set before the load must be cleared by the failed load.
    school.session.grid.cell(1, 1).lesson = QStringLiteral("Физика");
    school.session.grid.note = QStringLiteral("Заметка");

    QVERIFY(!school.load());
    QVERIFY(school.session.grid.cell(1, 1).lesson.isEmpty());
    QVERIFY(school.session.grid.note.isEmpty());
    QCOMPARE(school.ws.prompts.messages.size(), 1);
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
    // The message starts with a fixed text and the file name, then adds the reason.
    QVERIFY(
        school.ws.prompts.lastMessage().startsWith("Не удалось открыть расписание 05.03.2025.ini"));
    QVERIFY(school.ws.prompts.lastMessage().contains(reason));
}

void TestTimetableFile::checksRunInTheirOrder() {
    School school({"5а", "5б"}, 6);
    RecordingChecks checks;
    // The session calls the checks through this pointer, so the recorder sees every call made
    // during the load.
    school.session.checks = &checks;
    school.session.showIdle = true;
    school.session.chek_pderm = 0;
    writeBytes(school.ws, DayFile, crlfLines(exampleLines()));
    QVERIFY(school.load());
    // The last "locks" comes from the second-shift division, which reapplies the subject
    // locks once chek_pderm is 1.
    QCOMPARE(checks.calls,
             QStringList({"teachers", "rooms", "ticks", "locks", "missing", "locks", "idle"}));
    // The load sets both fields to 1.
    QCOMPARE(school.session.chek_pderm, 1);
    QCOMPARE(school.session.cbox12, 1);
}

// A second line may claim any number of rows: a file that holds fewer is cut, refused as a
// whole, and counting past its end goes wrong nowhere.
void TestTimetableFile::rowCountBeyondTheFile() {
    School school({"5а", "5б"}, 6);
    writeBytes(school.ws, DayFile,
               crlfLines({"ver.2.0", "2147483647#2#", "5а#5б#", "Математика#Физика#", "12#14#"}));
    QVERIFY(!school.load());
    // The refused file leaves no lesson in the grid.
    QVERIFY(school.session.grid.cell(1, 1).lesson.isEmpty());
    QCOMPARE(school.ws.prompts.messages.last().kind, MessageKind::Error);
}

// Builds main around a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTimetableFile)
#include "tst_timetablefile.moc"
