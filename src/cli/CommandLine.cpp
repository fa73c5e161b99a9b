/*
 * Turns the argument list into one command run. Leading options up to the first word without a
 * dash are the general ones, that word picks the command, and the rest belong to it. Help and
 * version end the run early with status 0. Otherwise both parts are parsed, --workspace is taken
 * from whichever part gave it, the folder is checked, and the command runs with the folder's
 * cleaned absolute path. Usage errors go through fail(), which adds the help hint and returns
 * Error.
 */
#include "cli/CommandLine.h"

#include "cli/Console.h"
#include "cli/Options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kranvel {

namespace {

const QString WorkspaceOption = QStringLiteral("workspace");

// Parsed both before and after the command word, and listed in every help.
const CommandOption workspaceOption{WorkspaceOption, QStringLiteral("ПАПКА"),
                                    QStringLiteral("рабочая папка (по умолчанию текущая)")};
// Only listed in the help; --help and -h are caught before any parsing.
const CommandOption helpOption{QStringLiteral("help"), QString(), QStringLiteral("эта справка")};

bool isHelp(const QString &argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

QString programName() {
    return QCoreApplication::applicationName();
}

} // namespace

CommandLine::CommandLine(std::vector<std::unique_ptr<Command>> commands, Console &console)
    : m_commands(std::move(commands))
    , m_console(console) {
}

// Linear search: the first command with that name wins, and nullptr is returned when none matches.
Command *CommandLine::find(const QString &name) const {
    for (const std::unique_ptr<Command> &command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

int CommandLine::fail(const QString &reason) {
    m_console.error(reason + QStringLiteral(" (справка: %1 --help)").arg(programName()));
    return exitStatus::Error;
}

int CommandLine::run(const QStringList &arguments) {
    // The general options come before the command; --workspace may also follow it.
    QStringList general;
    // With [--workspace, /w, check, --date, 01.09.2024] the loop keeps --workspace and /w as
    // general and stops at index 2 on check. Only --workspace takes the following argument here.
    qsizetype at = 0;
    for (; at < arguments.size() && arguments.at(at).startsWith(QLatin1Char('-')); ++at) {
        const QString &argument = arguments.at(at);
        // Help and version act as soon as they are met, before the other general options are
        // validated.
        if (isHelp(argument)) {
            printHelp();
            return exitStatus::Ok;
        }
        if (argument == QLatin1String("--version")) {
            m_console.out(programName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion());
            return exitStatus::Ok;
        }
        general << argument;
        if (argument == QLatin1String("--") + WorkspaceOption && at + 1 < arguments.size())
            general << arguments.at(++at);
    }
    if (at == arguments.size())
        return fail(QStringLiteral("не указана команда"));
    Command *command = find(arguments.at(at));
    if (!command)
        return fail(QStringLiteral("неизвестная команда «%1»").arg(arguments.at(at)));
    const QStringList own = arguments.mid(at + 1);
    // Any help argument after the command word shows the command's help, even when it is the value
    // of an option or when other options are wrong.
    if (std::any_of(own.cbegin(), own.cend(), isHelp)) {
        printHelp(*command);
        return exitStatus::Ok;
    }

    QString error;
    Options generalOptions;
    // Only --workspace is accepted before the command, so any other general option fails here.
    if (!Options::parse({workspaceOption}, {}, general, &generalOptions, &error))
        return fail(error);
    Options options;
    if (!Options::parse(command->options() << workspaceOption, command->arguments(), own, &options,
                        &error))
        return fail(error);
    // Giving --workspace on both sides is refused rather than letting one override the other.
    if (generalOptions.isSet(WorkspaceOption) && options.isSet(WorkspaceOption))
        return fail(QStringLiteral("параметр --%1 указан дважды").arg(WorkspaceOption));

    const QString given = generalOptions.isSet(WorkspaceOption)
                              ? generalOptions.value(WorkspaceOption)
                              : options.value(WorkspaceOption);
    // No value, or an empty one, means the current directory.
    const QString folder = given.isEmpty() ? QDir::currentPath() : given;
    if (!QFileInfo(folder).isDir()) {
        // Reported without the help hint, unlike the usage errors.
        m_console.error(
            QStringLiteral("Нет рабочей папки %1").arg(QDir::toNativeSeparators(folder)));
        return exitStatus::Error;
    }
    const CommandContext context{QDir::cleanPath(QDir(folder).absolutePath()), m_console};
    return command->run(context, options);
}

void CommandLine::printHelp() {
    const QString name = programName();
    m_console.out(name + QStringLiteral(": расписание рабочей папки без окна редактора."));
    m_console.out(QString());
    m_console.out(
        QStringLiteral("Использование: %1 [--workspace ПАПКА] КОМАНДА [ПАРАМЕТРЫ]").arg(name));
    m_console.out(QStringLiteral("               %1 КОМАНДА --help").arg(name));
    m_console.out(QString());
    m_console.out(QStringLiteral("Команды:"));
    qsizetype width = 0;
    for (const std::unique_ptr<Command> &command : m_commands)
        width = std::max(width, command->name().size());
    for (const std::unique_ptr<Command> &command : m_commands)
        m_console.out(QStringLiteral("  ") + command->name().leftJustified(width + 2) +
                      command->summary());
    m_console.out(QString());
    m_console.out(QStringLiteral("Общие параметры:"));
    const CommandOption version{QStringLiteral("version"), QString(),
                                QStringLiteral("версия программы")};
    for (const QString &line : Options::helpLines({workspaceOption, helpOption, version}))
        m_console.out(line);
    m_console.out(QString());
    m_console.out(QStringLiteral("Коды завершения: 0 - готово, совпадений нет; 1 - в расписании "
                                 "есть совпадения, оно не подобрано или в отчет не вошли "
                                 "непрочитанные дни; 2 - ошибка."));
}

void CommandLine::printHelp(const Command &command) {
    QString usage = QStringLiteral("Использование: %1 [--workspace ПАПКА] ").arg(programName()) +
                    command.name();
    for (const QString &argument : command.arguments())
        usage += QLatin1Char(' ') + argument;
    m_console.out(usage + QStringLiteral(" [ПАРАМЕТРЫ]"));
    m_console.out(command.summary());
    m_console.out(QString());
    m_console.out(QStringLiteral("Параметры:"));
    for (const QString &line :
         Options::helpLines(command.options() << workspaceOption << helpOption))
        m_console.out(line);
    const QStringList notes = command.notes();
    if (notes.isEmpty())
        return;
    m_console.out(QString());
    for (const QString &line : notes)
        m_console.out(line);
}

} // namespace kranvel
