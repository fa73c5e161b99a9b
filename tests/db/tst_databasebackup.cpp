/*
 * Tests the daily backup and restore of the school database. makeDaily copies the database file
 * into a backup folder in the workspace, at most once per date, names the copy after that date and
 * keeps only the fourteen newest dated copies. restore replaces the live database with a chosen
 * copy, but only after checking that the copy is a database and has table Kab. Each test starts a
 * fresh TestWorkspace, fills it through shared helpers, and compares files either by dumpDatabase
 * text or by raw bytes. Before each restore call the tests close the workspace connection.
 */
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/ScopedConnection.h"
#include "support/DatabaseDump.h"
#include "support/SchoolBuilder.h"
#include "support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestDatabaseBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartOfDayCopiesOnce();
    void onlyTheLastFourteenCopiesStay();
    void failedCopyLeavesDatabaseAlone();
    void restoreGivesBackEveryTable();
    void unsuitableCopyIsRefused_data();
    void unsuitableCopyIsRefused();
};

namespace {

// A fixed day stands in for today in every test, so copy names and the fourteen-day window can be
// checked exactly.
const QDate Day(2026, 12, 13);

// Returns an empty array when the file cannot be opened, rather than failing. Tests use it to
// prove that a database file's bytes did not change.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the file opens for writing, which truncates it, and every byte is written.
bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the school two classes, one teacher with two subject cells ending in a carriage return,
// and a room whose name holds an apostrophe. The chain of && stops at the first failing step and
// returns false.
bool fillSchool(Database &db) {
    return addClass(db, QStringLiteral("5а")) && addClass(db, QStringLiteral("6б")) &&
           addTeacher(db, QStringLiteral("Иванова И.И."), 3,
                      {QStringLiteral("Математика\r"), QStringLiteral("Физика\r")}) &&
           db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QStringLiteral("Кабинет 'Б'"),
                                QStringLiteral("kab"));
}

} // namespace

// The first makeDaily of a day writes a dated copy whose dump equals the database's and leaves the
// database bytes untouched. A second call on the same day keeps that copy, while a call on the
// next day takes a new copy that includes the later change.
void TestDatabaseBackup::firstStartOfDayCopiesOnce() {
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    QVERIFY(fillSchool(ws.db()));
    const QString database = ws.db().path();
    // The dump and the raw bytes are taken before the backup. The comparisons after it can then
    // show both that the copy matches and that copying did not modify the source.
    const QString expected = dumpDatabase(database);
    const QByteArray databaseBytes = bytesOf(database);

    QString error;
    QVERIFY2(DatabaseBackup::makeDaily(ws.path(), database, Day, &error), qPrintable(error));
    const QString copy = ws.filePath(QStringLiteral("backup/data-2026-12-13.bcs"));
    // copyPath must give the same path that makeDaily wrote: the backup folder with a
    // data-year-month-day.bcs name, where month and day are zero-padded.
    QCOMPARE(DatabaseBackup::copyPath(ws.path(), Day), copy);
    QCOMPARE(dumpDatabase(copy), expected);
    QCOMPARE(bytesOf(database), databaseBytes);
    // copies returns bare file names, not full paths.
    QCOMPARE(DatabaseBackup::copies(ws.path()), QStringList{"data-2026-12-13.bcs"});

    // A later start of the same day keeps the morning's copy.
    QVERIFY(addClass(ws.db(), QStringLiteral("7в")));
    QVERIFY(DatabaseBackup::makeDaily(ws.path(), database, Day, &error));
    QCOMPARE(dumpDatabase(copy), expected);
    // The next day's copy must include the class added after the first copy, so it is compared
    // with the current database, not with expected.
    QVERIFY(DatabaseBackup::makeDaily(ws.path(), database, Day.addDays(1), &error));
    QCOMPARE(dumpDatabase(DatabaseBackup::copyPath(ws.path(), Day.addDays(1))),
             dumpDatabase(database));
}

// Seeds twenty old copies for the days before Day, plus five look-alike files, then takes today's
// copy. Afterwards only the newest fourteen dated copies remain, listed oldest first, and every
// look-alike survives.
void TestDatabaseBackup::onlyTheLastFourteenCopiesStay() {
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    // The folder is made first so that the seeded files can be written before makeDaily runs.
    QVERIFY(QDir(ws.path()).mkpath(QStringLiteral("backup")));
    QStringList older;
    for (int back = 20; back >= 1; --back)
        older << DatabaseBackup::copyPath(ws.path(), Day.addDays(-back));
    // Files not named exactly as copies are the user's: none of them is removed.
    const QStringList others{"data-2026-13-01.bcs", "data-2020-01-01.bcs.old", "data-2020-1-1.bcs",
                             "notes.txt", "data-2020-01-01.BCS"};
    for (const QString &path : older)
        QVERIFY(writeBytes(path, "old copy"));
    for (const QString &name : others)
        QVERIFY(writeBytes(QDir(DatabaseBackup::folder(ws.path())).filePath(name), "mine"));

    QString error;
    QVERIFY2(DatabaseBackup::makeDaily(ws.path(), ws.db().path(), Day, &error), qPrintable(error));
    QStringList expected;
    // Twenty old copies plus today's make twenty-one. Keeping fourteen leaves the copies from 13
    // days back through today, so the ones 14 to 20 days back are removed.
    for (int back = 13; back >= 0; --back)
        expected << QFileInfo(DatabaseBackup::copyPath(ws.path(), Day.addDays(-back))).fileName();
    QCOMPARE(DatabaseBackup::copies(ws.path()), expected);
    for (const QString &name : others)
        QVERIFY(QFile::exists(QDir(DatabaseBackup::folder(ws.path())).filePath(name)));
}

