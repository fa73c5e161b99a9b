/*
 * Checks AnswerReader, which takes raw server bytes through append and hands out parsed answers
 * from take(quiet, final). The keywords "soobs", "conec", "zameV" and "error" select a message, a
 * sign-in, notes or a refusal. Table cases feed chunks at ticks and compare the answers seen. A
 * fixed-seed fuzz run cuts streams anywhere and checks that the reader ends empty and keeps its
 * waiting text bounded.
 */
#include "server/AnswerReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kranvel;

class TestAnswerReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersAtTheTicks_data();
    void answersAtTheTicks();
    void fieldsOfTheSignIn();
    void randomAndTruncatedInput();
};

namespace {

// Maps each answer to a short tag: message text, the three sign-in fields, or a bare letter for
// notes and refusal.
QString describe(const ServerAnswer &answer) {
    switch (answer.kind) {
    case ServerAnswer::Kind::Message:
        return QStringLiteral("M:") + answer.text;
    case ServerAnswer::Kind::SignedIn:
        return QStringLiteral("S:%1/%2/%3")
            .arg(answer.access.port, answer.access.login, answer.access.password);
    case ServerAnswer::Kind::Notes:
        return QStringLiteral("N");
    case ServerAnswer::Kind::Refused:
        return QStringLiteral("E");
    }
    return QString();
}

// Each chunk arrives before its own tick; then a tick with nothing new, then the end.
QStringList ticks(const QList<QByteArray> &chunks) {
    AnswerReader reader;
    QStringList seen;
    // Collects every answer a take call returns, in order, into seen.
    const auto take = [&](bool quiet, bool final) {
        for (const ServerAnswer &answer : reader.take(quiet, final))
            seen << describe(answer);
    };
    for (const QByteArray &chunk : chunks) {
        reader.append(chunk);
        take(false, false);
    }
    // A quiet tick lets pending text such as a message be handed out, and the final take then
    // flushes whatever is left.
    take(true, false);
    take(true, true);
    return seen;
}

// After "conec" the $-separated fields are read by position: field 1 is the port, field 8 the
// login and field 9 the password.
const QByteArray SignIn = "conec0$8080$2$3$4$5$6$7$notes$n0tes$10$";

} // namespace

void TestAnswerReader::answersAtTheTicks_data() {
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("answers");

    const QByteArray zh = QStringLiteral("Ж").toUtf8();
    QTest::newRow("message") << QList<QByteArray>{"soobsГотово"} << QStringList{"M:Готово"};
    QTest::newRow("sign-in") << QList<QByteArray>{SignIn} << QStringList{"S:8080/notes/n0tes"};
    QTest::newRow("sign-in and notes in one read")
        << QList<QByteArray>{SignIn + "zameV"} << QStringList{"S:8080/notes/n0tes", "N"};
    // The sign-in is cut at byte 15, inside its fields, and must still come out once and whole.
    QTest::newRow("sign-in split across ticks")
        << QList<QByteArray>{SignIn.left(15), SignIn.mid(15)} << QStringList{"S:8080/notes/n0tes"};
    QTest::newRow("notes after the sign-in, split")
        << QList<QByteArray>{SignIn + "zam", "eV"} << QStringList{"S:8080/notes/n0tes", "N"};
    QTest::newRow("keyword split") << QList<QByteArray>{"z", "ame", "V"} << QStringList{"N"};
    QTest::newRow("error") << QList<QByteArray>{"error"} << QStringList{"E"};
    QTest::newRow("error split") << QList<QByteArray>{"er", "ror"} << QStringList{"E"};
    // Only the exact keyword counts, so trailing CR LF turns "error" into an unknown answer that
    // is dropped.
    QTest::newRow("error with a line break is ignored")
        << QList<QByteArray>{"error\r\n"} << QStringList{};
    // Message text spread over two reads is joined into one answer at the quiet tick.
    QTest::newRow("message split")
        << QList<QByteArray>{"soobsПервая ", "часть"} << QStringList{"M:Первая часть"};
    // A two-byte UTF-8 character cut between reads is decoded once both halves arrive, not as two
    // broken halves.
    QTest::newRow("character split between reads")
        << QList<QByteArray>{"soobs" + zh.left(1), zh.mid(1)} << QStringList{"M:Ж"};
    QTest::newRow("unknown answer dropped")
        << QList<QByteArray>{"hello", "zameV"} << QStringList{"N"};
    // Fields absent at the end of a sign-in come out empty, so only the port is set here.
    QTest::newRow("fields missing at the end")
        << QList<QByteArray>{"conec0$81$"} << QStringList{"S:81//"};
    // The text of a message is itself scanned for answers: the whole sign-in text appears as the
    // message and is parsed as a sign-in as well.
    QTest::newRow("the rest of a message is tested too")
        << QList<QByteArray>{"soobs" + SignIn}
        << QStringList{"M:" + QString::fromLatin1(SignIn), "S:8080/notes/n0tes"};
    // Each byte that is not valid UTF-8 becomes its own replacement character.
    QTest::newRow("bytes that are no UTF-8")
        << QList<QByteArray>{"soobs\xff\xfe"} << QStringList{"M:\uFFFD\uFFFD"};
}

