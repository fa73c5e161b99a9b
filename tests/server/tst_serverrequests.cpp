/*
 * Tests the network-free helpers used when talking to the server: how many grid rows a publication
 * sends, the payload text built from a grid, the request line for each operation, the bytes a line
 * becomes on the wire, and the completeness and port checks of ServerAccount. Each test builds its
 * input directly and compares one return value, mostly through data-driven rows.
 */
#include "model/Session.h"
#include "server/ServerAccount.h"
#include "server/ServerRequests.h"

#include <QTest>

using namespace kranvel;

class TestServerRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowCount_data();
    void rowCount();
    void payloadOfTheGrid();
    void requestLines();
    void lineBytes_data();
    void lineBytes();
    void accountChecks_data();
    void accountChecks();
};

namespace {

// Two classes, eight lesson rows; cells "L<row><column>", rooms "R<row><column>", teachers
// "T<row><column>" in rows 1..3; the rest empty.
Session dayOfTwoClasses() {
    Session s;
    s.grid.resize(8, 2);
    s.grid.setHeader(1, QStringLiteral("5а"));
    s.grid.setHeader(2, QStringLiteral("9б"));
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            GridCell &cell = s.grid.cell(i, j);
            const QString rc = QString::number(i) + QString::number(j);
            cell.lesson = QStringLiteral("L") + rc;
            cell.room = QStringLiteral("R") + rc;
            cell.teacher = QStringLiteral("T") + rc;
        }
    }
    return s;
}

} // namespace

// Worked rows: with the second shift on and both vt_sm_x and vt_sm_y non-zero, the count is
// vt_sm_y + cbox22, for example 2 + 4 = 6. If either is 0, cbox12 is used instead, for example 3.
// The sum 5 + 6 = 11 is capped at the grid's 8 rows, and with the shift off cbox12 alone counts,
// even when it is 0.
void TestServerRequests::rowCount_data() {
    QTest::addColumn<bool>("secondShift");
    QTest::addColumn<int>("vtSmX");
    QTest::addColumn<int>("vtSmY");
    QTest::addColumn<int>("cbox12");
    QTest::addColumn<int>("cbox22");
    QTest::addColumn<int>("rows");

    QTest::newRow("first shift: CBox12") << false << 1 << 2 << 5 << 3 << 5;
    QTest::newRow("second shift: CBox22 + vt_sm_y") << true << 1 << 2 << 3 << 4 << 6;
    QTest::newRow("second shift ticked, no columns") << true << 0 << 2 << 3 << 4 << 3;
    QTest::newRow("second shift ticked, no rows") << true << 1 << 0 << 3 << 4 << 3;
    QTest::newRow("never beyond the last row") << true << 1 << 5 << 3 << 6 << 8;
    QTest::newRow("none") << false << 0 << 0 << 0 << 6 << 0;
}

void TestServerRequests::rowCount() {
    QFETCH(bool, secondShift);
    QFETCH(int, vtSmX);
    QFETCH(int, vtSmY);
    QFETCH(int, cbox12);
    QFETCH(int, cbox22);
    QFETCH(int, rows);
    Session s = dayOfTwoClasses();
    s.settings.secondShift = secondShift;
    s.vt_sm_x = vtSmX;
    s.vt_sm_y = vtSmY;
    s.cbox12 = cbox12;
    s.cbox22 = cbox22;
    QCOMPARE(publishRowCount(s), rows);
}

// Row 4 is empty and gives "$$$" for each of the two columns. With 0 rows only the header part
// "5а$9б$||" remains.
void TestServerRequests::payloadOfTheGrid() {
    const Session s = dayOfTwoClasses();
    QCOMPARE(publishPayload(s.grid, 4), QStringLiteral("5а$9б$||"
                                                       "L11$R11$T11$L12$R12$T12$|"
                                                       "L21$R21$T21$L22$R22$T22$|"
                                                       "L31$R31$T31$L32$R32$T32$|"
                                                       "$$$$$$|"));
    QCOMPARE(publishPayload(s.grid, 0), QStringLiteral("5а$9б$||"));
}

