/*
 * Tests the text rules. ZapretSimv is expected to pass names, digits, Latin and capital letters,
 * spaces, carriage returns, "-", "()", "/" and "\". It is expected to reject commas, line feeds,
 * apostrophes, ё and Ё, "#", ";", "?" and characters outside Windows-1251. The conversion test
 * checks that toWindows1251 and fromWindows1251 map letters both ways and that toWindows1251 turns
 * unmappable characters into '?'.
 */
#include "model/AllowedText.h"

#include <QTest>

using namespace kranvel;

class TestAllowedText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zapretSimv_data();
    void zapretSimv();
    void conversionReplacesMissingCharacters();
};

void TestAllowedText::zapretSimv_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("forbidden");

    QTest::newRow("teacher name") << QStringLiteral("Иванов И.И.") << false;
    QTest::newRow("class name") << QStringLiteral("5а") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("allowed punctuation") << QStringLiteral("Физ-ра (2) 31/20 31\\20") << false;
    // A carriage return passes, while a line feed fails.
    QTest::newRow("carriage return") << QStringLiteral("Алгебра\rГеометрия\r") << false;
    QTest::newRow("latin and capitals") << QStringLiteral("English АБВЯ абвя") << false;
    QTest::newRow("comma") << QStringLiteral("Иванов, Петров") << true;
    QTest::newRow("line feed") << QStringLiteral("Алгебра\n") << true;
    QTest::newRow("apostrophe") << QStringLiteral("O'Neil") << true;
    QTest::newRow("small yo") << QStringLiteral("Алёна") << true;
    QTest::newRow("capital yo") << QStringLiteral("Ёлкин") << true;
    QTest::newRow("hash") << QStringLiteral("5#") << true;
    QTest::newRow("semicolon") << QStringLiteral("a;b") << true;
    QTest::newRow("question mark") << QStringLiteral("Что?") << true;
    QTest::newRow("outside the code page") << QStringLiteral("Straße") << true;
    QTest::newRow("ukrainian letter") << QStringLiteral("Їжак") << true;
    QTest::newRow("emoji") << QStringLiteral("урок 😀") << true;
}

void TestAllowedText::zapretSimv() {
    QFETCH(QString, text);
    QFETCH(bool, forbidden);
    QCOMPARE(ZapretSimv(text), forbidden);
}

void TestAllowedText::conversionReplacesMissingCharacters() {
    // The emoji takes two UTF-16 units, yet it becomes a single '?', as ß does.
    QCOMPARE(toWindows1251(QStringLiteral("Аяß😀")), QByteArray("\xC0\xFF??"));
    QCOMPARE(fromWindows1251(QByteArray("\xC0\xFF")), QStringLiteral("Ая"));
}

QTEST_GUILESS_MAIN(TestAllowedText)
#include "tst_allowedtext.moc"
