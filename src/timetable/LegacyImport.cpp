/*
 * Brings the older program's workspace files into the database once. run checks a flag cell in
 * Setting, then runs importAll in one database transaction; importAll calls StaroeLoadSet,
 * StaroeLoadNagruz and StaroeLoadSetka in that order, and each stops at the first bad line.
 * Failures go through fail or failDatabase, which record the file, line and reason in m_file,
 * m_failedLine and m_reason; message turns these into one sentence. StaroeLoadNagruz fills
 * m_classes and sets m_classesImported, and importWeekday later takes its column order from them.
 */
#include "timetable/LegacyImport.h"

#include "db/ClassNames.h"
#include "db/Database.h"
#include "db/SettingCells.h"
#include "db/SettingsStore.h"
#include "db/TemplateSchema.h"
#include "model/AllowedText.h"
#include "model/Session.h"
#include "timetable/TextFile.h"
#include "timetable/Weekdays.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace kranvel {

namespace {

constexpr QChar OldTerminator = QLatin1Char('|');
constexpr QChar SubjectTerminator = QLatin1Char(';');
// This is the longest text allowed in one cell. Longer text fails the import rather than being
// cut.
constexpr int CellLimit = 255;

// This line closes each list in "setting.ini" and ends the teacher lines of "nagruz.ini".
const QString EndOfList = QStringLiteral("~end~");
const QString SettingTable = QStringLiteral("Setting");

// What one line after the two lists of "setting.ini" becomes.
struct OldSettingLine {
    enum Kind {
        Text,      // stored as read, or `empty` when the line is empty
        Password,  // kept for the credential store
        Lessons,   // lessons per day, 6..16; empty gives 6
        OneOrZero, // "1" when the line is exactly "1", else "0"
        NotUsed,   // read and dropped
    };
    Kind kind;
    SettingCell cell;
    // The value written when the line is empty. Lessons parses it, giving 6. OneOrZero and
    // Password look only at the raw line, so for them it has no effect.
    const char *empty;
};

// Entry n describes the nth line after the two lists, so the order of this table is the order of
// the file.
constexpr OldSettingLine oldSettingLines[] = {
    {OldSettingLine::Text, settingCells::ServerHost, ""},
    {OldSettingLine::Text, settingCells::ServerPort, ""},
    {OldSettingLine::Text, settingCells::ServerLogin, ""},
    {OldSettingLine::Password, settingCells::ServerPassword, ""},
    {OldSettingLine::Text, settingCells::UseServer, "0"},
    {OldSettingLine::Text, settingCells::Portrait, "1"},
    {OldSettingLine::Text, settingCells::ClassNamesInRow, "1"},
    {OldSettingLine::Text, settingCells::RoomsFromTemplate, ""},
    {OldSettingLine::Text, settingCells::AnimateMoves, ""},
    {OldSettingLine::Lessons, settingCells::LessonsPerDay, "6"},
    {OldSettingLine::Text, settingCells::SecondShiftRow, "0"},
    {OldSettingLine::Text, settingCells::SecondShiftColumn, "0"},
    {OldSettingLine::Text, settingCells::SecondShift, "0"},
    {OldSettingLine::OneOrZero, settingCells::ShiftsInOneTable, ""},
    {OldSettingLine::NotUsed, {}, ""},
    {OldSettingLine::Text, settingCells::Passes, "1"},
    {OldSettingLine::Text, settingCells::RoomsToTemplateExport, ""},
    {OldSettingLine::Text, settingCells::KeepWindowHeight, ""},
};

QString lowered(const QString &text) {
    // Russian locale rules fold Cyrillic class letters, so names from the file and names from the
    // database compare in one case.
    return QLocale(QLocale::Russian, QLocale::Russia).toLower(text);
}

// A grade from 1 to 12 followed by one letter of the class-letter chooser.
bool isClassName(const QString &name) {
    // chopped(1) is all but the last character. For "10" followed by a letter, "10" is checked
    // against the grades and the last character against the letters.
    return name.size() >= 2 && classGrades().contains(name.chopped(1)) &&
           classLetters().contains(name.right(1));
}

// The "|"-terminated fields of a line; text after the last terminator is ignored.
QStringList oldFields(QString line) {
    QStringList fields;
    // Empty fields are kept: "a||b" gives "a" and "", and "b" is dropped because no terminator
    // follows it.
    while (line.contains(OldTerminator))
        fields << takeField(line, OldTerminator);
    return fields;
}

// A class field of "nagruz.ini" as a load cell: each ";"-terminated subject followed by a
// carriage return. Empty subjects are skipped and trailing spaces cut, as the subject
// editor does.
QString loadCell(QString field) {
    QString cell;
    // For example, "math ;;art;" gives "math\rart\r": the trailing space is cut and the empty
    // middle subject is skipped.
    while (field.contains(SubjectTerminator)) {
        QString subject = takeField(field, SubjectTerminator);
        while (subject.endsWith(QLatin1Char(' ')))
            subject.chop(1);
        if (!subject.isEmpty())
            cell += subject + QLatin1Char('\r');
    }
    return cell;
}

} // namespace

