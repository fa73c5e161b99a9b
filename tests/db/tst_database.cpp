/*
 * Tests Database and the number helpers directly, each test on a fresh TestWorkspace. They cover
 * number text conversion and the template a new database holds. They check the shapes of cell
 * reads and row lists, id allocation, class columns across all fifteen class tables and identifier
 * checking. Errors must be reported through prompts and return values rather than exceptions.
 * Transactions must roll back on any inner failure, class cells hold at most 255 characters, and
 * batch writes succeed whole or not at all.
 */
#include "db/Database.h"
#include "db/Numbers.h"
#include "db/TemplateSchema.h"
#include "support/TestWorkspace.h"

#include <QTest>

using namespace kranvel;
using namespace kranvel::test;

class TestDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chislo_data();
    void chislo();
    void chisloInt();
    void freshDatabaseHoldsTheTemplate();
    void schitDan();
    void spisZapisShapes();
    void insertedRowComesLast();
    void idsAreNeverReused();
    void classColumnInAllFifteenTables();
    void shitIdIgnoresCyrillicCase();
    void apostropheIsStored();
    void deleteRows();
    void badIdentifiersAreRefused();
    void errorsAreReportedNotThrown();
    void transactionRollsBackOnFailure();
    void classCellsHoldAtMost255Characters();
    void writeRows_data();
    void writeRows();
};

// chislo accepts a point or a comma and answers with a comma: "2.5" gives "2,5" and "1.0" gives
// "1". Empty text, letters and "1.2.3" all give "0".
void TestDatabase::chislo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("empty") << QString() << QStringLiteral("0");
    QTest::newRow("integer") << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("point") << QStringLiteral("2.5") << QStringLiteral("2,5");
    QTest::newRow("comma") << QStringLiteral("2,5") << QStringLiteral("2,5");
    QTest::newRow("trailing zero") << QStringLiteral("1.0") << QStringLiteral("1");
    QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("0");
    QTest::newRow("two separators") << QStringLiteral("1.2.3") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-3") << QStringLiteral("-3");
}

void TestDatabase::chislo() {
    QFETCH(QString, text);
    QFETCH(QString, number);
    QCOMPARE(kranvel::chislo(text), number);
}

void TestDatabase::chisloInt() {
    // The whole text must parse, so "80a" gives 0 rather than 80.
    QCOMPARE(ChisloInt(QStringLiteral("8080")), 8080);
    QCOMPARE(ChisloInt(QStringLiteral("80a")), 0);
    QCOMPARE(ChisloInt(QString()), 0);
}

void TestDatabase::freshDatabaseHoldsTheTemplate() {
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    // Setting holds nine rows with ids 1 to 9.
    const TMasRecord2 settings =
        ws.db().SpisZapis(QStringLiteral("set_1"), QStringLiteral("Setting"));
    QCOMPARE(settings.size(), 9);
    QCOMPARE(settings.first().first(), QStringLiteral("1"));
    QCOMPARE(settings.last().first(), QStringLiteral("9"));
    for (const QString &table : TemplateSchema::templateTables()) {
        bool ok = false;
        // The "*Setka" shape has seven rows, and the first one is entirely blank.
        const TMasRecord2 rows = ws.db().SpisZapis(QStringLiteral("*Setka"), table, {}, &ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), 7);
        QVERIFY(rows.first().join(QString()).isEmpty());
    }
    for (const char *table : {"Klass", "Nagruzka", "Kab", "BlockPredm", "SpisPredm"}) {
        bool ok = false;
        // These tables start empty, yet the query still reports success through ok.
        QVERIFY(ws.db().SpisZapis(QStringLiteral("id"), QLatin1String(table), {}, &ok).isEmpty());
        QVERIFY(ok);
    }
    QVERIFY(ws.prompts.messages.isEmpty());
}

