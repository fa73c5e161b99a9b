/*
 * Checks the files that put the program into the desktop's menu: the keys of the desktop entry,
 * fixed texts in the AppStream metadata, the pixels of each rendered PNG icon and, where the tools
 * are installed, the validators' verdict on both files. Paths come from the KRANVEL_* macros; the
 * tests only read files and need no display.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The files that put the program into the desktop's menu: the desktop entry, the AppStream
// metadata and the icon in every size.
class TestDesktopFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void desktopEntryStartsTheLastWorkspace();
    void metainfoNamesTheProgramAndItsVersion();
    void iconsAreRenderedInEverySize();
    void filesValidate_data();
    void filesValidate();
};

namespace {

// The keys of the main group of a desktop entry.
QMap<QString, QString> desktopEntry(const QString &path) {
    // An unreadable file gives an empty map, so every comparison made against it fails.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool mainGroup = false;
    while (!file.atEnd()) {
        // Lines are trimmed, so indentation and the line end reach neither keys nor values.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any later group header ends the main group, and keys after it are ignored.
            mainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 drops lines without '=' and lines that begin with it; the value is everything
        // after the first '=', and a repeated key keeps its last value.
        if (mainGroup && equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

} // namespace

void TestDesktopFiles::desktopEntryStartsTheLastWorkspace() {
    const QMap<QString, QString> entry = desktopEntry(QStringLiteral(KRANVEL_DESKTOP_FILE));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Kranvel"));
    QCOMPARE(entry.value(QStringLiteral("Name[ru]")), QStringLiteral("Кранвель"));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("kranvel --last-workspace"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("kranvel"));
    // Categories is a ';'-separated list, so Education is looked for among its items rather than
    // at a fixed place.
    QVERIFY(entry.value(QStringLiteral("Categories"))
                .split(QLatin1Char(';'))
                .contains(QStringLiteral("Education")));
}

void TestDesktopFiles::metainfoNamesTheProgramAndItsVersion() {
    QFile file(QStringLiteral(KRANVEL_METAINFO));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">kranvel.desktop<")));
    QVERIFY(text.contains(QStringLiteral("<name xml:lang=\"ru\">Кранвель</name>")));
    // The release version must be the one this build uses.
    QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"").arg(KRANVEL_VERSION)));
    // No '@' may remain anywhere in the file.
    QVERIFY(!text.contains(QLatin1Char('@')));
}

void TestDesktopFiles::iconsAreRenderedInEverySize() {
    // Each size has its own rendered PNG under hicolor/NxN/apps.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            QStringLiteral(KRANVEL_ICON_DIR "/hicolor/%1x%1/apps/kranvel.png").arg(size);
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        // Clear corners, and the blue of the tile (0061B0) at the middle of its left edge.
        QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        // The sample is taken five percent in from the left edge; with integer division x is 0 for
        // the 16-pixel icon and 12 for the 256-pixel one.
        const QColor edge = icon.pixelColor(size * 5 / 100, size / 2);
        // Each channel may be off by at most two.
        QVERIFY2(qAbs(edge.red() - 0x00) <= 2 && qAbs(edge.green() - 0x61) <= 2 &&
                     qAbs(edge.blue() - 0xB0) <= 2,
                 qPrintable(edge.name()));
    }
}

// The desktop's own checkers, where they are installed.
void TestDesktopFiles::filesValidate_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                   << QStringList{QStringLiteral(KRANVEL_DESKTOP_FILE)};
    QTest::newRow("AppStream metadata")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                       QStringLiteral("--strict"), QStringLiteral(KRANVEL_METAINFO)};
}

void TestDesktopFiles::filesValidate() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" is not installed")));
    QProcess check;
    // Merged channels, so warnings printed on either stream reach the checks below.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(path, arguments);
    // Waits up to 60000 ms, one minute.
    QVERIFY(check.waitForFinished(60000));
    const QString output = QString::fromUtf8(check.readAll());
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             qPrintable(output));
    // A warning fails the test even when the checker exits with 0; the match ignores letter case.
    QVERIFY2(!output.contains(QStringLiteral("warning"), Qt::CaseInsensitive), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
