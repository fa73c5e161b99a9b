/*
 * Checks SingleInstanceGuard across processes. A helper program, named by INSTANCE_HOLDER, takes
 * the guard on a lock file in a temporary folder. This process then tries its own guard on the
 * same path. While the holder runs, tryAcquire must fail. After the holder ends, through terminate
 * or kill, a new guard must succeed, so the lock cannot rely on the holder's own cleanup.
 */
#include "db/SingleInstanceGuard.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kranvel;

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondProcessIsRefusedWhileTheFirstRuns();
    void guardIsFreedWhenTheFirstProcessDies_data();
    void guardIsFreedWhenTheFirstProcessDies();

private:
    // Starts a process that takes the guard and waits until it says so.
    bool startHolder(QProcess &holder, const QString &lockPath) {
        holder.start(QStringLiteral(INSTANCE_HOLDER), {lockPath});
        // Waits up to 10000 ms for the first line of output. A failed start, silence or any line
        // other than held gives false.
        if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
            return false;
        return holder.readLine().trimmed() == "held";
    }
};

void TestSingleInstance::secondProcessIsRefusedWhileTheFirstRuns() {
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(QStringLiteral("Tarvendo_Rasp.lock"));
    QProcess first;
    QVERIFY(startHolder(first, lockPath));

    SingleInstanceGuard second(lockPath);
    QVERIFY(!second.tryAcquire());

    // The holder is killed so that it does not outlive the test.
    first.kill();
    first.waitForFinished();
}

void TestSingleInstance::guardIsFreedWhenTheFirstProcessDies_data() {
    QTest::addColumn<bool>("crash");
    QTest::newRow("ends normally") << false;
    QTest::newRow("crashes") << true;
}

void TestSingleInstance::guardIsFreedWhenTheFirstProcessDies() {
    QFETCH(bool, crash);
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(QStringLiteral("Tarvendo_Rasp.lock"));
    QProcess first;
    QVERIFY(startHolder(first, lockPath));
    // kill gives the holder no chance to react, while terminate asks it to end; the guard must be
    // free after either one.
    if (crash)
        first.kill();
    else
        first.terminate();
    QVERIFY(first.waitForFinished());

    SingleInstanceGuard next(lockPath);
    QVERIFY(next.tryAcquire());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