void TestDatabase::schitDan() {
    TestWorkspace ws;
    Database &db = ws.db();
    QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("2.5"),
                        QStringLiteral("2")));
    // Mode 1 passes the text through chislo, so "2.5" becomes "2,5"; mode 0 returns "2.5"
    // unchanged.
    QCOMPARE(
        db.SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"), QStringLiteral("2"), 1),
        QStringLiteral("2,5"));
    QCOMPARE(
        db.SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"), QStringLiteral("2"), 0),
        QStringLiteral("2.5"));
    // NULL cell, missing row, missing column, bad id.
    QVERIFY(
        db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QStringLiteral("12"), QStringLiteral("kab")));
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), QStringLiteral("Иванов"),
                                 QStringLiteral("fio")));
    // For a NULL cell, mode 1 gives "0" and mode 0 an empty string. A missing row, a missing
    // column or a non-numeric id falls back the same way, and none of them raises a message.
    QCOMPARE(
        db.SchitDan(QStringLiteral("color"), QStringLiteral("Nagruzka"), QStringLiteral("1"), 1),
        QStringLiteral("0"));
    QCOMPARE(
        db.SchitDan(QStringLiteral("color"), QStringLiteral("Nagruzka"), QStringLiteral("1"), 0),
        QString());
    QCOMPARE(
        db.SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"), QStringLiteral("99"), 0),
        QString());
    QCOMPARE(
        db.SchitDan(QStringLiteral("nothing"), QStringLiteral("Setting"), QStringLiteral("1"), 1),
        QStringLiteral("0"));
    QCOMPARE(
        db.SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"), QStringLiteral("x"), 1),
        QStringLiteral("0"));
    QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_2"), QStringLiteral("текст"),
                        QStringLiteral("1")));
    // Text that is not a number reads as "0" in mode 1.
    QCOMPARE(
        db.SchitDan(QStringLiteral("set_2"), QStringLiteral("Setting"), QStringLiteral("1"), 1),
        QStringLiteral("0"));
    QVERIFY(ws.prompts.messages.isEmpty());
}

void TestDatabase::spisZapisShapes() {
    TestWorkspace ws;
    Database &db = ws.db();
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5а"),
                                 QStringLiteral("klass")));
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("6б"),
                                 QStringLiteral("klass")));
    // Ids start at 1 and follow insertion order.
    const TMasRecord2 klasses = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
    QCOMPARE(klasses, (TMasRecord2{{"1", "5а"}, {"2", "6б"}}));

    for (const QStringList &klass : klasses) {
        // The columns added here are the ones named literally below, 1_kl and 2_kl, one per Klass
        // id.
        QVERIFY(
            db.Dob_v_Tabl_Stolbec(QStringLiteral("Nagruzka"), Database::classColumn(klass.at(0))));
        QVERIFY(
            db.Dob_v_Tabl_Stolbec(QStringLiteral("SetkaUr_1"), Database::classColumn(klass.at(0))));
    }
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), QStringLiteral("Иванов"),
                                 QStringLiteral("fio")));
    QVERIFY(db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("color"), QStringLiteral("4"),
                        QStringLiteral("1")));
    QVERIFY(db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("2_kl"),
                        QStringLiteral("Химия\r"), QStringLiteral("1")));

    // Each row gives id, fio and color, then one cell per class in klass order; a NULL class cell
    // comes back as "".
    const TMasRecord2 load =
        db.SpisZapis(QStringLiteral("*Nagruzka"), QStringLiteral("Nagruzka"), klasses);
    QCOMPARE(load, (TMasRecord2{{"1", "Иванов", "4", "", "Химия\r"}}));

    QVERIFY(db.ZapisDan(QStringLiteral("SetkaUr_1"), QStringLiteral("1_kl"),
                        QStringLiteral("Физика"), QStringLiteral("3")));
    // Row 0 is blank and row n starts with id n, followed by one cell per class.
    const TMasRecord2 setka =
        db.SpisZapis(QStringLiteral("*Setka"), QStringLiteral("SetkaUr_1"), klasses);
    QCOMPARE(setka.size(), 7);
    QCOMPARE(setka.at(0), QStringList({"", "", ""}));
    QCOMPARE(setka.at(3), QStringList({"3", "Физика", ""}));
    QCOMPARE(setka.at(6).at(0), QStringLiteral("6"));
}

