/*
 * Implements notes. It opens the workspace for the server, which yields the date and the account,
 * then starts a ServerConversation that a NotesList uses. waitUntil keeps the work running until
 * the list reports a finished load or both go idle. After disconnecting, it prints the notes as
 * JSON or as indented text. An error recorded by the prompts wins over the load's own status.
 */
#include "cli/NotesCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "cli/ServerLogin.h"
#include "server/NoteMarkup.h"
#include "server/NotesList.h"
#include "server/ServerAccount.h"
#include "server/ServerConversation.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

// Far beyond the time-outs of the sign-in and the download, which always end first.
constexpr int NotesLimitMs = 60000;

// Both outputs use the note's text as SoobBezTegov returns it from soobsen.
QString plainText(const Zametka &note) {
    return SoobBezTegov(note.soobsen);
}

QString jsonNotes(const QDate &date, const QList<Zametka> &notes) {
    using namespace json;
    QStringList items;
    for (const Zametka &note : notes) {
        items << object({{QStringLiteral("time"), string(note.tim)},
                         {QStringLiteral("author"), string(note.im)},
                         {QStringLiteral("position"), string(note.dolgn)},
                         {QStringLiteral("text"), string(plainText(note))}});
    }
    return object({{QStringLiteral("date"), string(DateShort(date))},
                   {QStringLiteral("notes"), array(items)}});
}

// "08:15 Иванова М.П. (завуч)", then the lines of the text indented.
QStringList humanNotes(const QList<Zametka> &notes) {
    // With no notes the human output is the Empty status text alone, whereas the JSON output gives
    // an empty "notes" array.
    if (notes.isEmpty())
        return {notesStatusText(NotesStatus::Empty)};
    QStringList lines;
    for (const Zametka &note : notes) {
        QString head = note.tim + QLatin1Char(' ') + note.im;
        if (!note.dolgn.isEmpty())
            head += QStringLiteral(" (") + note.dolgn + QLatin1Char(')');
        // Trimming drops the spaces left at the edges when the time or the name is empty.
        lines << head.trimmed();
        for (const QString &line : plainText(note).split(QLatin1Char('\n')))
            lines << QStringLiteral("  ") + line;
    }
    return lines;
}

} // namespace

QString NotesCommand::summary() const {
    return QStringLiteral("заметки сотрудников на дату с сервера школы");
}

QList<CommandOption> NotesCommand::options() const {
    return {dateOptionHelp(),
            passwordStdinOption(),
            {QStringLiteral("json"), QString(), QStringLiteral("вывод одним объектом JSON")}};
}

int NotesCommand::run(const CommandContext &context, const Options &options) {
    QDate date;
    QString error;
    ServerAccount account;
    CliWorkspace workspace(context.workspace);
    if (!openForServer(options, workspace, &date, &account, &error)) {
        context.console.error(error);
        return exitStatus::Error;
    }
    CliPrompts &prompts = workspace.prompts();
    // The lambdas hand the account and the date, captured by value, to the conversation and the
    // list whenever these ask.
    ServerConversation server(prompts, [account] { return account; });
    NotesList notes(server, prompts, [date] { return date; });
    bool loaded = false;
    QObject::connect(&notes, &NotesList::loadFinished, [&loaded] { loaded = true; });
    server.ServerConekt();
    // Waits until the list signals loadFinished, or until neither the server nor the list is busy
    // any more, since a load can then no longer finish. ended is false when NotesLimitMs runs out
    // first.
    const bool ended =
        waitUntil([&] { return loaded || (!server.isBusy() && !notes.isLoading()); }, NotesLimitMs);
    server.TCPDis();

    const QString failure = prompts.firstError();
    if (!failure.isEmpty()) {
        context.console.error(failure);
        return exitStatus::Error;
    }
    // A timeout, an idle stop without a finished load, or an Unreachable status all print the
    // Unreachable text. Its carriage returns become ". " so the message stays on one line.
    if (!ended || !loaded || notes.status() == NotesStatus::Unreachable) {
        context.console.error(notesStatusText(NotesStatus::Unreachable)
                                  .replace(QLatin1Char('\r'), QStringLiteral(". ")));
        return exitStatus::Error;
    }
    if (options.isSet(QStringLiteral("json"))) {
        context.console.out(jsonNotes(date, notes.notes()));
    } else {
        for (const QString &line : humanNotes(notes.notes()))
            context.console.out(line);
    }
    return exitStatus::Ok;
}

} // namespace kranvel
