/*
 * Checks Workspace::prepare and Workspace::existingDatabase on temporary folders. prepare creates
 * the r_data, setka and raspisanie folders and returns dataDemo.bcs when it exists. Otherwise it
 * returns data.bcs, copied from the template data.000 when there is one and created fresh when
 * there is none, and it keeps existing files and data. existingDatabase makes the same choice,
 * creates nothing, and fails when neither .bcs file exists. Both refuse a damaged database with
 * the same one-line message naming the file and the reason, leaving every byte as it was. A
 * journal left by an interrupted write is rolled back before the file is used.
 */
#include "db/Database.h"
#include "db/ScopedConnection.h"
#include "db/TemplateSchema.h"
#include "db/Workspace.h"
#include "support/SchoolBuilder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kranvel;

class TestWorkspacePreparation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyFolderGetsFoldersAndDatabase();
    void templateFileIsCopied();
    void demoDatabaseWins();
    void existingFoldersAndDatabaseAreKept();
    void existingDatabaseCreatesNothing_data();
    void existingDatabaseCreatesNothing();
    void damagedDatabaseIsRefusedUntouched_data();
    void damagedDatabaseIsRefusedUntouched();
    void interruptedWriteIsRolledBack();
};

namespace {

bool isDir(const QTemporaryDir &dir, const char *name) {
    return QFileInfo(dir.filePath(QLatin1String(name))).isDir();
}

// Returns the second column of the first Klass row, or an empty string when the table has no rows.
QString firstClass(const QString &databasePath) {
    Database db(databasePath);
    const TMasRecord2 rows = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
    return rows.isEmpty() ? QString() : rows.first().at(1);
}

// A file that cannot be opened gives an empty array, which is compared like any other content.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate leaves the file holding exactly these bytes; an empty array leaves a zero-length file.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A school of one class and enough teachers to fill many pages of the file.
void writeSchool(const QString &path) {
    QString error;
    QVERIFY2(TemplateSchema::create(path, &error), qPrintable(error));
    Database db(path);
    QString classId;
    // The new class id comes back in classId and names the column that is added to every class
    // table.
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5а"),
                                 QStringLiteral("klass"), &classId));
    for (const QString &table : TemplateSchema::classTables())
        QVERIFY(db.Dob_v_Tabl_Stolbec(table, Database::classColumn(classId)));
    // The 300 inserts run in one transaction. The first failed insert returns false, which makes
    // the transaction call report failure.
    QVERIFY(db.transaction([&] {
        for (int teacher = 0; teacher < 300; ++teacher) {
            // Each name is repeated 8 times to make the rows long. This pushes the file past the
            // 40000 bytes that the truncate case requires.
            if (!db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"),
                                      QStringLiteral("Учитель %1 ").arg(teacher).repeated(8),
                                      QStringLiteral("fio")))
                return false;
        }
        return true;
    }));
}

// Runs one damaging statement on its own read-write connection. A failed open reports the error,
// and a failed statement reports the SQL text.
void runSql(const QString &path, const QString &sql) {
    ScopedConnection connection(path, ScopedConnection::Access::ReadWrite);
    QString error;
    QVERIFY2(connection.open(&error), qPrintable(error));
    QSqlQuery q(connection.database());
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

} // namespace

void TestWorkspacePreparation::emptyFolderGetsFoldersAndDatabase() {
    QTemporaryDir dir;
    QString path;
    QString error;
    QVERIFY2(Workspace::prepare(dir.path(), &path, &error), qPrintable(error));
    QVERIFY(isDir(dir, "r_data"));
    QVERIFY(isDir(dir, "setka"));
    QVERIFY(isDir(dir, "raspisanie"));
    QCOMPARE(path, dir.filePath(QStringLiteral("data.bcs")));
    QVERIFY(QFile::exists(path));
    Database db(path);
    // A freshly created database holds nine Setting rows.
    QCOMPARE(db.SpisZapis(QStringLiteral("set_2"), QStringLiteral("Setting")).size(), 9);
}