// A plain file is put where the backup folder belongs, so the folder cannot be created. makeDaily
// must then return false, put a message naming the folder into error, and leave the database bytes
// as they were.
void TestDatabaseBackup::failedCopyLeavesDatabaseAlone() {
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    // A file where the folder should be.
    QVERIFY(writeBytes(ws.filePath(QStringLiteral("backup")), "not a folder"));
    const QByteArray before = bytesOf(ws.db().path());
    QString error;
    QVERIFY(!DatabaseBackup::makeDaily(ws.path(), ws.db().path(), Day, &error));
    QVERIFY2(error.contains(QStringLiteral("backup")), qPrintable(error));
    QCOMPARE(bytesOf(ws.db().path()), before);
}

// Restores a copy over a database that changed after the copy was taken. The dump must return to
// the saved one, no side file may remain, and the workspace's Database object must read and write
// afterwards.
void TestDatabaseBackup::restoreGivesBackEveryTable() {
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    QVERIFY(fillSchool(ws.db()));
    QString error;
    QVERIFY(DatabaseBackup::makeDaily(ws.path(), ws.db().path(), Day, &error));
    const QString copy = DatabaseBackup::copyPath(ws.path(), Day);
    const QString saved = dumpDatabase(copy);

    // Later work: a class more, a room less, a teacher renamed.
    QVERIFY(addClass(ws.db(), QStringLiteral("7в")));
    QVERIFY(ws.db().DelStrokTable(QStringLiteral("Kab"), QString()));
    QVERIFY(ws.db().ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("fio"),
                             QStringLiteral("Петрова П.П."), QStringLiteral("1")));
    // If the later changes did not show in the dump, the restore check below would prove nothing.
    QVERIFY(dumpDatabase(ws.db().path()) != saved);

    ws.db().close();
    QVERIFY2(DatabaseBackup::restore(copy, ws.db().path(), &error), qPrintable(error));
    QCOMPARE(dumpDatabase(ws.db().path()), saved);
    // Restoring goes through a side file named after the database with .restore appended, and that
    // file must be gone after success.
    QVERIFY(!QFile::exists(ws.db().path() + QStringLiteral(".restore")));
    // The same connection goes on with the restored school.
    QCOMPARE(ws.db().SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass")).size(), 2);
    QVERIFY(addClass(ws.db(), QStringLiteral("8г")));
}

// Each row gives the bytes of an unsuitable copy and a fragment its error message must contain.
// Empty content is a marker: it asks the test to build a real database copy without Kab instead.
void TestDatabaseBackup::unsuitableCopyIsRefused_data() {
    QTest::addColumn<QByteArray>("content"); // empty: a database without the table Kab
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database")
        << QByteArray("Математика#Физика#\r\n").repeated(300) << "файл не является базой данных";
    QTest::newRow("no table") << QByteArray() << "нет таблицы Kab";
}

// Builds chosen.bcs, either from the row's bytes or by backing up the filled school, copying that
// backup and dropping Kab through a second read-write connection. restore must refuse it with the
// row's reason and the file name in the message, leave the database bytes unchanged and leave no
// side file.
void TestDatabaseBackup::unsuitableCopyIsRefused() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    QVERIFY(fillSchool(ws.db()));
    const QString copy = ws.filePath(QStringLiteral("chosen.bcs"));
    if (content.isEmpty()) {
        QString error;
        QVERIFY(DatabaseBackup::makeDaily(ws.path(), ws.db().path(), Day, &error));
        QVERIFY(QFile::copy(DatabaseBackup::copyPath(ws.path(), Day), copy));
        ScopedConnection other(copy, ScopedConnection::Access::ReadWrite);
        QVERIFY(other.open(&error));
        QSqlQuery q(other.database());
        QVERIFY(q.exec(QStringLiteral("DROP TABLE [Kab]")));
    } else {
        QVERIFY(writeBytes(copy, content));
    }
    ws.db().close();
    // The bytes are read only after close, so the comparison covers the file exactly as restore
    // finds it.
    const QByteArray before = bytesOf(ws.db().path());
    QString error;
    QVERIFY(!DatabaseBackup::restore(copy, ws.db().path(), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("chosen.bcs")));
    QCOMPARE(bytesOf(ws.db().path()), before);
    QVERIFY(!QFile::exists(ws.db().path() + QStringLiteral(".restore")));
}

QTEST_GUILESS_MAIN(TestDatabaseBackup)
#include "tst_databasebackup.moc"
