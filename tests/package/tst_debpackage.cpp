/*
 * Builds the Debian package with CPack once in initTestCase, unpacks it with dpkg -x into a
 * temporary root, then checks the unpacked files, the control fields and that the command-line
 * program starts from there. The test slots run after initTestCase and rely on m_deb and m_root,
 * which it sets; if one of the needed tools is missing, the whole case is skipped. Every external
 * program goes through run, which waits for it and treats a time-out, a crash or a non-zero exit
 * code as failure.
 */
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package made by CPack from the install rules: what it holds, what it depends
// on, and that its programs run from where it was unpacked.
class TestDebPackage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void holdsTheProgramsAndTheDesktopFiles();
    void dependsOnTheRuntimePackages();
    void unpackedCommandLineToolRuns();

private:
    // Runs the program to its end; false (and a warning with its errors) unless it succeeds.
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr,
             const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    // Holds the built package and its unpacked tree; QTemporaryDir removes it when the test object
    // goes away.
    QTemporaryDir m_dir;
    // Path of the one .deb that CPack wrote, set in initTestCase.
    QString m_deb;
    // Root of the unpacked package; paths such as usr/bin/kranvel are taken relative to it.
    QString m_root;
};

bool TestDebPackage::run(const QString &program, const QStringList &arguments, QString *output,
                         const QProcessEnvironment &env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // Waits up to 600000 ms, that is ten minutes; standard error is read only for the warning.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    // Output is written only on success; on failure the caller's string is left as it was.
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

void TestDebPackage::initTestCase() {
    // CPack writes the archive itself; the run-time dependencies come from dpkg-shlibdeps,
    // which reads the programs' kind with file.
    for (const char *tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "file"}) {
        // QSKIP in initTestCase skips every test of this class, not only this function.
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY(m_dir.isValid());
    const QString packages = m_dir.filePath(QStringLiteral("packages"));
    // -B puts the package into the packages folder of the temporary directory instead of the build
    // tree.
    QVERIFY(run(QStringLiteral(KRANVEL_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(KRANVEL_CPACK_CONFIG), QStringLiteral("-B"), packages}));
    const QStringList debs =
        QDir(packages).entryList({QStringLiteral("kranvel_*.deb")}, QDir::Files);
    // Exactly one package is expected; a second file matching kranvel_*.deb fails the case here.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(packages).filePath(debs.constFirst());
    m_root = m_dir.filePath(QStringLiteral("root"));
    // dpkg -x unpacks the archive's files without installing the package or running its scripts.
    QVERIFY(run(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_deb, m_root}));
}

void TestDebPackage::holdsTheProgramsAndTheDesktopFiles() {
    const QDir root(m_root);
    for (const char *file :
         {"usr/bin/kranvel", "usr/bin/kranvel-cli", "usr/share/applications/kranvel.desktop",
          "usr/share/metainfo/ru.kranvel.kranvel.metainfo.xml",
          "usr/share/icons/hicolor/scalable/apps/kranvel.svg",
          "usr/share/icons/hicolor/48x48/apps/kranvel.png",
          "usr/share/icons/hicolor/256x256/apps/kranvel.png", "usr/share/doc/kranvel/guide.md"}) {
        QVERIFY2(QFileInfo(root.filePath(QLatin1String(file))).isFile(), file);
    }
    // Only the main program is checked for the execute bit.
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("usr/bin/kranvel"))).isExecutable());
    // Nothing but the programs and their shared files.
    QDirIterator files(m_root, QDir::Files, QDirIterator::Subdirectories);
    // Every file in the tree, at any depth, must lie under usr/bin or usr/share.
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        QVERIFY2(path.startsWith(QLatin1String("usr/bin/")) ||
                     path.startsWith(QLatin1String("usr/share/")),
                 qPrintable(path));
    }
}

void TestDebPackage::dependsOnTheRuntimePackages() {
    // A failing dpkg-deb leaves value empty, so the comparison that follows fails rather than the
    // lambda.
    const auto field = [this](const char *name) {
        QString value;
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, QLatin1String(name)},
            &value);
        return value.trimmed();
    };
    QCOMPARE(field("Package"), QStringLiteral("kranvel"));
    QCOMPARE(field("Version"), QStringLiteral(KRANVEL_VERSION));
    QCOMPARE(field("Section"), QStringLiteral("education"));
    const QString depends = field("Depends");
    // The names are looked for as substrings of the whole Depends text, so version constraints and
    // alternatives around them do not matter.
    for (const char *package : {"libqt6widgets6", "libqt6sql6 ", "libqt6sql6-sqlite",
                                "libqt6core5compat6", "libqt6keychain1", "libxlsxwriter", "libzip",
                                "qt6-qpa-plugins", "fonts-crosextra-carlito"}) {
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends));
    }
    // Development packages are for building only.
    QVERIFY2(!depends.contains(QStringLiteral("-dev")), qPrintable(depends));
}

void TestDebPackage::unpackedCommandLineToolRuns() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString libraries =
        m_root + QStringLiteral("/usr/lib:") + m_root + QStringLiteral("/usr/lib/x86_64-linux-gnu");
    // Points the loader at the package's own library folders, so libraries shipped inside it are
    // found without installing it.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries);
    QString version;
    QVERIFY(run(m_root + QStringLiteral("/usr/bin/kranvel-cli"), {QStringLiteral("--version")},
                &version, env));
    // The program prints its name and the build's version, the same version the Version field was
    // compared with.
    QCOMPARE(version.trimmed(), QStringLiteral("kranvel-cli " KRANVEL_VERSION));
}

QTEST_GUILESS_MAIN(TestDebPackage)
#include "tst_debpackage.moc"