void TestWorkspacePreparation::templateFileIsCopied() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(TemplateSchema::create(dir.filePath(QStringLiteral("data.000")), &error));
    {
        Database templ(dir.filePath(QStringLiteral("data.000")));
        QVERIFY(kranvel::test::addClass(templ, QStringLiteral("9в")));
    }
    QString path;
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
    QCOMPARE(path, dir.filePath(QStringLiteral("data.bcs")));
    // The class added to the template must appear in data.bcs, and the template itself must
    // remain.
    QCOMPARE(firstClass(path), QStringLiteral("9в"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data.000"))));
}

void TestWorkspacePreparation::demoDatabaseWins() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(TemplateSchema::create(dir.filePath(QStringLiteral("dataDemo.bcs")), &error));
    QString path;
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
    // Even with dataDemo.bcs present, prepare creates data.bcs, but it returns the demo path.
    QCOMPARE(path, dir.filePath(QStringLiteral("dataDemo.bcs")));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data.bcs"))));
}

void TestWorkspacePreparation::existingFoldersAndDatabaseAreKept() {
    QTemporaryDir dir;
    QString path;
    QString error;
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
    {
        Database db(path);
        QVERIFY(kranvel::test::addClass(db, QStringLiteral("1а")));
    }
    // A file placed inside r_data must survive a second prepare, so existing folders are not
    // recreated.
    QFile marker(dir.filePath(QStringLiteral("r_data/01.09.2026.ini")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
    QCOMPARE(firstClass(path), QStringLiteral("1а"));
    QVERIFY(marker.exists());
}

void TestWorkspacePreparation::existingDatabaseCreatesNothing_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("chosen"); // empty: none

    QTest::newRow("empty folder") << QStringList{} << QString();
    QTest::newRow("template only") << QStringList{"data.000"} << QString();
    QTest::newRow("database") << QStringList{"data.000", "data.bcs"} << QStringLiteral("data.bcs");
    QTest::newRow("demo wins") << QStringList{"data.bcs", "dataDemo.bcs"}
                               << QStringLiteral("dataDemo.bcs");
    QTest::newRow("demo alone") << QStringList{"dataDemo.bcs"} << QStringLiteral("dataDemo.bcs");
}

void TestWorkspacePreparation::existingDatabaseCreatesNothing() {
    QFETCH(QStringList, files);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QString error;
    for (const QString &file : files)
        QVERIFY(TemplateSchema::create(dir.filePath(file), &error));
    // Comparing the folder listing before and after proves that existingDatabase creates nothing,
    // not even data.bcs when only the template is there.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QString path;
    QCOMPARE(Workspace::existingDatabase(dir.path(), &path, &error), !chosen.isEmpty());
    if (chosen.isEmpty())
        QVERIFY(error.contains(QStringLiteral("нет базы данных")));
    else
        QCOMPARE(path, dir.filePath(chosen));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestWorkspacePreparation::damagedDatabaseIsRefusedUntouched_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");

    QTest::newRow("not a database") << "text"
                                    << "файл не является базой данных";
    QTest::newRow("empty file") << "empty"
                                << "файл пуст";
    QTest::newRow("cut in the middle") << "truncate"
                                       << "файл повреждён";
    QTest::newRow("no table") << "DROP TABLE [Kab]"
                              << "нет таблицы Kab";
    QTest::newRow("no column") << "ALTER TABLE [Setting] DROP COLUMN set_3"
                               << "в таблице Setting нет столбца set_3";
    // The expected reason names 1_kl as the column of class 5а that was dropped from SetkaKab_4.
    QTest::newRow("class without its column") << "ALTER TABLE [SetkaKab_4] DROP COLUMN [1_kl]"
                                              << "в таблице SetkaKab_4 нет столбца 1_kl класса 5а";
}

void TestWorkspacePreparation::damagedDatabaseIsRefusedUntouched() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("data.bcs"));
    writeSchool(database);
    if (damage == QLatin1String("text")) {
        writeBytes(database, QByteArray("Расписание 5а: математика, физика\r\n").repeated(100));
    } else if (damage == QLatin1String("empty")) {
        writeBytes(database, QByteArray());
    } else if (damage == QLatin1String("truncate")) {
        const QByteArray whole = bytesOf(database);
        // The file must exceed 40000 bytes so that cutting it in half leaves a partial database
        // rather than a nearly empty file.
        QVERIFY(whole.size() > 40000);
        writeBytes(database, whole.left(whole.size() / 2));
    } else {
        runSql(database, damage);
    }
    // A template beside it must not be copied over the damaged file.
    QString error;
    QVERIFY(TemplateSchema::create(dir.filePath(QStringLiteral("data.000")), &error));
    const QByteArray before = bytesOf(database);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

    QString path;
    QVERIFY(!Workspace::prepare(dir.path(), &path, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The message must name the database by its native path.
    QVERIFY2(error.contains(QDir::toNativeSeparators(database)), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("резервной копии")));
    // The message must fit on one line.
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QString cliError;
    QVERIFY(!Workspace::existingDatabase(dir.path(), &path, &cliError));
    // existingDatabase must give exactly the same message as prepare.
    QCOMPARE(cliError, error);

    QCOMPARE(bytesOf(database), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);
}

