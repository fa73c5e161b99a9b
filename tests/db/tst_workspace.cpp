#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "db/Workspace.h"

#include <QDir>
#include <QFile>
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
};

namespace {

bool isDir(const QTemporaryDir &dir, const char *name) {
    return QFileInfo(dir.filePath(QLatin1String(name))).isDir();
}

QString firstClass(const QString &databasePath) {
    Database db(databasePath);
    const TMasRecord2 rows = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
    return rows.isEmpty() ? QString() : rows.first().at(1);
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
    QCOMPARE(db.SpisZapis(QStringLiteral("set_2"), QStringLiteral("Setting")).size(), 9);
}

void TestWorkspacePreparation::templateFileIsCopied() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(TemplateSchema::create(dir.filePath(QStringLiteral("data.000")), &error));
    {
        Database templ(dir.filePath(QStringLiteral("data.000")));
        QVERIFY(templ.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("9в"),
                                        QStringLiteral("klass")));
    }
    QString path;
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
    QCOMPARE(path, dir.filePath(QStringLiteral("data.bcs")));
    QCOMPARE(firstClass(path), QStringLiteral("9в"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data.000"))));
}

void TestWorkspacePreparation::demoDatabaseWins() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(TemplateSchema::create(dir.filePath(QStringLiteral("dataDemo.bcs")), &error));
    QString path;
    QVERIFY(Workspace::prepare(dir.path(), &path, &error));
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
        QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("1а"),
                                     QStringLiteral("klass")));
    }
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
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QString path;
    QCOMPARE(Workspace::existingDatabase(dir.path(), &path, &error), !chosen.isEmpty());
    if (chosen.isEmpty())
        QVERIFY(error.contains(QStringLiteral("нет базы данных")));
    else
        QCOMPARE(path, dir.filePath(chosen));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(TestWorkspacePreparation)
#include "tst_workspace.moc"
