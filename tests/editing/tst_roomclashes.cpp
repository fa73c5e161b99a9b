/*
 * Checks KabPoisk, which compares the rooms of the classes in each lesson row. Given only the
 * session, it recolours room cells: Red where a room is shared with another class in the same row,
 * Black otherwise. Given a row and a room, it reports whether that room is taken in that row. A
 * room cell may hold several rooms split by '/' or '\\', and only whole room numbers match, so 12
 * never matches 112 or 123.
 */
#include "SchoolFixture.h"

#include "editing/RoomClashes.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestRoomClashes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redRooms_data();
    void redRooms();
    void roomUsedInRow_data();
    void roomUsedInRow();
};

// Each row gives the rooms of the four classes in one lesson row and whether each of those cells
// should end up red.
void TestRoomClashes::redRooms_data() {
    QTest::addColumn<QStringList>("rooms");
    QTest::addColumn<QList<bool>>("red");
    QTest::newRow("12, 12\\14, 14")
        << QStringList{"12", "12\\14", "14", ""} << QList<bool>{true, true, true, false};
    QTest::newRow("7/7 with 9") << QStringList{"7/7", "", "9", ""}
                                << QList<bool>{true, false, true, false};
    // The same room written twice in one cell does not clash with itself.
    QTest::newRow("7/7 alone") << QStringList{"7/7", "", "", ""}
                               << QList<bool>{false, false, false, false};
    QTest::newRow("second of two rooms")
        << QStringList{"31/20", "20", "33", "31"} << QList<bool>{true, true, false, true};
    QTest::newRow("empty part") << QStringList{"/12", "12/", "", ""}
                                << QList<bool>{true, true, false, false};
    QTest::newRow("longer number")
        << QStringList{"12", "112", "5/123", "1/2"} << QList<bool>{false, false, false, false};
}

void TestRoomClashes::redRooms() {
    QFETCH(QStringList, rooms);
    QFETCH(QList<bool>, red);
    SchoolFixture school(6, {"5а", "5б", "5в", "5г"});
    for (int j = 1; j <= 4; ++j) {
        school.cell(3, j).room = rooms.at(j - 1);
        school.cell(4, j).room = rooms.at(j - 1);
        // Row 5 has no rooms but starts red, so KabPoisk must set it back to Black.
        school.cell(5, j).roomColor = colors::Red;
    }
    school.cell(4, 1).room = QStringLiteral("99");

    KabPoisk(school.session);
    for (int j = 1; j <= 4; ++j) {
        QCOMPARE(school.cell(3, j).roomColor, red.at(j - 1) ? colors::Red : colors::Black);
        QCOMPARE(school.cell(5, j).roomColor, colors::Black);
    }
}

void TestRoomClashes::roomUsedInRow_data() {
    QTest::addColumn<QString>("room");
    QTest::addColumn<bool>("used");
    QTest::newRow("12") << QStringLiteral("12") << true;
    QTest::newRow("12/5") << QStringLiteral("12/5") << true;
    QTest::newRow("5/12") << QStringLiteral("5/12") << true;
    QTest::newRow("5\\12") << QStringLiteral("5\\12") << true;
    QTest::newRow("112") << QStringLiteral("112") << false;
    QTest::newRow("5/123") << QStringLiteral("5/123") << false;
    QTest::newRow("middle of three") << QStringLiteral("5/12/6") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestRoomClashes::roomUsedInRow() {
    QFETCH(QString, room);
    QFETCH(bool, used);
    SchoolFixture school(6, {"5а", "5б"});
    school.cell(4, 2).room = room;
    // Rows 3 and 5 of 5а hold room 12 too, so a true answer can come only from row 4 itself.
    school.cell(3, 1).room = QStringLiteral("12");
    school.cell(5, 1).room = QStringLiteral("12");
    QCOMPARE(KabPoisk(school.session, 4, QStringLiteral("12")), used);
}

QTEST_GUILESS_MAIN(TestRoomClashes)
#include "tst_roomclashes.moc"