void TestAnswerReader::answersAtTheTicks() {
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, answers);
    QCOMPARE(ticks(chunks), answers);
}

void TestAnswerReader::fieldsOfTheSignIn() {
    AnswerReader reader;
    // Letters stand in each field so the test shows which position fills port, login and password.
    reader.append("conecA$B$C$D$E$F$G$H$I$J$K$L$M$");
    const QList<ServerAnswer> answers = reader.take(false, false);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first().access.port, QStringLiteral("B"));
    QCOMPARE(answers.first().access.login, QStringLiteral("I"));
    QCOMPARE(answers.first().access.password, QStringLiteral("J"));
    // A complete sign-in is handed out on a non-quiet take and leaves nothing waiting.
    QVERIFY(reader.isEmpty());
}

// Random pieces of answers, cut anywhere and taken at random ticks: the reader never fails,
// never keeps more than its bound waiting, and holds nothing once the end is taken.
void TestAnswerReader::randomAndTruncatedInput() {
    const QList<QByteArray> pieces = {"soobs", "conec", "zameV", "error", "$",    "\r\n",
                                      "z",     "er",    "con",   "Ж",     "\xd0", "\xff",
                                      SignIn,  "1234",  "\x0b",  ";"};
    // A fixed seed makes every run build the same streams, so a failure repeats.
    QRandomGenerator random(20260313);
    for (int round = 0; round < 3000; ++round) {
        AnswerReader reader;
        QByteArray stream;
        // Between 1 and 11 pieces; one in four is 1 to 7 random bytes, and the rest are keywords,
        // separators, partial keywords and UTF-8 fragments.
        const int count = random.bounded(1, 12);
        for (int k = 0; k < count; ++k) {
            if (random.bounded(4) == 0) {
                for (int b = random.bounded(1, 8); b > 0; --b)
                    stream.append(char(random.bounded(256)));
            } else {
                stream.append(pieces.at(random.bounded(int(pieces.size()))));
            }
        }
        // Cutting at a random length from 0 to the full size models a stream that stops
        // mid-answer.
        stream.truncate(random.bounded(int(stream.size()) + 1));
        qsizetype at = 0;
        while (at < stream.size()) {
            // Slices of 1 to the remaining size make the loop advance on every pass, with a random
            // quiet flag on each tick.
            const qsizetype size = random.bounded(1, int(stream.size() - at) + 1);
            reader.append(stream.mid(at, size));
            at += size;
            reader.take(random.bounded(2) == 0, false);
        }
        reader.take(true, true);
        // The hex dump of the stream is printed on failure so the case can be replayed.
        QVERIFY2(reader.isEmpty(), stream.toHex().constData());
    }
    // Piles up long unfinished message text over many non-quiet ticks to drive the reader to its
    // waiting limit.
    AnswerReader flood;
    for (int k = 0; k < 100; ++k) {
        flood.append(QByteArray(4096, 'x').prepend("soobs"));
        flood.take(false, false);
    }
    // With MaxWaitingChars more characters waiting, one non-quiet take must still hand out exactly
    // one answer and leave the reader empty.
    flood.append(QByteArray(AnswerReader::MaxWaitingChars, 'y').prepend("soobs"));
    QCOMPARE(flood.take(false, false).size(), 1);
    QVERIFY(flood.isEmpty());
}

QTEST_GUILESS_MAIN(TestAnswerReader)
#include "tst_answerreader.moc"
