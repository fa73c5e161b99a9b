/*
 * Wraps the core's start-up, load and save calls for a command, in the order open, then loadDate
 * or loadTemplate, then saveDay. Each step treats a failure as either a false return or an error
 * the core reported through m_prompts. It turns the first such error, or a fixed fallback, into
 * the one-line reason. The dateOption helpers parse and validate the date options for the
 * commands.
 */
#include "cli/CliWorkspace.h"

#include "cli/Options.h"
#include "db/BlockedSubjects.h"
#include "db/Database.h"
#include "db/TemplateStore.h"
#include "db/Workspace.h"
#include "editing/DayChecks.h"
#include "timetable/AbsenceFile.h"
#include "timetable/DatedTimetables.h"
#include "timetable/SchoolStartup.h"
#include "timetable/TimetableFile.h"
#include "timetable/Weekdays.h"

#include <QDir>
#include <QFileInfo>

namespace kranvel {

CliWorkspace::CliWorkspace(const QString &folder)
    : m_guard(SingleInstanceGuard::defaultLockPath()) {
    m_session.adr = folder;
}

CliWorkspace::~CliWorkspace() = default;

QString CliWorkspace::failure(const QString &fallback) const {
    const QString reported = m_prompts.firstError();
    return reported.isEmpty() ? fallback : reported;
}

bool CliWorkspace::saveDay(const QDate &date, QString *error) {
    // Cleared first so that the notices left after the call are the save's own.
    m_prompts.clearNotices();
    if (refuseForbiddenCharacters(m_session, m_prompts) ||
        !saveDatedTimetable(m_session, m_prompts, date)) {
        *error = failure(QStringLiteral("Расписание не сохранено"));
        return false;
    }
    return true;
}

bool CliWorkspace::open(QString *error) {
    // The guard is taken before the database is looked up, so a second run stops without reading
    // anything.
    if (!m_guard.tryAcquire()) {
        *error = QStringLiteral("Программа уже запущена: рабочую папку держит редактор "
                                "расписания или другой запуск kranvel-cli");
        return false;
    }
    QString path;
    if (!Workspace::existingDatabase(m_session.adr, &path, error))
        return false;
    // The database reports through m_prompts, which is why each read below also checks
    // firstError() and not only the return value.
    m_database = std::make_unique<Database>(path, &m_prompts);
    if (!readSchool(m_session, *m_database) || !m_prompts.firstError().isEmpty()) {
        *error = failure(QStringLiteral("Не удалось прочитать базу данных %1")
                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // DayChecks gets a callback that reruns sCheckListBox1Checked on this workspace's session and
    // database. The session keeps only a raw pointer, while m_checks owns the object.
    m_checks = std::make_unique<DayChecks>(
        m_session, m_prompts, [this] { sCheckListBox1Checked(m_session, *m_database); });
    m_session.checks = m_checks.get();
    m_session.chek_pderm = 1;
    return true;
}

bool CliWorkspace::loadDate(const QDate &date, QString *error) {
    const QString file = timetableFile(date);
    // The file name comes from the date and is looked up inside the workspace folder; a missing
    // file fails before anything is loaded.
    if (!QFileInfo(QDir(m_session.adr).filePath(file)).isFile()) {
        *error =
            QStringLiteral("А расписания на ") + DateShort(date) + QStringLiteral(" не существует");
        return false;
    }
    m_session.targetDate = date;
    // A database read that fails during the load is reported, not returned.
    if (!RaspLoad(m_session, *m_database, m_prompts, file, 1, OldFormat::KeepFile) ||
        !m_prompts.firstError().isEmpty()) {
        *error = failure(QStringLiteral("Не удалось открыть расписание %1").arg(file));
        return false;
    }
    loadAbsences(m_session, date);
    return true;
}

bool CliWorkspace::loadTemplate(QString *error) {
    if (!LoadSetkaDB(m_session, *m_database) || !m_prompts.firstError().isEmpty()) {
        *error = failure(QStringLiteral("Не удалось прочитать сетку из базы данных"));
        return false;
    }
    return true;
}

bool dateOption(const Options &options, QDate *date, QString *error) {
    return dateOption(options, QStringLiteral("date"), date, error);
}

bool dateOption(const Options &options, const QString &name, QDate *date, QString *error) {
    if (!options.isSet(name)) {
        *error = QStringLiteral("не указана дата: --%1 дд.мм.гггг").arg(name);
        return false;
    }
    const QString text = options.value(name);
    const QDate parsed = parseDateShort(text);
    // The round trip also rejects text that parses but is not written exactly as DateShort writes
    // the date back.
    if (!parsed.isValid() || DateShort(parsed) != text) {
        *error = QStringLiteral("неверная дата «%1»: нужна дата вида дд.мм.гггг").arg(text);
        return false;
    }
    *date = parsed;
    return true;
}

CommandOption dateOptionHelp() {
    return {QStringLiteral("date"), QStringLiteral("ДАТА"),
            QStringLiteral("дата расписания, дд.мм.гггг")};
}

} // namespace kranvel