void TestDatabase::insertedRowComesLast() {
    TestWorkspace ws;
    Database &db = ws.db();
    for (const char *name : {"Яковлев", "Абрамов", "Борисов"})
        QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), QString::fromUtf8(name),
                                     QStringLiteral("fio")));
    const TMasRecord2 teachers = db.SpisZapis(QStringLiteral("fio"), QStringLiteral("Nagruzka"));
    QCOMPARE(teachers.size(), 3);
    // Борисов, inserted last, comes last with id 3 even though the names would sort it second.
    QCOMPARE(teachers.last(), QStringList({"3", "Борисов"}));
}

void TestDatabase::idsAreNeverReused() {
    TestWorkspace ws;
    Database &db = ws.db();
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5а"),
                                 QStringLiteral("klass")));
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5б"),
                                 QStringLiteral("klass")));
    // Id 2 is deleted, and the next insert gets 3, not 2.
    QVERIFY(db.DelStrokTable(QStringLiteral("Klass"), QStringLiteral("2")));
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5в"),
                                 QStringLiteral("klass")));
    const TMasRecord2 klasses = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
    QCOMPARE(klasses, (TMasRecord2{{"1", "5а"}, {"3", "5в"}}));
}

void TestDatabase::classColumnInAllFifteenTables() {
    TestWorkspace ws;
    Database &db = ws.db();
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), QStringLiteral("Иванов"),
                                 QStringLiteral("fio")));
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5а"),
                                 QStringLiteral("klass")));
    const TMasRecord2 klasses = db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
    const QStringList tables = TemplateSchema::classTables();
    // Exactly fifteen tables take a column per class.
    QCOMPARE(tables.size(), 15);

    for (const QString &table : tables)
        QVERIFY(db.Dob_v_Tabl_Stolbec(table, QStringLiteral("1_kl")));
    for (const QString &table : tables) {
        bool ok = false;
        // A new column is empty in every existing row of each table.
        const TMasRecord2 rows = db.readColumns(table, {QStringLiteral("1_kl")}, QString(), &ok);
        QVERIFY2(ok, qPrintable(table));
        QVERIFY(!rows.isEmpty());
        for (const QStringList &row : rows)
            QCOMPARE(row.first(), QString());
    }

    for (const QString &table : tables)
        QVERIFY(db.DelStolbec(table, QStringLiteral("1_kl")));
    ws.prompts.clear();
    for (const QString &table : tables) {
        bool ok = true;
        // Once the column is dropped, each read fails with ok false and its own Error message, 15
        // in all.
        db.readColumns(table, {QStringLiteral("1_kl")}, QString(), &ok);
        QVERIFY(!ok);
    }
    QCOMPARE(ws.prompts.messages.size(), 15);
    QCOMPARE(ws.prompts.messages.first().kind, MessageKind::Error);
}

void TestDatabase::shitIdIgnoresCyrillicCase() {
    TestWorkspace ws;
    Database &db = ws.db();
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5а"),
                                 QStringLiteral("klass")));
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("11Я"),
                                 QStringLiteral("klass")));
    // The name lookup ignores Cyrillic case: "5А" finds "5а" and "11я" finds "11Я". An unknown
    // name or column gives an empty id without a message.
    QCOMPARE(db.ShitId(QStringLiteral("Klass"), QStringLiteral("klass"), QStringLiteral("5А")),
             QStringLiteral("1"));
    QCOMPARE(db.ShitId(QStringLiteral("Klass"), QStringLiteral("klass"), QStringLiteral("11я")),
             QStringLiteral("2"));
    QCOMPARE(db.ShitId(QStringLiteral("Klass"), QStringLiteral("klass"), QStringLiteral("7в")),
             QString());
    QCOMPARE(db.ShitId(QStringLiteral("Klass"), QStringLiteral("missing"), QStringLiteral("5а")),
             QString());
    QVERIFY(ws.prompts.messages.isEmpty());
}

void TestDatabase::apostropheIsStored() {
    TestWorkspace ws;
    Database &db = ws.db();
    // The quote and the SQL fragment are stored and read back verbatim, and Kab still exists since
    // the read returns the row.
    const QString room = QStringLiteral("Д'Артаньян'); DROP TABLE Kab; --");
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), room, QStringLiteral("kab")));
    QCOMPARE(db.SpisZapis(QStringLiteral("kab"), QStringLiteral("Kab")),
             (TMasRecord2{{"1", room}}));
    QVERIFY(db.ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1"),
                        QStringLiteral("o'host"), QStringLiteral("3")));
    QCOMPARE(
        db.SchitDan(QStringLiteral("set_1"), QStringLiteral("Setting"), QStringLiteral("3"), 0),
        QStringLiteral("o'host"));
    QCOMPARE(db.ShitId(QStringLiteral("Kab"), QStringLiteral("kab"), room), QStringLiteral("1"));
}