LegacyImport::LegacyImport(Session &session, Database &db)
    : m_session(session)
    , m_db(db) {
}

bool LegacyImport::run(QString *error) {
    const QString done =
        m_db.SchitDan(QLatin1String(settingCells::LegacyImported.column), SettingTable,
                      QString::number(settingCells::LegacyImported.row), 0);
    // "1" means the import is already done. Any other value besides "0" is overwritten with "1"
    // and nothing is imported.
    if (done != QLatin1String("0"))
        return done == QLatin1String("1") || markDone();

    // The failure is told once, by the caller, in one sentence.
    UserPrompts *prompts = m_db.prompts();
    // The prompts are put back after the transaction, whether it succeeds or fails.
    m_db.setPrompts(nullptr);
    // addTeacher advances the colour counter once per teacher. When the transaction fails, the
    // counter goes back to match the rolled-back rows.
    const TeacherColorCounter counter = m_session.collor;
    const bool ok = m_db.transaction([this] { return importAll(); });
    m_db.setPrompts(prompts);
    if (!ok) {
        m_session.collor = counter;
        // A failed import leaves no password for the caller to store.
        m_password.clear();
        *error = message();
    }
    return ok;
}

bool LegacyImport::importAll() {
    if (!StaroeLoadSet() || !StaroeLoadNagruz() || !StaroeLoadSetka())
        return false;
    // The file and line are reset, so a failure to mark the import done names no file.
    m_file.clear();
    m_failedLine = 0;
    return markDone() || failDatabase(0);
}

// The import never runs again.
bool LegacyImport::markDone() {
    return m_db.ZapisDan(SettingTable, QLatin1String(settingCells::LegacyImported.column),
                         QStringLiteral("1"), QString::number(settingCells::LegacyImported.row));
}

bool LegacyImport::readOldFile(const QString &name, TextLines *lines, bool *exists) {
    m_file = name;
    m_failedLine = 0;
    // Names are relative to the workspace session.adr; weekday files sit in its "setka"
    // subdirectory.
    const QString path = QDir(m_session.adr).filePath(name);
    *exists = QFileInfo::exists(path);
    // A missing file is not a failure: that part is skipped and nothing is written for it.
    if (!*exists)
        return true;
    QString error;
    if (!TextLines::read(path, lines, &error))
        return fail(0, QStringLiteral("файл не удалось прочитать (%1)").arg(error));
    return true;
}

bool LegacyImport::fail(int line, const QString &reason) {
    m_failedLine = line;
    m_reason = reason;
    return false;
}

