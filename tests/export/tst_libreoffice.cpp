/*
 * Builds a test school's day and week documents in both spreadsheet and text form and runs
 * LibreOffice headless to convert them to PDF and to save them again as xlsx and docx. It then
 * reads the results back to check the sheet names, cells, merges and document text. initTestCase
 * must run first: it finds the executable and skips the whole suite when none is installed. Every
 * conversion shares one temporary user profile.
 */
#include "export/DocumentExport.h"
#include "export/ExportSchool.h"
#include "support/OfficeFiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using namespace kranvel;
using namespace kranvel::test;

namespace {

constexpr int ConversionTimeout = 150000; // ms: a first start of the suite builds its profile

// Prefers "libreoffice" and falls back to "soffice". It returns an empty string when neither is on
// PATH, which initTestCase treats as the signal to skip.
QString office() {
    const QString libreoffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return libreoffice.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("soffice"))
                                 : libreoffice;
}

} // namespace

// The documents open in LibreOffice: it turns them into PDF and saves them again in their own
// format with every Cyrillic text, the sheet's name and the file name "Сетка" intact.
class TestLibreOffice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void convertsTheDocuments();

private:
    // Runs a conversion of files into the folder out; the conversion's output on failure.
    bool convert(const QString &format, const QStringList &files, const QString &out,
                 QString *output);

    QString m_office;
    // Temporary folder used as the LibreOffice user installation, so conversions never read or
    // change the user's own profile.
    QTemporaryDir m_profile;
};

void TestLibreOffice::initTestCase() {
    m_office = office();
    if (m_office.isEmpty())
        QSKIP("LibreOffice is not installed (libreoffice-calc-nogui, libreoffice-writer-nogui): "
              "the documents are not converted");
    // Without a valid folder the UserInstallation URL would point nowhere.
    QVERIFY(m_profile.isValid());
}

bool TestLibreOffice::convert(const QString &format, const QStringList &files, const QString &out,
                              QString *output) {
    QProcess process;
    // Merged channels let readAll capture stderr as well, so a failure message shows everything
    // LibreOffice printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // LibreOffice expects UserInstallation as a file URL, not a plain path, hence
    // QUrl::fromLocalFile.
    QStringList arguments{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(m_profile.path()).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"),
                          format,
                          QStringLiteral("--outdir"),
                          out};
    // All files go through one run; each output keeps its input's base name with the new
    // extension, inside out.
    arguments << files;
    process.start(m_office, arguments);
    const bool finished = process.waitForFinished(ConversionTimeout);
    // On timeout the process is killed and reaped before its output is read, so no converter is
    // left running.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    *output = QString::fromLocal8Bit(process.readAll());
    // Success needs all three: finished in time, no crash and exit code 0.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void TestLibreOffice::convertsTheDocuments() {
    ExportSchool school(3, 6);
    school.fill(1, 4, 1, 3);
    school.session.cbox12 = 4;
    // This note is checked later in the saved docx text.
    school.session.grid.note = QStringLiteral("Дежурный класс: 5б");
    school.fillTemplate(1, 1, 1);
    school.fillTemplate(1, 2, 2);
    const QDate date = school.session.targetDate;
    const QString dayXlsx = dayDocumentPath(school.session.adr, date, DocumentKind::Spreadsheet);
    const QString dayDocx = dayDocumentPath(school.session.adr, date, DocumentKind::Text);
    const QString weekXlsx = templateDocumentPath(school.session.adr, DocumentKind::Spreadsheet);
    const QString weekDocx = templateDocumentPath(school.session.adr, DocumentKind::Text);
    QString error;
    // On failure writeDayDocument fills error, and QVERIFY2 shows that text.
    for (const auto &[kind, path] :
         {std::pair{DocumentKind::Spreadsheet, dayXlsx}, std::pair{DocumentKind::Text, dayDocx}})
        QVERIFY2(writeDayDocument(school.session, date, kind, path, &error), qPrintable(error));
    for (const auto &[kind, path] :
         {std::pair{DocumentKind::Spreadsheet, weekXlsx}, std::pair{DocumentKind::Text, weekDocx}})
        QVERIFY2(writeTemplateDocument(school.session, kind, path, &error), qPrintable(error));

    QString output;
    const QString pdf = school.path(QStringLiteral("pdf"));
    // One spreadsheet and one text document are converted, so both kinds of PDF export are
    // covered.
    QVERIFY2(convert(QStringLiteral("pdf"), {dayXlsx, weekDocx}, pdf, &output), qPrintable(output));
    const QString saved = school.path(QStringLiteral("saved"));
    // The filter name after the colon picks the exact export filter for the re-saved file.
    QVERIFY2(
        convert(QStringLiteral("xlsx:Calc MS Excel 2007 XML"), {dayXlsx, weekXlsx}, saved, &output),
        qPrintable(output));
    QVERIFY2(convert(QStringLiteral("docx:MS Word 2007 XML"), {dayDocx}, saved, &output),
             qPrintable(output));

    // Day files are named after the date and the week grid after "Сетка". Each PDF must begin with
    // the "%PDF-" signature.
    for (const QString &name : {QStringLiteral("03.09.2025.pdf"), QStringLiteral("Сетка.pdf")}) {
        QFile file(QDir(pdf).filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY(file.read(5) == "%PDF-");
    }

    const ReadSheet day = readXlsx(QDir(saved).filePath(QStringLiteral("03.09.2025.xlsx")));
    QVERIFY2(day.ok, qPrintable(day.error));
    QCOMPARE(day.name, QStringLiteral("Среда 03.09.2025"));
    QCOMPARE(day.cell(1, 1).text, QStringLiteral("Среда 3 сентября 2025 года"));
    QCOMPARE(day.cell(2, 3).text, QStringLiteral("5б"));
    QVERIFY(day.cell(3, 2).text.startsWith(ExportSchool::lessonAt(1, 1)));
    // The merge on the title cell must survive LibreOffice's round trip.
    QVERIFY(day.merges.contains(ReadRange{1, 1, 1, 4}));

    const ReadSheet week = readXlsx(QDir(saved).filePath(QStringLiteral("Сетка.xlsx")));
    QVERIFY2(week.ok, qPrintable(week.error));
    QCOMPARE(week.name, QStringLiteral("Сетка"));
    QCOMPARE(week.cell(2, 1).text, QStringLiteral("Понедельник"));

    // The docx is checked as raw XML text with contains, so only the presence of each string is
    // verified, not its layout.
    const QString text =
        QString::fromUtf8(zipEntry(QDir(saved).filePath(QStringLiteral("03.09.2025.docx")),
                                   QStringLiteral("word/document.xml")));
    for (const QString &expected :
         {QStringLiteral("Среда 3 сентября 2025 года"), QStringLiteral("Дежурный класс: 5б"),
          ExportSchool::lessonAt(4, 3)})
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

QTEST_GUILESS_MAIN(TestLibreOffice)
#include "tst_libreoffice.moc"
