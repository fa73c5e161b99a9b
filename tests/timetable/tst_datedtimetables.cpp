/*
 * Tests opening, copying, saving and clearing dated timetables and deleting old files in a
 * workspace school, with every question answered by scripted prompts. The School fixture targets
 * 12 March 2025. Its store helper writes the grid under a date with RaspSave and asks nothing, and
 * bytes reads that date's timetable file, empty when there is none. Most cases set cells, queue
 * yes or no answers, and call openDate, saveDay or clearDay. They then compare the grid, the
 * target date, the questions asked, the messages shown and the bytes on disk.
 */
#include "WorkspaceSchool.h"

#include "db/TemplateSchema.h"
#include "model/AllowedText.h"
#include "timetable/DatedTimetables.h"
#include "timetable/OldFiles.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestDatedTimetables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingADate_data();
    void openingADate();
    void copyFlow();
    void changingOnlyTheTargetDateSavesUnderIt();
    void forbiddenCharactersRefuseTheSave_data();
    void forbiddenCharactersRefuseTheSave();
    void forbiddenCharactersOfAnyWeekdayRefuseTheTemplateSave_data();
    void forbiddenCharactersOfAnyWeekdayRefuseTheTemplateSave();
    void saveAsksFirst();
    void clearing_data();
    void clearing();
    void oldFilesAreDeletedByDate();
};

namespace {

// Both dates fall on a Wednesday, so saveDay's question and success message name Wednesday
// whichever date is the target.
const QDate Fifth(2025, 3, 5);    // a Wednesday
const QDate Twelfth(2025, 3, 12); // a Wednesday too

struct School : WorkspaceSchool {
    School() { session.targetDate = Twelfth; }

    ScriptedPrompts &prompts() { return ws.prompts; }

    // Saves the grid under date without questions.
    void store(const QDate &date) {
        QVERIFY(RaspSave(session, ws.prompts, timetableFile(date), "Сохранено"));
        // The prompts are cleared after storing, so each case checks questions and messages that
        // start from none.
        ws.prompts.clear();
    }

    QByteArray bytes(const QDate &date) const { return fileBytes(timetableFile(date)); }
};

} // namespace

void TestDatedTimetables::openingADate_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("lesson"); // cell (1, 1) afterwards
    QTest::addColumn<QDate>("target");
    QTest::addColumn<QStringList>("messages");
    const QString missing = QStringLiteral("А расписания на 05.03.2025 не существует");
    // Declining leaves the unsaved Химия cell and the target date as they were. An accepted Edit
    // loads 5 March and makes it the target. CopyFrom loads 5 March but keeps 12 March as the
    // target. A missing file gives one message and an empty cell.
    QTest::newRow("declined") << false << true << int(OpenRole::Edit) << "Химия" << Twelfth
                              << QStringList();
    QTest::newRow("edit a stored date")
        << true << true << int(OpenRole::Edit) << "Физика" << Fifth << QStringList();
    QTest::newRow("edit a date without file")
        << true << false << int(OpenRole::Edit) << "" << Fifth << QStringList{missing};
    QTest::newRow("copy a stored date")
        << true << true << int(OpenRole::CopyFrom) << "Физика" << Twelfth << QStringList();
    QTest::newRow("copy a date without file")
        << true << false << int(OpenRole::CopyFrom) << "" << Twelfth << QStringList{missing};
}

void TestDatedTimetables::openingADate() {
    QFETCH(bool, answer);
    QFETCH(bool, fileExists);
    QFETCH(int, role);
    QFETCH(QString, lesson);
    QFETCH(QDate, target);
    QFETCH(QStringList, messages);
    School school;
    // Only rows with a file store 5 March holding Физика; the cell then becomes Химия as the
    // unsaved change.
    if (fileExists) {
        school.cell(1, 1).lesson = QStringLiteral("Физика");
        school.store(Fifth);
    }
    school.cell(1, 1).lesson = QStringLiteral("Химия");
    school.prompts().answer({answer});

    // openDate returns the answer given: false when declined, and true when accepted even if the
    // date has no file.
    QCOMPARE(openDate(school.session, school.ws.db(), school.prompts(), Fifth, OpenRole(role)),
             answer);
    // The same question is asked in every row, declined or not.
    QCOMPARE(school.prompts().questions,
             QStringList{"Все несохраненные изменения будут удалены.\r\nПродолжить?"});
    QCOMPARE(school.cell(1, 1).lesson, lesson);
    QCOMPARE(school.session.targetDate, target);
    QCOMPARE(school.prompts().messageTexts(), messages);
}