bool LegacyImport::failDatabase(int line) {
    QString error = m_db.lastError().trimmed();
    // message adds its own full stop, so a database error ending in "." would otherwise end in
    // two.
    while (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    return fail(line, QStringLiteral("ошибка базы данных: ") + error);
}

QString LegacyImport::message() const {
    // A failure that went through no fail call, such as the transaction itself failing, falls back
    // to the database's last error.
    const QString reason = m_reason.isEmpty()
                               ? QStringLiteral("ошибка базы данных: ") + m_db.lastError().trimmed()
                               : m_reason;
    // The sentence takes one of three forms: no file, a file with no line, or a file and a line.
    if (m_file.isEmpty())
        return QStringLiteral("Старые данные не перенесены — %1.").arg(reason);
    const QString file = QDir::toNativeSeparators(m_file);
    if (m_failedLine <= 0)
        return QStringLiteral("Старые данные не перенесены: %1 — %2.").arg(file, reason);
    return QStringLiteral("Старые данные не перенесены: файл %1, строка %2 — %3.")
        .arg(file)
        .arg(m_failedLine)
        .arg(reason);
}

bool LegacyImport::StaroeLoadSet() {
    TextLines lines;
    bool exists = false;
    if (!readOldFile(QStringLiteral("setting.ini"), &lines, &exists))
        return false;
    if (!exists)
        return true;

    // Rooms, then blocked subjects, each list closed by "~end~" or by the end of the file.
    int next = 0;
    for (const auto &[table, column] :
         {std::pair{QStringLiteral("Kab"), QStringLiteral("kab")},
          std::pair{QStringLiteral("BlockPredm"), QStringLiteral("nam")}}) {
        while (next < lines.count()) {
            const QString line = lines.line(next++);
            if (line == EndOfList)
                break;
            // Empty lines inside a list are skipped.
            if (!line.isEmpty() && !m_db.Dob_v_Tabl_Stroku(table, line, column))
                return failDatabase(next);
        }
    }

    for (const OldSettingLine &setting : oldSettingLines) {
        const int number = ++next;
        const QString line = lines.line(number - 1);
        QString value = line.isEmpty() ? QString::fromLatin1(setting.empty) : line;
        switch (setting.kind) {
        case OldSettingLine::NotUsed:
            continue;
        case OldSettingLine::Password:
            // The raw line is kept, even when empty, and nothing is written for it.
            m_password = line;
            continue;
        case OldSettingLine::Lessons: {
            bool isNumber = false;
            // An empty line has already become "6"; a line such as " 8 " trims to 8.
            const int lessons = value.trimmed().toInt(&isNumber);
            if (!isNumber || lessons < SettingsStore::MinLessons ||
                lessons > SettingsStore::MaxLessons)
                return fail(number, QStringLiteral("число уроков в день «%1» не от %2 до %3")
                                        .arg(line)
                                        .arg(SettingsStore::MinLessons)
                                        .arg(SettingsStore::MaxLessons));
            // The count is stored in its plain form, so " 8 " is written as "8".
            value = QString::number(lessons);
            break;
        }
        case OldSettingLine::OneOrZero:
            // Only an exact "1" counts: " 1", "yes" and an empty line all give "0".
            value = line == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case OldSettingLine::Text:
            break;
        }
        if (!m_db.ZapisDan(SettingTable, QLatin1String(setting.cell.column), value,
                           QString::number(setting.cell.row)))
            return failDatabase(number);
    }
    return true;
}

bool LegacyImport::addClass(int line, const QString &field, const TMasRecord2 &existing) {
    QString name = field;
    // Only the first space is removed, so a grade, a space and a letter become grade plus letter
    // before lower-casing.
    const qsizetype space = name.indexOf(QLatin1Char(' '));
    if (space >= 0)
        name.remove(space, 1);
    name = lowered(name);
    if (!isClassName(name))
        return fail(
            line, QStringLiteral("«%1» не название класса (число от 1 до 12 и буква)").arg(field));
    // A duplicate is checked, case-folded, against the classes in the database before the import
    // and those already added from the same line.
    for (const TMasRecord2 *classes : {&existing, &std::as_const(m_classes)}) {
        for (const QStringList &klass : *classes) {
            if (lowered(klass.value(1)) == name)
                return fail(line, QStringLiteral("класс %1 указан дважды").arg(name));
        }
    }
    QString id;
    // The new row's id names the column that each class table gets for this class.
    if (!m_db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), name, QStringLiteral("klass"), &id))
        return failDatabase(line);
    for (const QString &table : TemplateSchema::classTables()) {
        if (!m_db.Dob_v_Tabl_Stolbec(table, Database::classColumn(id)))
            return failDatabase(line);
    }
    // m_classes keeps the file's order, which maps the fields of each teacher line to classes.
    m_classes << QStringList{id, name};
    return true;
}