// A write killed before its commit leaves a journal; the check lets the engine roll it back
// and finds the school as it was before that write.
void TestWorkspacePreparation::interruptedWriteIsRolledBack() {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("data.bcs"));
    writeSchool(database);
    // The journal of a transaction that dropped the table Kab, as a killed program leaves it.
    {
        ScopedConnection connection(database, ScopedConnection::Access::ReadWrite);
        QString error;
        QVERIFY(connection.open(&error));
        QSqlQuery q(connection.database());
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode = PERSIST")));
        QVERIFY(q.exec(QStringLiteral("BEGIN")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE [Kab]")));
        // A one-page cache makes the UPDATE spill changed pages into the main file before commit,
        // so the copied database is truly half-written.
        QVERIFY(q.exec(QStringLiteral("PRAGMA cache_size = 1")));
        QVERIFY(q.exec(QStringLiteral("UPDATE [Nagruzka] SET fio = 'x'")));
        // Both copies are taken mid-transaction: the journal holds the original pages, while the
        // database already holds some changes.
        QVERIFY(QFile::copy(database + QStringLiteral("-journal"),
                            dir.filePath(QStringLiteral("hot-journal"))));
        QVERIFY(QFile::copy(database, dir.filePath(QStringLiteral("half-written"))));
        // The rollback restores the live file; only the two copies keep the interrupted state.
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    // The live file and its journal are replaced by the copies, recreating what a killed program
    // leaves behind.
    QFile::remove(database);
    QFile::remove(database + QStringLiteral("-journal"));
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("half-written")), database));
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("hot-journal")),
                        database + QStringLiteral("-journal")));

    QString path;
    QString error;
    QVERIFY2(Workspace::prepare(dir.path(), &path, &error), qPrintable(error));
    // The journal is gone after prepare, so the rollback has run.
    QVERIFY(!QFileInfo::exists(database + QStringLiteral("-journal")));
    Database db(path);
    // Nagruzka still has its 300 rows, and Kab can be read again and holds no rooms.
    QCOMPARE(db.SpisZapis(QStringLiteral("fio"), QStringLiteral("Nagruzka")).size(), 300);
    QCOMPARE(db.SpisZapis(QStringLiteral("kab"), QStringLiteral("Kab")).size(), 0);
}

QTEST_GUILESS_MAIN(TestWorkspacePreparation)
#include "tst_workspace.moc"
