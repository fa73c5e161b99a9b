/*
 * Checks readNotesFile, which splits note file text into records at line ends and into Zametka
 * fields at the U+000B separator. It also checks Zametka's colour and key helpers, the notesOfDate
 * filter and how characters outside the file's code page are stored. A fixed-seed fuzz run feeds
 * random and cut-off files through parsing and noteTextHtml.
 */
#include "server/NoteHtml.h"
#include "server/Zametka.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kranvel;

class TestNotesFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void records();
    void malformedRecords_data();
    void malformedRecords();
    void colors_data();
    void colors();
    void notesOfTheDate();
    void codePage();
    void randomAndTruncatedFiles();
};

namespace {

// The field separator of the notes file, the vertical tab control character.
const QChar V(0x0B);

// Builds one record: the fields joined by V, then a trailing V and CR LF.
QString record(const QStringList &fields) {
    return fields.join(V) + V + QStringLiteral("\r\n");
}

} // namespace

void TestNotesFile::records() {
    // Fields in order are dat, tim, log, par, im, dolgn, soobsen and cvet; the ninth field of the
    // second record is extra and is ignored.
    const QString file = record({"02.03.2026", "08:15", "iv", "1", "Иванова", "завуч",
                                 "Текст<br>два", "#FF112233"}) +
                         record({"03.03.2026", "09:00", "pt", "2", "Петров", "учитель", "Второй",
                                 "#80FFFFFF", "лишнее"});
    const QList<Zametka> notes = readNotesFile(file);
    QCOMPARE(notes.size(), 2);
    const Zametka &first = notes.first();
    QCOMPARE(first.dat, QStringLiteral("02.03.2026"));
    QCOMPARE(first.tim, QStringLiteral("08:15"));
    QCOMPARE(first.log, QStringLiteral("iv"));
    QCOMPARE(first.par, QStringLiteral("1"));
    QCOMPARE(first.im, QStringLiteral("Иванова"));
    QCOMPARE(first.dolgn, QStringLiteral("завуч"));
    QCOMPARE(first.soobsen, QStringLiteral("Текст<br>два"));
    QCOMPARE(first.color(), Argb(0xFF112233));
    // key() joins the first five fields, each followed by V.
    QCOMPARE(first.key(),
             QStringLiteral("02.03.2026") + V + "08:15" + V + "iv" + V + "1" + V + "Иванова" + V);
    QCOMPARE(notes.last().cvet, QStringLiteral("#80FFFFFF"));
    QCOMPARE(notes.last().color(), Argb(0x80FFFFFF));
}

// Each row gives file text, the expected record count, and the dat and soobsen of the first
// record.
void TestNotesFile::malformedRecords_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("dat");
    QTest::addColumn<QString>("text");

    // An empty file and a lone line feed give no records, since empty lines are skipped.
    QTest::newRow("empty file") << "" << 0 << ""
                                << "";
    QTest::newRow("a lone line feed") << "\n"
                                      << 0 << ""
                                      << "";
    // Missing trailing fields come out empty, and a line without any separator is read whole into
    // dat.
    QTest::newRow("fewer fields") << "02.03.2026" + QString(V) + "08:00\r\n"
                                  << 1 << "02.03.2026"
                                  << "";
    QTest::newRow("no separator at all") << "просто строка\r\n"
                                         << 1 << "просто строка"
                                         << "";
    // The last record is read even without CR LF; cutting it off takes away only the trailing CR
    // LF, so its fields are still there.
    QTest::newRow("last line without CR LF")
        << record({"a", "b", "c", "d", "e", "f", "g", "#FF000000"}).chopped(2) << 1 << "a"
        << "g";
    // A bare LF also ends a record, and the empty line between records is skipped, giving 2
    // records.
    QTest::newRow("LF only") << "a" + QString(V) + "b\n\nc\n"
                             << 2 << "a"
                             << "";
    QTest::newRow("empty lines between")
        << "\r\n\r\n" + record({"x", "", "", "", "", "", "t", ""}) << 1 << "x"
        << "t";
}

void TestNotesFile::malformedRecords() {
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(QString, dat);
    QFETCH(QString, text);
    const QList<Zametka> notes = readNotesFile(file);
    QCOMPARE(notes.size(), count);
    if (count > 0) {
        QCOMPARE(notes.first().dat, dat);
        QCOMPARE(notes.first().soobsen, text);
        // When cvet is not 9 characters long, the colour must fall back to DefaultColor; for 9
        // characters the check always passes.
        QCOMPARE(notes.first().color(),
                 notes.first().cvet.size() == 9 ? notes.first().color() : Zametka::DefaultColor);
    }
}