void TestDatabase::deleteRows() {
    TestWorkspace ws;
    Database &db = ws.db();
    for (const char *subject : {"Химия", "Физика", "Музыка"})
        QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("SpisPredm"), QString::fromUtf8(subject),
                                     QStringLiteral("nam")));
    QVERIFY(db.DelStrokTable(QStringLiteral("SpisPredm"), QStringLiteral("2")));
    QCOMPARE(db.SpisZapis(QStringLiteral("nam"), QStringLiteral("SpisPredm")).size(), 2);
    // An empty id deletes every row of the table.
    QVERIFY(db.DelStrokTable(QStringLiteral("SpisPredm"), QString()));
    QVERIFY(db.SpisZapis(QStringLiteral("nam"), QStringLiteral("SpisPredm")).isEmpty());
}

void TestDatabase::badIdentifiersAreRefused() {
    TestWorkspace ws;
    Database &db = ws.db();
    // A table name with brackets, a column name with a quote and a row id with spaces are each
    // refused with a message, 3 in all.
    QVERIFY(!db.ZapisDan(QStringLiteral("Setting] ; DROP TABLE [Kab"), QStringLiteral("set_1"),
                         QStringLiteral("x"), QStringLiteral("1")));
    QVERIFY(!db.Dob_v_Tabl_Stolbec(QStringLiteral("Nagruzka"), QStringLiteral("1_kl\" TEXT; --")));
    QVERIFY(!db.DelStrokTable(QStringLiteral("Kab"), QStringLiteral("1 OR 1=1")));
    QCOMPARE(ws.prompts.messages.size(), 3);
    QVERIFY(Database::isValidIdentifier(QStringLiteral("SetkaKab_7")));
    QVERIFY(Database::isValidIdentifier(QStringLiteral("12_kl")));
    QVERIFY(!Database::isValidIdentifier(QString()));
    QVERIFY(!Database::isValidIdentifier(QStringLiteral("a b")));
}

void TestDatabase::errorsAreReportedNotThrown() {
    TestWorkspace ws;
    Database &db = ws.db();
    // A failing statement returns false, posts an Error message with this prefix and leaves
    // lastError set.
    QVERIFY(!db.Dob_v_Tabl_Stroku(QStringLiteral("NoSuchTable"), QStringLiteral("x"),
                                  QStringLiteral("nam")));
    QCOMPARE(ws.prompts.messages.size(), 1);
    QCOMPARE(ws.prompts.messages.first().kind, MessageKind::Error);
    QVERIFY(ws.prompts.lastMessage().startsWith(QStringLiteral("Ошибка базы данных:")));
    QVERIFY(!db.lastError().isEmpty());
    // A column added twice is refused by the engine.
    QVERIFY(db.Dob_v_Tabl_Stolbec(QStringLiteral("Kab"), QStringLiteral("5_kl")));
    // Adding the same column again fails and adds the second message.
    QVERIFY(!db.Dob_v_Tabl_Stolbec(QStringLiteral("Kab"), QStringLiteral("5_kl")));
    QCOMPARE(ws.prompts.messages.size(), 2);
}

