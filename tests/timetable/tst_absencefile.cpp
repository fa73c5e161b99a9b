/*
 * Tests how the absent-teacher marks of a dated timetable are written to and read from their own
 * per-date file. The School fixture adds two teachers, reloads the workspace school, targets 5
 * March 2025 and fills one cell. Its save and open helpers wrap saveDatedTimetable and openDate
 * and clear the scripted prompts after each call. The cases check the round trip, that the
 * timetable file keeps its bytes, how damaged files are read, that no marks leave no file, and
 * that a failed write saves no timetable either.
 */
#include "WorkspaceSchool.h"
#include "db/Database.h"
#include "timetable/AbsenceFile.h"
#include "timetable/DatedTimetables.h"
#include "timetable/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

namespace {

const QDate Fifth(2025, 3, 5);
const QDate Twelfth(2025, 3, 12);
const QString Ivanova = QStringLiteral("Иванова И.И.");
const QString Petrov = QStringLiteral("Петров П.П.");

struct School : WorkspaceSchool {
    School() {
        // The teachers are added after the base constructor has already loaded the school, so the
        // school is loaded again to include them.
        addTeacher(ws.db(), Petrov, 2, {"Физика\r", "", ""});
        addTeacher(ws.db(), Ivanova, 1, {"Математика\r", "", ""});
        loadSchool(session, ws.db(), ws.path(), 6);
        session.targetDate = Fifth;
        // A non-empty cell gives the saved timetable file content, which
        // theTimetableFileDoesNotChange checks.
        cell(1, 1).lesson = QStringLiteral("Математика");
    }

    bool save(const QDate &date) {
        const bool saved = saveDatedTimetable(session, ws.prompts, date);
        ws.prompts.clear();
        return saved;
    }

    bool open(const QDate &date) {
        // openDate asks first whether unsaved changes may be dropped; the one scripted yes lets it
        // go on.
        ws.prompts.answer({true});
        const bool opened = openDate(session, ws.db(), ws.prompts, date, OpenRole::Edit);
        ws.prompts.clear();
        return opened;
    }