bool LegacyImport::StaroeLoadNagruz() {
    TextLines lines;
    bool exists = false;
    if (!readOldFile(QStringLiteral("nagruz.ini"), &lines, &exists))
        return false;
    if (!exists)
        return true;

    bool ok = false;
    // These are read before any class is added, so addClass sees only the classes that existed
    // before the import.
    const TMasRecord2 existing =
        m_db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"), {}, &ok);
    if (!ok)
        return failDatabase(1);
    for (const QString &field : oldFields(lines.line(0))) {
        if (!field.isEmpty() && !addClass(1, field, existing))
            return false;
    }
    // This is set only after every class of the first line has been added. When "nagruz.ini" is
    // missing it stays false, and importWeekday reads the classes from the database instead.
    m_classesImported = true;
    // The subject list is rebuilt from the load when the load is next read.
    if (!m_db.DelStrokTable(QStringLiteral("SpisPredm"), QString()))
        return failDatabase(1);
    const TMasRecord2 classes =
        m_db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"), {}, &ok);
    const TMasRecord2 teachers =
        m_db.SpisZapis(QStringLiteral("fio"), QStringLiteral("Nagruzka"), {}, &ok);
    // The re-read list includes the new classes; having fewer rows than m_classes means the added
    // ones are not all there.
    if (!ok || classes.size() < m_classes.size())
        return failDatabase(1);
    // names starts with the teachers already in Nagruzka, and addTeacher appends each one it adds,
    // so a duplicate in the file or against the database fails.
    QStringList names;
    for (const QStringList &teacher : teachers)
        names << teacher.value(1);

    // Index 0 is the class line; index + 1 is the line number reported.
    for (int index = 1; index < lines.count(); ++index) {
        const QString line = lines.line(index);
        if (line == EndOfList)
            break;
        const QStringList fields = oldFields(line);
        // A line with no "|" is skipped when blank and fails otherwise.
        if (fields.isEmpty()) {
            if (line.trimmed().isEmpty())
                continue;
            return fail(index + 1, QStringLiteral("в строке нет ни одного поля, закрытого «|»"));
        }
        if (!addTeacher(index + 1, fields, classes, &names))
            return false;
    }
    return true;
}

bool LegacyImport::addTeacher(int line, const QStringList &fields, const TMasRecord2 &classes,
                              QStringList *names) {
    const QString &name = fields.at(0);
    if (name.trimmed().isEmpty())
        return fail(line, QStringLiteral("у учителя нет имени"));
    if (ZapretSimv(name))
        return fail(line, QStringLiteral("в имени учителя «%1» есть недопустимые знаки").arg(name));
    // Teacher names are compared exactly, case included, unlike class names.
    if (names->contains(name))
        return fail(line, QStringLiteral("учитель «%1» указан дважды").arg(name));

    // The cells of the imported classes, in the order of the first line.
    QHash<QString, QString> cells;
    for (int f = 1; f < fields.size(); ++f) {
        // Field f belongs to m_classes[f - 1]. With two classes, fields 1 and 2 are theirs, and a
        // third field may only be empty.
        if (f > m_classes.size()) {
            if (!fields.at(f).isEmpty())
                return fail(line, QStringLiteral("полей больше, чем классов в первой строке"));
            continue;
        }
        const QStringList &klass = m_classes.at(f - 1);
        const QString cell = loadCell(fields.at(f));
        if (ZapretSimv(cell))
            return fail(
                line, QStringLiteral("в предметах «%1» есть недопустимые знаки").arg(fields.at(f)));
        // The limit applies to the built cell, so the carriage return after each subject counts
        // towards it.
        if (cell.size() > CellLimit)
            return fail(line, QStringLiteral("предметы класса %1 длиннее %2 знаков")
                                  .arg(klass.at(1))
                                  .arg(CellLimit));
        cells.insert(klass.at(0), cell);
    }

    const QString table = QStringLiteral("Nagruzka");
    QString id;
    // Each teacher takes the next colour from the session's counter, in file order.
    if (!m_db.Dob_v_Tabl_Stroku(table, name, QStringLiteral("fio"), &id) ||
        !m_db.ZapisDan(table, QStringLiteral("color"), QString::number(m_session.collor.next()),
                       id))
        return failDatabase(line);
    // Every class cell of the new row is set: the imported ones from the file, others empty.
    for (const QStringList &klass : classes) {
        // classes also holds classes not in the file, and cells.value gives them an empty string.
        if (!m_db.ZapisDan(table, Database::classColumn(klass.at(0)), cells.value(klass.at(0)), id))
            return failDatabase(line);
    }
    names->append(name);
    return true;
}