// Only '#' or '$' followed by exactly eight hex digits, in either case, is read as ARGB;
// everything else gives DefaultColor.
void TestNotesFile::colors_data() {
    QTest::addColumn<QString>("cvet");
    QTest::addColumn<quint32>("color");
    QTest::newRow("ARGB") << "#FF0061B0" << quint32(0xFF0061B0);
    QTest::newRow("lower case") << "$ff0061b0" << quint32(0xFF0061B0);
    QTest::newRow("empty") << "" << quint32(Zametka::DefaultColor);
    QTest::newRow("short") << "#FFFFFF" << quint32(Zametka::DefaultColor);
    QTest::newRow("long") << "#FF0061B0AA" << quint32(Zametka::DefaultColor);
    QTest::newRow("not hex") << "#GG0061B0" << quint32(Zametka::DefaultColor);
    // A 0x prefix or a sign counts as not hex, even though the string is 9 characters long.
    QTest::newRow("0x prefix") << "#0x0061B0" << quint32(Zametka::DefaultColor);
    QTest::newRow("sign") << "#-1234567" << quint32(Zametka::DefaultColor);
    QTest::newRow("name") << "clRed" << quint32(Zametka::DefaultColor);
}

void TestNotesFile::colors() {
    QFETCH(QString, cvet);
    QFETCH(quint32, color);
    Zametka note;
    note.cvet = cvet;
    QCOMPARE(note.color(), color);
}

void TestNotesFile::notesOfTheDate() {
    const QString file = record({"01.03.2026", "1", "", "", "", "", "first", ""}) +
                         record({"02.03.2026", "2", "", "", "", "", "other day", ""}) +
                         record({"01.03.2026", "3", "", "", "", "", "second", ""});
    // Keeps only the records whose dat equals the given date, in file order; a date with no notes
    // gives an empty list.
    const QList<Zametka> shown = notesOfDate(readNotesFile(file), QStringLiteral("01.03.2026"));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).soobsen, QStringLiteral("first"));
    QCOMPARE(shown.at(1).soobsen, QStringLiteral("second"));
    QVERIFY(notesOfDate(readNotesFile(file), QStringLiteral("05.03.2026")).isEmpty());
}

void TestNotesFile::codePage() {
    const QList<Zametka> notes =
        readNotesFile(record({"d", "", "", "", "Ёжик №1", "", "😀 中 €", ""}));
    QCOMPARE(notes.first().im, QStringLiteral("Ёжик №1"));
    QCOMPARE(notes.first().soobsen, QStringLiteral("? ? €"));
}

// Random files and cut-off files: every record is read with its fields, and its colour and
// text convert without failing.
void TestNotesFile::randomAndTruncatedFiles() {
    // The pieces mix separators, line ends, markup marks, link starts and the internal link
    // marker, so parsing and HTML building meet them in random order.
    const QStringList pieces = {QString(V),  "\r\n",       "\n",   "\r",      "*", "_", "~",
                                "#",         "<br>",       "<b>",  "</i>",    "<", ">", "&",
                                "http://",   "https://",   "www.", " ",       ",", "a", "Ж",
                                "#FF00FF00", "01.03.2026", "<a:",  "</a></b>"};
    // A fixed seed keeps the random files the same on every run.
    QRandomGenerator random(31415);
    for (int round = 0; round < 2000; ++round) {
        QString file;
        for (int k = random.bounded(0, 60); k > 0; --k) {
            if (random.bounded(8) == 0)
                file += QChar(char16_t(random.bounded(1, 0xD7FF)));
            else
                file += pieces.at(random.bounded(int(pieces.size())));
        }
        // Cutting at any length from 0 up to the full size produces records that stop part-way.
        file.truncate(random.bounded(int(file.size()) + 1));
        for (const Zametka &note : readNotesFile(file)) {
            // A record never takes in a line feed in its first field or a separator in its last
            // one.
            QVERIFY(!note.dat.contains(QLatin1Char('\n')) && !note.cvet.contains(V));
            note.color();
            note.key();
            const QString html = noteTextHtml(note.soobsen);
            // However the note text is mixed, the HTML keeps no internal "<a:" marker and no
            // script tag.
            QVERIFY2(!html.contains(QLatin1String("<a:")) &&
                         !html.contains(QLatin1String("<script")),
                     qPrintable(note.soobsen));
        }
    }
}

QTEST_GUILESS_MAIN(TestNotesFile)
#include "tst_notesfile.moc"
