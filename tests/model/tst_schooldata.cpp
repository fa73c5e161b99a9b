/*
 * Tests of the school data helpers: the fixed colour table and the counter that cycles through it,
 * looking up a teacher's colour in a load table, the one-character designations of lesson numbers,
 * and splitting a teacher text into two names. Apart from TeacherColorCounter the functions keep
 * no state, so each test stands alone.
 */
#include "model/Colors.h"
#include "model/LessonNames.h"
#include "model/TeacherColors.h"
#include "model/TeacherText.h"

#include <QTest>

using namespace kranvel;

class TestSchoolData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colourTable();
    void colourCounterWrapsAfterEighteen();
    void uchCvet();
    void lessonDesignations();
    void splitTeacherText_data();
    void splitTeacherText();
    void splitTeacherTextExact();
};

void TestSchoolData::colourTable() {
    // Nineteen entries: index 0 and the indices 1 to 18 that the counter below hands out.
    QCOMPARE(colorr.size(), size_t(19));
    QCOMPARE(colorr[0], 0xFFFFFFFFu);
    QCOMPARE(colorr[1], 0xFF1F3864u);
    QCOMPARE(colorr[18], 0xFFE17979u);
    QCOMPARE(colors::SG_zagol_fon, 0xFFE0E0E0u);
    QCOMPARE(colors::SG_zagol_text, 0xFF2D2D2Du);
    // With 0x80 the argument comes back as the top byte of the result.
    QCOMPARE(GenerateRandomColor(0x80), 0x80FF0000u);
}

void TestSchoolData::colourCounterWrapsAfterEighteen() {
    TeacherColorCounter collor;
    QCOMPARE(collor.current(), 0);
    for (int n = 1; n <= 18; ++n)
        QCOMPARE(collor.next(), n);
    // After 18 the counter starts again at 1, so 0 is seen only from current() before the first
    // next().
    QCOMPARE(collor.next(), 1);
    QCOMPARE(collor.next(), 2);
}

void TestSchoolData::uchCvet() {
    const TMasRecord2 load{
        {"1", "Иванов И.И.", "3"},
        {"2", "Петров П.П.", "18"},
        {"3", "Иванов И.И.", "5"},
    };
    // The result is the third field of the record whose second field is the teacher.
    QCOMPARE(UchCvet(load, QStringLiteral("Петров П.П.")), 18);
    // Иванов И.И. has two records, with 3 and 5; the first one found gives 3.
    QCOMPARE(UchCvet(load, QStringLiteral("Иванов И.И.")), 3);
    QCOMPARE(UchCvet(load, QStringLiteral("Сидоров")), 0);
    // An unknown teacher gets index 0, which teacherColor turns into white.
    QCOMPARE(teacherColor(load, QStringLiteral("Сидоров")), colors::White);
    QCOMPARE(teacherColor(load, QStringLiteral("Иванов И.И.")), colorr[3]);
}

void TestSchoolData::lessonDesignations() {
    const QString expected = QStringLiteral("123456789ABCDEFG");
    for (int k = 1; k <= 16; ++k)
        QCOMPARE(OboznachUr(k), expected.at(k - 1));
    // 'A' stands for lesson 10: it is accepted with a limit of 10 but gives 0 with a limit of 9.
    QCOMPARE(OpredNumUroka(QLatin1Char('A'), 10), 10);
    QCOMPARE(OpredNumUroka(QLatin1Char('A'), 9), 0);
    QCOMPARE(OpredNumUroka(QLatin1Char('3'), 6), 3);
}

void TestSchoolData::splitTeacherText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("uch1");
    QTest::addColumn<QString>("uch2");
    QTest::newRow("empty") << QString() << QString() << QString();
    // A single name goes to uch2 and leaves uch1 empty.
    QTest::newRow("one teacher") << QStringLiteral("Иванов") << QString()
                                 << QStringLiteral("Иванов");
    QTest::newRow("two teachers") << QStringLiteral("Иванов, Петров") << QStringLiteral("Иванов")
                                  << QStringLiteral("Петров");
    // Only the first comma splits: everything after it, further commas included, stays in uch2.
    QTest::newRow("three teachers")
        << QStringLiteral("A, B, C") << QStringLiteral("A") << QStringLiteral("B, C");
}

void TestSchoolData::splitTeacherText() {
    QFETCH(QString, text);
    QFETCH(QString, uch1);
    QFETCH(QString, uch2);
    const TeacherNames names = kranvel::splitTeacherText(text);
    QCOMPARE(names.uch1, uch1);
    QCOMPARE(names.uch2, uch2);
}

void TestSchoolData::splitTeacherTextExact() {
    // With one name, uch2 gets the given character instead of staying empty.
    TeacherNames one = kranvel::splitTeacherTextExact(QStringLiteral("A"), QLatin1Char('@'));
    QCOMPARE(one.uch1, QStringLiteral("A"));
    QCOMPARE(one.uch2, QStringLiteral("@"));
    TeacherNames two = kranvel::splitTeacherTextExact(QStringLiteral("A, B"), QLatin1Char('#'));
    QCOMPARE(two.uch1, QStringLiteral("A"));
    QCOMPARE(two.uch2, QStringLiteral("B"));
}

QTEST_GUILESS_MAIN(TestSchoolData)
#include "tst_schooldata.moc"