// Every template table gets at least one row per lesson: rows added at the end hold "." in
// nam and empty class cells.
bool LegacyImport::fitTemplateTables() {
    // When "setting.ini" existed, StaroeLoadSet has already written this count earlier in the same
    // transaction.
    const int lessons = SettingsStore(m_session, m_db).lessonsPerDay();
    bool ok = false;
    const TMasRecord2 classes =
        m_db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"), {}, &ok);
    if (!ok)
        return failDatabase(0);
    for (const QString &table : TemplateSchema::templateTables()) {
        const TMasRecord2 rows = m_db.SpisZapis(QStringLiteral("nam"), table, {}, &ok);
        if (!ok)
            return failDatabase(0);
        // Existing rows are never removed: a table with 4 rows and 6 lessons gets 2 more.
        for (qsizetype row = rows.size(); row < lessons; ++row) {
            QString id;
            if (!m_db.Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam"), &id))
                return failDatabase(0);
            for (const QString &column : Database::classColumns(classes)) {
                if (!m_db.ZapisDan(table, column, QString(), id))
                    return failDatabase(0);
            }
        }
    }
    return true;
}

bool LegacyImport::StaroeLoadSetka() {
    // With no file set, a failure in fitTemplateTables names no file.
    m_file.clear();
    if (!fitTemplateTables())
        return false;
    for (int day = 1; day <= 7; ++day) {
        TextLines lines;
        bool exists = false;
        if (!readOldFile(QStringLiteral("setka/") + daySet(day) + QStringLiteral(".ini"), &lines,
                         &exists))
            return false;
        if (exists && !importWeekday(day, lines))
            return false;
    }
    return true;
}

// Lesson line j (a row label, then one field per class) and room line lessons + j (one field
// per class) fill lesson row j of the weekday's two tables.
bool LegacyImport::importWeekday(int day, const TextLines &lines) {
    const int lessons = SettingsStore(m_session, m_db).lessonsPerDay();
    bool ok = false;
    // Columns follow the order of "nagruz.ini" when it was imported, and otherwise the database's
    // class order.
    TMasRecord2 classes = m_classes;
    if (!m_classesImported) {
        classes = m_db.SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"), {}, &ok);
        if (!ok)
            return failDatabase(0);
    }
    // Part 0 is the weekday's lesson table and part 1 its room table.
    const QString tables[] = {TemplateSchema::setkaUrTable(day),
                              TemplateSchema::setkaKabTable(day)};
    for (int part = 0; part < 2; ++part) {
        const TMasRecord2 rows = m_db.SpisZapis(QStringLiteral("nam"), tables[part], {}, &ok);
        if (!ok)
            return failDatabase(0);
        for (int j = 1; j <= lessons; ++j) {
            const int number = part * lessons + j;
            QString line = lines.line(number - 1);
            if (part == 0)
                takeField(line, OldTerminator); // the row label
            for (const QStringList &klass : std::as_const(classes)) {
                // Each class takes the next field in turn; fields past the last class are left
                // unread.
                const QString value = takeField(line, OldTerminator);
                if (value.size() > CellLimit)
                    return fail(number, QStringLiteral("текст класса %1 длиннее %2 знаков")
                                            .arg(klass.at(1))
                                            .arg(CellLimit));
                if (!m_db.ZapisDan(tables[part], Database::classColumn(klass.at(0)), value,
                                   rows.at(j - 1).at(0)))
                    return failDatabase(number);
            }
        }
    }
    return true;
}

} // namespace kranvel
