#pragma once

#include "cli/CliPrompts.h"
#include "cli/CommandOption.h"
#include "db/SingleInstanceGuard.h"
#include "model/Session.h"

#include <QDate>
#include <QString>

#include <memory>

namespace kranvel {

class Database;
class DayChecks;

// The workspace as a command sees it: the single-instance guard held for the whole run, the
// database the editor would open (never created here), the school read as start-up reads
// it, and a dated timetable loaded as the editor opens a date. Nothing is written to the
// workspace unless the command saves the day.
class CliWorkspace {
public:
    explicit CliWorkspace(const QString &folder);
    ~CliWorkspace();
    CliWorkspace(const CliWorkspace &) = delete;
    CliWorkspace &operator=(const CliWorkspace &) = delete;

    // Takes the guard, finds the database and reads the school. False with one line of
    // reason when another copy of the program runs, there is no database or it cannot be
    // read.
    bool open(QString *error);

    // Loads the timetable of date into the grid with its checks and the last used lesson of
    // each shift (CBox12, CBox22). False with the reason when the date has no file or the file
    // cannot be read.
    bool loadDate(const QDate &date, QString *error);

    // Reads the weekly template from the database; false with the reason when it cannot.
    bool loadTemplate(QString *error);

    Session &session() { return m_session; }
    Database &database() { return *m_database; }
    CliPrompts &prompts() { return m_prompts; }

    // The first failure the core reported, or fallback when it reported none.
    QString failure(const QString &fallback) const;

    // Saves the day shown under date as the editor does; false with the reason otherwise.
    bool saveDay(const QDate &date, QString *error);

private:
    SingleInstanceGuard m_guard;
    CliPrompts m_prompts;
    Session m_session;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<DayChecks> m_checks;
};

class Options;

// The date of the option --date (or of the option name), written as dd.MM.yyyy; false with
// the reason when it is missing or no such date.
bool dateOption(const Options &options, QDate *date, QString *error);
bool dateOption(const Options &options, const QString &name, QDate *date, QString *error);

// The option --date for the help.
CommandOption dateOptionHelp();

} // namespace kranvel
