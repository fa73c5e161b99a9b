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

QTEST_GUILESS_MAIN(TestWorkspacePreparation)
#include "tst_workspace.moc"