// Sign-in and the notes query separate login and password with ';', and the notes query adds a
// trailing ';'. Publish, withdraw and delete use v instead, and the delete key is appended
// unchanged, its own trailing v included.
void TestServerRequests::requestLines() {
    ServerAccount a;
    a.login = QStringLiteral("zavuch");
    a.password = QStringLiteral("pw");
    a.organizac = QStringLiteral("Школа №1");
    const QString v(QChar(0x0B));
    QCOMPARE(serverRequests::signIn(a), QStringLiteral("conecDispzavuch;pw"));
    QCOMPARE(serverRequests::notesQuery(a), QStringLiteral("zameVDispzavuch;pw;"));
    QCOMPARE(serverRequests::publish(a, QStringLiteral("02.03.2026"), QStringLiteral("P")),
             QStringLiteral("publlDispzavuch") + v + QStringLiteral("pw") + v +
                 QStringLiteral("Школа №1;02.03.2026;P"));
    QCOMPARE(serverRequests::withdraw(a, QStringLiteral("02.03.2026")),
             QStringLiteral("pubdeDispzavuch") + v + QStringLiteral("pw") + v +
                 QStringLiteral("02.03.2026"));
    QCOMPARE(serverRequests::deleteNote(a, QStringLiteral("k") + v),
             QStringLiteral("zameDDispzavuch") + v + QStringLiteral("pw") + v +
                 QStringLiteral("k") + v);
}

// Each row appends CRLF. Characters outside the code page become one '?' each, the emoji included.
// Cyrillic, '№' and '€' stay as UTF-8 bytes. CR and LF inside the text are dropped, so one call
// always yields exactly one line, and an empty text yields only CRLF.
void TestServerRequests::lineBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("cyrillic in UTF-8") << QStringLiteral("Физика") << QByteArray("Физика\r\n");
    QTest::newRow("outside the code page") << QStringLiteral("a😀b中") << QByteArray("a?b?\r\n");
    QTest::newRow("in the code page but not Latin-1")
        << QStringLiteral("№€") << QByteArray("№€\r\n");
    QTest::newRow("no line break inside")
        << QStringLiteral("key\r\nzameDDisp") << QByteArray("keyzameDDisp\r\n");
    QTest::newRow("empty") << QString() << QByteArray("\r\n");
}

void TestServerRequests::lineBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(serverRequests::lineBytes(text), bytes);
}

// An account is complete only when host, port, login and password are all non-empty. Port text
// that is not a number, or is above 65535, still counts as complete but gives port number 0.
void TestServerRequests::accountChecks_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("portNumber");

    QTest::newRow("complete") << "10.0.0.5"
                              << "2023"
                              << "u"
                              << "p" << true << 2023;
    QTest::newRow("letters in the port give 0") << "h"
                                                << "abc"
                                                << "u"
                                                << "p" << true << 0;
    QTest::newRow("port beyond 65535 gives 0") << "h"
                                               << "70000"
                                               << "u"
                                               << "p" << true << 0;
    QTest::newRow("no address") << ""
                                << "1"
                                << "u"
                                << "p" << false << 1;
    QTest::newRow("no port") << "h"
                             << ""
                             << "u"
                             << "p" << false << 0;
    QTest::newRow("no login") << "h"
                              << "1"
                              << ""
                              << "p" << false << 1;
    QTest::newRow("no password") << "h"
                                 << "1"
                                 << "u"
                                 << "" << false << 1;
}

void TestServerRequests::accountChecks() {
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, complete);
    QFETCH(int, portNumber);
    // Fields in order: host, port, login, password, an empty organization, and useServer on.
    ServerAccount a{host, port, login, password, QString(), true};
    QCOMPARE(a.complete(), complete);
    QCOMPARE(int(a.portNumber()), portNumber);
}

QTEST_GUILESS_MAIN(TestServerRequests)
#include "tst_serverrequests.moc"