void TestDatedTimetables::copyFlow() {
    School school;
    school.cell(1, 1).lesson = QStringLiteral("Физика");
    school.cell(2, 3).room = QStringLiteral("31");
    school.store(Fifth);
    // These bytes are kept to show later that saving the copy leaves the source date's file
    // untouched.
    const QByteArray fifth = school.bytes(Fifth);
    school.cell(1, 1).lesson = QStringLiteral("Химия");
    school.store(Twelfth);

    school.prompts().answer({true});
    // Copying 5 March replaces the Химия just stored for 12 March with 5 March's Физика and room
    // 31, while the target stays 12 March.
    QVERIFY(openDate(school.session, school.ws.db(), school.prompts(), Fifth, OpenRole::CopyFrom));
    QCOMPARE(school.session.targetDate, Twelfth);
    school.cell(4, 2).lesson = QStringLiteral("Музыка");
    school.prompts().answer({true});
    // saveDay asks before saving; the yes writes the grid, including the added Музыка, under the
    // target date 12 March.
    QVERIFY(saveDay(school.session, school.ws.db(), school.prompts()));

    QCOMPARE(school.bytes(Fifth), fifth);
    school.prompts().answer({true});
    // Reopening 12 March shows that the copied cells and the added one came back from its file.
    QVERIFY(openDate(school.session, school.ws.db(), school.prompts(), Twelfth, OpenRole::Edit));
    QCOMPARE(school.cell(1, 1).lesson, QStringLiteral("Физика"));
    QCOMPARE(school.cell(2, 3).room, QStringLiteral("31"));
    QCOMPARE(school.cell(4, 2).lesson, QStringLiteral("Музыка"));
}

void TestDatedTimetables::changingOnlyTheTargetDateSavesUnderIt() {
    School school;
    school.cell(1, 1).lesson = QStringLiteral("Физика");
    // Only the target date changes, from 12 to 5 March. The save must land in 5 March's file and
    // leave 12 March without one.
    school.session.targetDate = Fifth;
    school.prompts().answer({true});
    QVERIFY(saveDay(school.session, school.ws.db(), school.prompts()));
    QCOMPARE(school.prompts().questions, QStringList{"Сохранить расписание на среду?"});
    QVERIFY(!school.bytes(Fifth).isEmpty());
    QVERIFY(school.bytes(Twelfth).isEmpty());
}

void TestDatedTimetables::forbiddenCharactersRefuseTheSave_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("room");
    QTest::newRow("terminator in a lesson") << "Физика#"
                                            << "";
    QTest::newRow("semicolon in a room") << "Физика"
                                         << "31;2";
    QTest::newRow("letter ё") << "Естествознаниё"
                              << "";
    QTest::newRow("comma") << "Физика, химия"
                           << "";
}

void TestDatedTimetables::forbiddenCharactersRefuseTheSave() {
    QFETCH(QString, lesson);
    QFETCH(QString, room);
    School school;
    school.cell(6, 3).lesson = lesson;
    school.cell(6, 3).room = room;
    // The check comes before the question, so a refused save asks nothing, shows exactly one
    // warning and writes no file.
    QVERIFY(!saveDay(school.session, school.ws.db(), school.prompts()));
    QVERIFY(school.prompts().questions.isEmpty());
    QCOMPARE(school.prompts().messages.size(), 1);
    // The message is a fixed line, a CR, and then the shared text soob_zapret_simv.
    QCOMPARE(school.prompts().lastMessage(),
             QStringLiteral("Содержатся запрещенные символы.\r") + soob_zapret_simv);
    QCOMPARE(school.prompts().messages.last().kind, MessageKind::Warning);
    QVERIFY(school.bytes(Twelfth).isEmpty());
}

void TestDatedTimetables::forbiddenCharactersOfAnyWeekdayRefuseTheTemplateSave_data() {
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("named"); // the weekday in the message
    QTest::newRow("Tuesday's lesson") << 2 << "Физика#"
                                      << "" << QStringLiteral("вторник");
    QTest::newRow("Sunday's room") << 7 << "Физика"
                                   << "3;1" << QStringLiteral("воскресенье");
}

// Monday is shown and clean; another weekday of the template holds what cannot be saved.
void TestDatedTimetables::forbiddenCharactersOfAnyWeekdayRefuseTheTemplateSave() {
    QFETCH(int, weekday);
    QFETCH(QString, lesson);
    QFETCH(QString, room);
    QFETCH(QString, named);
    School school;
    // In Template mode the test expects the check to cover every weekday in Setka, not only the
    // shown grid, so a bad cell on weekday 2 or 7 refuses the save.
    school.session.mode = Mode::Template;
    school.cell(1, 1).lesson = QStringLiteral("Химия");
    // The shown cell (1, 1) holds a clean Химия, so only this cell on the other weekday can cause
    // the refusal.
    school.session.Setka[weekday].SetkaMasUr[4][2] = lesson;
    school.session.Setka[weekday].SetkaMasKab[4][2] = room;

    QVERIFY(!saveDay(school.session, school.ws.db(), school.prompts()));
    QVERIFY(school.prompts().questions.isEmpty());
    QCOMPARE(school.prompts().lastMessage(),
             QStringLiteral("Содержатся запрещенные символы в сетке на ") + named +
                 QStringLiteral(".\r") + soob_zapret_simv);
    QCOMPARE(school.prompts().messages.last().kind, MessageKind::Warning);
    // Monday's template lessons are read back from the database. Cell (1, 1) still being empty
    // shows the refused save wrote nothing, not even the clean Monday.
    const TMasRecord2 monday = school.ws.db().SpisZapis(
        QStringLiteral("*Setka"), TemplateSchema::setkaUrTable(1), school.session.mas_Klass);
    QVERIFY(monday.at(1).at(1).isEmpty());
}