void TestDatabase::transactionRollsBackOnFailure() {
    TestWorkspace ws;
    Database &db = ws.db();
    // The third step fails, so both the Klass insert and the 1_kl column are undone; adding 1_kl
    // again afterwards succeeds only because it is gone.
    const bool committed = db.transaction([&] {
        return db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("5а"),
                                    QStringLiteral("klass")) &&
               db.Dob_v_Tabl_Stolbec(QStringLiteral("Nagruzka"), QStringLiteral("1_kl")) &&
               db.Dob_v_Tabl_Stolbec(QStringLiteral("NoSuchTable"), QStringLiteral("1_kl"));
    });
    QVERIFY(!committed);
    QVERIFY(db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass")).isEmpty());
    ws.prompts.clear();
    // The column added inside the failed transaction is gone as well.
    QVERIFY(db.Dob_v_Tabl_Stolbec(QStringLiteral("Nagruzka"), QStringLiteral("1_kl")));

    // An inner failure that the work itself ignores still rolls the whole transaction back.
    const bool ignoredFailure = db.transaction([&] {
        db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QStringLiteral("12"), QStringLiteral("kab"));
        // This failure makes transaction return false even though the lambda returns true.
        db.DelStrokTable(QStringLiteral("NoSuchTable"), QString());
        return true;
    });
    QVERIFY(!ignoredFailure);
    QVERIFY(db.SpisZapis(QStringLiteral("kab"), QStringLiteral("Kab")).isEmpty());

    // A lambda that succeeds throughout is committed.
    QVERIFY(db.transaction([&] {
        return db.Dob_v_Tabl_Stroku(QStringLiteral("Kab"), QStringLiteral("14"),
                                    QStringLiteral("kab"));
    }));
    QCOMPARE(db.SpisZapis(QStringLiteral("kab"), QStringLiteral("Kab")).size(), 1);
}

void TestDatabase::classCellsHoldAtMost255Characters() {
    TestWorkspace ws;
    Database &db = ws.db();
    QVERIFY(db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), QStringLiteral("Иванов"),
                                 QStringLiteral("fio")));
    QVERIFY(db.Dob_v_Tabl_Stolbec(QStringLiteral("Nagruzka"), QStringLiteral("1_kl")));
    // 255 characters are accepted, 256 are refused, and the stored cell keeps its 255.
    QVERIFY(db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("1_kl"),
                        QString(255, QLatin1Char('a')), QStringLiteral("1")));
    QVERIFY(!db.ZapisDan(QStringLiteral("Nagruzka"), QStringLiteral("1_kl"),
                         QString(256, QLatin1Char('a')), QStringLiteral("1")));
    QCOMPARE(db.SchitDan(QStringLiteral("1_kl"), QStringLiteral("Nagruzka"), QStringLiteral("1"), 0)
                 .size(),
             255);
}

void TestDatabase::writeRows_data() {
    QTest::addColumn<TMasRecord2>("rows");
    QTest::addColumn<bool>("written");
    // Field 0 of each row is the row id; the remaining fields fill columns in order, and "" writes
    // an empty cell.
    QTest::newRow("every row") << TMasRecord2{{"1", "Физика", "д'Арк"}, {"3", "", "Химия"}} << true;
    QTest::newRow("a cell of 256 characters")
        << TMasRecord2{{"1", "Физика", "Химия"}, {"2", QString(256, QLatin1Char('a')), ""}}
        << false;
    QTest::newRow("a row id that is none")
        << TMasRecord2{{"1", "Физика", ""}, {"x", "", ""}} << false;
}

// Several cells of several rows in one go: all of them, or none when one is refused.
void TestDatabase::writeRows() {
    QFETCH(TMasRecord2, rows);
    QFETCH(bool, written);
    TestWorkspace ws;
    Database &db = ws.db();
    const QString table = TemplateSchema::setkaUrTable(2);
    const QStringList columns{QStringLiteral("1_kl"), QStringLiteral("2_kl")};
    for (const QString &column : columns)
        QVERIFY(db.Dob_v_Tabl_Stolbec(table, column));
    const TMasRecord2 before = db.readColumns(table, QStringList{"id"} << columns);

    QCOMPARE(db.writeRows(table, columns, rows), written);
    // before lists rows by id starting at 1, so row id n sits at index n-1; id "3" replaces index
    // 2.
    TMasRecord2 expected = before;
    if (written) {
        for (const QStringList &row : rows)
            expected[row.at(0).toInt() - 1] = row;
    } else {
        // On refusal there is an Error message, and even the valid first row is left unwritten.
        QCOMPARE(ws.prompts.messages.last().kind, MessageKind::Error);
    }
    QCOMPARE(db.readColumns(table, QStringList{"id"} << columns), expected);
    // A bad column name refuses the whole batch.
    QVERIFY(!db.writeRows(table, {QStringLiteral("1_kl; DROP")}, rows));
}

// The tests run under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
