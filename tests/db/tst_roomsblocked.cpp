/*
 * Tests Rooms and BlockedSubjects. These add and delete rooms and blocked subjects through the
 * session and the database, and they report refusals through ws.prompts. The tests also cover
 * ZapolnBlockKab and sCheckListBox1Checked, which refresh session data from the blocked-subject
 * table.
 */
#include "db/BlockedSubjects.h"
#include "db/ListGrids.h"
#include "db/Rooms.h"
#include "db/SchoolFixture.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestRoomsBlocked : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rooms();
    void blockedSubjects();
    void lockTicksFollowTheBlockedSubjects();
};

// An empty name is refused without a message, and added rooms appear in session.mas_kab in list
// order. A duplicate is refused with a message, deleting needs a chosen id, and deleting the
// apostrophe room asks no question.
void TestRoomsBlocked::rooms() {
    SchoolFixture school;
    Rooms rooms(school.session, school.db(), school.ws.prompts);

    QVERIFY(!rooms.addRoom(QString()));
    QVERIFY(school.ws.prompts.messages.isEmpty());
    for (const QString &room : {QStringLiteral("Кабинет д'Арк"), QStringLiteral("12"),
                                QStringLiteral("актовый зал"), QStringLiteral("Библиотека")})
        QVERIFY(rooms.addRoom(room));
    QCOMPARE(school.session.mas_kab,
             QStringList({"12", "актовый зал", "Библиотека", "Кабинет д'Арк"}));
    QVERIFY(school.ws.prompts.messages.isEmpty());

    QVERIFY(!rooms.addRoom(QStringLiteral("12")));
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("Такой кабинет уже есть"));
    QCOMPARE(school.session.mas_kab.size(), 4);

    QVERIFY(!rooms.deleteRoom(QString()));
    QCOMPARE(school.ws.prompts.lastMessage(),
             QStringLiteral("А выбирать кабинет я за Вас буду?\r\nОно мне надо?"));
    // The apostrophe room sorts last, so the last row of the Kab grid gives its id.
    const QString apostrophe = ObnovitTabl(school.db(), school.session, ListGrid::Kab).last().at(0);
    QVERIFY(rooms.deleteRoom(apostrophe));
    QVERIFY(school.ws.prompts.questions.isEmpty());
    QCOMPARE(school.session.mas_kab, QStringList({"12", "актовый зал", "Библиотека"}));
}

// blockSubject refuses an empty name with a message and also refuses a duplicate. Unblocking the
// last listed name removes Физкультура, and ZapolnBlockKab then copies what is left into
// mas_blockkab.
void TestRoomsBlocked::blockedSubjects() {
    SchoolFixture school;
    BlockedSubjects blocked(school.session, school.db(), school.ws.prompts);
    auto names = [&] {
        QStringList list;
        for (const QStringList &row :
             ObnovitTabl(school.db(), school.session, ListGrid::BlockPredm))
            list << row.at(1);
        return list;
    };

    QVERIFY(!blocked.blockSubject(QString()));
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("Выберите предмет"));
    QVERIFY(blocked.blockSubject(QStringLiteral("Физкультура")));
    QVERIFY(!blocked.blockSubject(QStringLiteral("Физкультура")));
    QVERIFY(blocked.blockSubject(QStringLiteral("английский")));
    QCOMPARE(names(), QStringList({"английский", "Физкультура"}));

    school.ws.prompts.clear();
    QVERIFY(!blocked.unblockSubject(QString()));
    QCOMPARE(school.ws.prompts.lastMessage(), QStringLiteral("Выберите предмет"));
    QVERIFY(blocked.unblockSubject(
        ObnovitTabl(school.db(), school.session, ListGrid::BlockPredm).last().at(0)));
    QCOMPARE(names(), QStringList{"английский"});
    QVERIFY(ZapolnBlockKab(school.session, school.db()));
    QCOMPARE(school.session.mas_blockkab, QStringList{"английский"});
}

// Of the three lock items only Пение is blocked, so it gains a tick while Музыка and Физика lose
// theirs. Труд is blocked but not in the list, and it adds no item.
void TestRoomsBlocked::lockTicksFollowTheBlockedSubjects() {
    SchoolFixture school;
    school.session.subjectLocks = {{"Музыка", true}, {"Пение", false}, {"Физика", true}};
    BlockedSubjects blocked(school.session, school.db(), school.ws.prompts);
    QVERIFY(blocked.blockSubject(QStringLiteral("Пение")));
    QVERIFY(blocked.blockSubject(QStringLiteral("Труд")));
    QVERIFY(sCheckListBox1Checked(school.session, school.db()));
    QList<bool> ticks;
    for (const SubjectLockItem &item : school.session.subjectLocks)
        ticks << item.ticked;
    QCOMPARE(ticks, (QList<bool>{false, true, false}));
}

QTEST_GUILESS_MAIN(TestRoomsBlocked)
#include "tst_roomsblocked.moc"