void TestDatedTimetables::saveAsksFirst() {
    School school;
    school.cell(1, 1).lesson = QStringLiteral("Физика");
    // A no stops the save with nothing written and no message. The yes that follows saves and
    // reports success, naming Wednesday.
    school.prompts().answer({false});
    QVERIFY(!saveDay(school.session, school.ws.db(), school.prompts()));
    QVERIFY(school.bytes(Twelfth).isEmpty());
    QVERIFY(school.prompts().messages.isEmpty());

    school.prompts().answer({true});
    QVERIFY(saveDay(school.session, school.ws.db(), school.prompts()));
    QVERIFY(!school.bytes(Twelfth).isEmpty());
    QCOMPARE(school.prompts().lastMessage(),
             QStringLiteral("Расписание на среду успешно сохранено"));
}

void TestDatedTimetables::clearing_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("mode");
    QTest::newRow("declined") << false << int(Mode::Timetable);
    QTest::newRow("timetable") << true << int(Mode::Timetable);
    QTest::newRow("template") << true << int(Mode::Template);
}

void TestDatedTimetables::clearing() {
    QFETCH(bool, answer);
    QFETCH(int, mode);
    School school;
    school.session.mode = Mode(mode);
    // With vibr_den_set at 2, the test expects a template clear to empty only Setka[2] and to
    // leave Setka[3]'s Химия.
    school.session.vibr_den_set = 2;
    school.cell(3, 2).lesson = QStringLiteral("Физика");
    school.session.Setka[2].SetkaMasUr[3][2] = QStringLiteral("Физика");
    school.session.Setka[3].SetkaMasUr[3][2] = QStringLiteral("Химия");
    school.store(Twelfth);
    const QByteArray stored = school.bytes(Twelfth);
    // cbox12 is set after storing, so the test can see clearDay reset it to 0 when accepted.
    school.session.cbox12 = 6;
    school.prompts().answer({answer});

    // clearDay returns the answer; a no leaves the grid, cbox12 and Setka as they were.
    QCOMPARE(clearDay(school.session, school.prompts()), answer);
    QCOMPARE(school.prompts().questions,
             QStringList{"Несохраненные данные будут удалены.\r\nОчистить?"});
    QCOMPARE(school.cell(3, 2).lesson.isEmpty(), answer);
    QCOMPARE(school.session.cbox12, answer ? 0 : 6);
    const bool templateCleared = answer && Mode(mode) == Mode::Template;
    QCOMPARE(school.session.Setka[2].SetkaMasUr[3][2].isEmpty(), templateCleared);
    QCOMPARE(school.session.Setka[3].SetkaMasUr[3][2], QStringLiteral("Химия"));
    // Clearing changes only memory, so in every row the stored file of 12 March keeps its bytes.
    QCOMPARE(school.bytes(Twelfth), stored);
}

void TestDatedTimetables::oldFilesAreDeletedByDate() {
    TestWorkspace ws;
    // Only dated .ini files directly in r_data and .docx or .xlsx files directly in raspisanie are
    // candidates. Names that are not dates, other extensions and subfolders stay.
    const QStringList files{
        "r_data/11.03.2025.ini",      "r_data/12.03.2025.ini",       "r_data/13.03.2025.ini",
        "r_data/01.01.2024.ini",      "r_data/заметки.ini",          "r_data/11.03.2025.txt",
        "r_data/old/10.03.2025.ini",  "raspisanie/11.03.2025.docx",  "raspisanie/11.03.2025.xlsx",
        "raspisanie/12.03.2025.xlsx", "raspisanie/a/09.03.2025.docx"};
    for (const QString &name : files) {
        // mkpath makes the file's folder, including subfolders such as r_data/old, and opening for
        // writing then creates an empty file.
        QVERIFY(QDir(ws.path()).mkpath(QFileInfo(ws.filePath(name)).path()));
        QFile file(ws.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Four files go: the 11 March and 1 January 2024 .ini files and the two 11 March documents.
    // Files dated 12 March itself, the cutoff, are kept.
    QCOMPARE(deleteOldFiles(ws.path(), QDate(2025, 3, 12)), 4);
    QStringList left;
    for (const QString &name : files) {
        if (QFileInfo::exists(ws.filePath(name)))
            left << name;
    }
    QCOMPARE(left,
             QStringList({"r_data/12.03.2025.ini", "r_data/13.03.2025.ini", "r_data/заметки.ini",
                          "r_data/11.03.2025.txt", "r_data/old/10.03.2025.ini",
                          "raspisanie/12.03.2025.xlsx", "raspisanie/a/09.03.2025.docx"}));
}

QTEST_GUILESS_MAIN(TestDatedTimetables)
#include "tst_datedtimetables.moc"