    void writeAbsenceBytes(const QDate &date, const QByteArray &bytes) {
        QFile file(ws.filePath(absenceFile(date)));
        // QVERIFY in this helper returns only from the helper, but its failure is still recorded
        // for the running test.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

class TestAbsenceFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marksSurviveSavingAndOpeningTheDate();
    void theTimetableFileDoesNotChange();
    void damagedLinesArePassedOver_data();
    void damagedLinesArePassedOver();
    void noMarksLeaveNoFile();
    void aFailedWriteSavesNothing();
};

void TestAbsenceFile::marksSurviveSavingAndOpeningTheDate() {
    School school;
    // The marks are written one name per line, each ending with a newline, in the order of this
    // list.
    school.session.absentTeachers = {Ivanova, Petrov};
    QVERIFY(school.save(Fifth));
    QCOMPARE(school.fileBytes(absenceFile(Fifth)),
             QStringLiteral("Иванова И.И.\nПетров П.П.\n").toUtf8());

    school.session.absentTeachers = {Petrov};
    QVERIFY(school.save(Twelfth));
    // Opening a date replaces the session's marks with that date's file, so 5 March and 12 March
    // keep separate lists.
    QVERIFY(school.open(Fifth));
    QCOMPARE(school.session.absentTeachers, (QStringList{Ivanova, Petrov}));
    QVERIFY(school.open(Twelfth));
    QCOMPARE(school.session.absentTeachers, QStringList{Petrov});

    // Copying another date keeps the marks of the date edited.
    school.ws.prompts.answer({true});
    // Copying 5 March into the date being edited, 12 March since the last open, keeps 12 March's
    // single mark rather than taking 5 March's two names.
    QVERIFY(openDate(school.session, school.ws.db(), school.ws.prompts, Fifth, OpenRole::CopyFrom));
    QCOMPARE(school.session.absentTeachers, QStringList{Petrov});
}

void TestAbsenceFile::theTimetableFileDoesNotChange() {
    School school;
    QVERIFY(school.save(Fifth));
    // These bytes come from a save with no marks; the later saves with and without marks must
    // leave them unchanged.
    const QByteArray plain = school.fileBytes(timetableFile(Fifth));
    QVERIFY(!plain.isEmpty());
    school.session.absentTeachers = {Ivanova};
    QVERIFY(school.save(Fifth));
    QCOMPARE(school.fileBytes(timetableFile(Fifth)), plain);
    QVERIFY(school.open(Fifth));
    QCOMPARE(school.session.absentTeachers, QStringList{Ivanova});
    QVERIFY(school.save(Fifth));
    QCOMPARE(school.fileBytes(timetableFile(Fifth)), plain);
}

void TestAbsenceFile::damagedLinesArePassedOver_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("absent");
    const QByteArray ivanova = Ivanova.toUtf8();
    // Each row writes its bytes over the absence file. Only names known to the school survive, and
    // the result comes back as Ivanova before Petrov whatever order the file uses.
    const QByteArray petrov = Petrov.toUtf8();
    QTest::newRow("lines in any order, CR LF") << petrov + "\r\n" + ivanova + "\r\n"
                                               << QStringList{Ivanova, Petrov};
    QTest::newRow("no line end at the end") << ivanova << QStringList{Ivanova};
    QTest::newRow("unknown name and empty lines") << "\n\nСмирнов С.С.\n" + petrov + "\n\n"
                                                  << QStringList{Petrov};
    QTest::newRow("name given twice") << petrov + "\n" + petrov + "\n" << QStringList{Petrov};
    QTest::newRow("not UTF-8") << QByteArray("\xc8\xe2\xe0\xed\xee\xe2\xe0 \xc8.\xc8.\n") + petrov
                               << QStringList{Petrov};
    QTest::newRow("binary rubbish")
        << QByteArray("\x00\xff\xfe\x01\n", 5) + ivanova << QStringList{Ivanova};
    // Names are matched exactly, so surrounding spaces make an unknown name and the list comes out
    // empty.
    QTest::newRow("a name with spaces around is another name") << " " + petrov + " \n"
                                                               << QStringList();
    QTest::newRow("a very long line")
        << QByteArray(5000, 'a') + "\n" + petrov << QStringList{Petrov};
}

void TestAbsenceFile::damagedLinesArePassedOver() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, absent);
    School school;
    QVERIFY(school.save(Fifth));
    school.writeAbsenceBytes(Fifth, bytes);
    // This placeholder mark must be gone after opening, which shows that opening replaces the list
    // rather than adding to it.
    school.session.absentTeachers = {QStringLiteral("прежний")};
    QVERIFY(school.open(Fifth));
    QCOMPARE(school.session.absentTeachers, absent);
}

void TestAbsenceFile::noMarksLeaveNoFile() {
    School school;
    QVERIFY(school.save(Fifth));
    // With no marks the save writes no absence file. Clearing the marks of a date that had one
    // removes the file again.
    QVERIFY(!QFile::exists(school.ws.filePath(absenceFile(Fifth))));
    school.session.absentTeachers = {Petrov};
    QVERIFY(school.save(Fifth));
    QVERIFY(QFile::exists(school.ws.filePath(absenceFile(Fifth))));
    school.session.absentTeachers.clear();
    QVERIFY(school.save(Fifth));
    QVERIFY(!QFile::exists(school.ws.filePath(absenceFile(Fifth))));
    QVERIFY(school.open(Fifth));
    QVERIFY(school.session.absentTeachers.isEmpty());
}

void TestAbsenceFile::aFailedWriteSavesNothing() {
    School school;
    // A folder where the file should be cannot be replaced.
    const QString path = school.ws.filePath(absenceFile(Twelfth));
    // A directory named like the absence file, with a child so it is not empty, makes writing that
    // file fail.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/x")));
    school.session.absentTeachers = {Ivanova};
    QVERIFY(!saveDatedTimetable(school.session, school.ws.prompts, Twelfth));
    // Exactly one error message is expected, and it starts with the absence file's name for 12
    // March, 12.03.2025.abs.
    QCOMPARE(school.ws.prompts.messages.size(), 1);
    QCOMPARE(school.ws.prompts.messages.first().kind, MessageKind::Error);
    QVERIFY(school.ws.prompts.lastMessage().startsWith(
        QStringLiteral("Не удалось сохранить файл 12.03.2025.abs")));
    // The day is not saved without its marks.
    QVERIFY(!QFile::exists(school.ws.filePath(timetableFile(Twelfth))));
}

QTEST_GUILESS_MAIN(TestAbsenceFile)
#include "tst_absencefile.moc"
