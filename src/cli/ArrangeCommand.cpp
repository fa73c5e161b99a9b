/*
 * Runs the arrange command from the command line. It reads the date and run options, loads that
 * day, and refuses an empty day or one with obstacles. It then runs either the passes arrangement
 * or the optimising search and saves the result only when it is acceptable and --save is given.
 * Both methods fill a RunOutcome, which is printed as plain lines or as one JSON object. While a
 * run goes on, the progress line is redrawn and Ctrl+C requests the stop.
 */
#include "cli/ArrangeCommand.h"

#include "arrange/ArrangeObstacles.h"
#include "arrange/AutoArrange.h"
#include "arrange/OptimiseArrange.h"
#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/InterruptWatch.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "db/SettingsStore.h"
#include "editing/IdlePeriods.h"
#include "timetable/Weekdays.h"

#include <QElapsedTimer>

#include <limits>

namespace kranvel {

namespace {

const QString PassesOption = QStringLiteral("passes");
const QString SeedOption = QStringLiteral("seed");
const QString MaxStepsOption = QStringLiteral("max-steps");
const QString OptimiseOption = QStringLiteral("optimise");
const QString TimeLimitOption = QStringLiteral("time-limit-ms");
const QString SaveOption = QStringLiteral("save");
const QString JsonOption = QStringLiteral("json");

struct RunChoices {
    qint64 passes = 0; // 0: the stored number of passes
    qint64 seed = 0;
    qint64 maxSteps = ArrangeCommand::DefaultMaxSteps;
    qint64 timeLimitMs = 0; // 0: the search ends by itself
};

bool readChoices(const Options &options, RunChoices *choices, QString *error) {
    // The clock seed is stored before --seed is read. The options are checked in order, and the
    // first bad one stops the rest and leaves its message in error.
    choices->seed = ArrangeRandom::clockSeed();
    return options.number(PassesOption, SettingsStore::MinPasses, SettingsStore::MaxPasses,
                          &choices->passes, error) &&
           options.number(SeedOption, 0, std::numeric_limits<quint32>::max(), &choices->seed,
                          error) &&
           options.number(MaxStepsOption, 1, std::numeric_limits<int>::max(), &choices->maxSteps,
                          error) &&
           options.number(TimeLimitOption, 1, OptimiseArrange::MaxTime.count(),
                          &choices->timeLimitMs, error);
}

// Runs the passes; a pass that reaches maxSteps repair steps, and Ctrl+C, request the stop.
void runPasses(AutoArrange &arrange, qint64 maxSteps, Console &console) {
    const InterruptWatch interrupt;
    console.beginProgress();
    qint64 steps = 0;
    for (;;) {
        // The loop keeps going after stop() until Finished, so the run can wind down while
        // progress stays current.
        const AutoArrange::Event event = arrange.advance();
        if (event == AutoArrange::Event::Finished)
            break;
        // steps counts the events since the last PassEnded: with maxSteps 3, three events without
        // a pass ending request the stop.
        steps = event == AutoArrange::Event::PassEnded ? 0 : steps + 1;
        if (steps >= maxSteps || interrupt.requested())
            arrange.stop();
        console.progress(arrange.progressText());
    }
    console.endProgress();
}

// The optimising search until it ends by itself, the time limit passes or Ctrl+C.
void runOptimiser(OptimiseArrange &run, qint64 timeLimitMs, Console &console) {
    const InterruptWatch interrupt;
    QElapsedTimer clock;
    clock.start();
    console.beginProgress();
    // Ctrl+C and the time limit are checked only between calls of runFor, so the search stops at
    // the next check, not at the exact millisecond.
    while (run.runFor(std::chrono::milliseconds(50))) {
        // A timeLimitMs of 0 means no limit here.
        if (interrupt.requested() || (timeLimitMs > 0 && clock.elapsed() >= timeLimitMs))
            run.stop();
        console.progress(run.progressText());
    }
    console.endProgress();
}

// What a run leaves for the report.
struct RunOutcome {
    int before = 0;
    int after = 0;
    bool acceptable = false;
    QString message;
    QStringList passes; // the passes method: one JSON object per pass that ran
    // One-based, as passes().at(chosenPass - 1) shows; 0 when no pass was chosen.
    int chosenPass = 0;
};

RunOutcome runPassesMethod(Session &session, CliPrompts &prompts, const RunChoices &choices,
                           Console &console) {
    RunOutcome outcome;
    AutoArrange arrange(session);
    // Measured before begin, so it is the idle count of the day as loaded.
    outcome.before = Okna(session, 2);
    arrange.begin(quint32(choices.seed));
    runPasses(arrange, choices.maxSteps, console);
    // Notices are cleared first, so value(0) is the first notice finish gives, or an empty string
    // when there is none.
    prompts.clearNotices();
    arrange.finish(prompts);
    outcome.message = prompts.notices().value(0);
    outcome.after = Okna(session, 2);
    outcome.chosenPass = arrange.chosenPass();
    // Without a chosen pass the outcome is not acceptable.
    outcome.acceptable =
        outcome.chosenPass > 0 && arrange.passes().at(outcome.chosenPass - 1).acceptable;
    for (const PassOutcome &pass : arrange.passes()) {
        // Passes whose sum is -1 are left out of the list.
        if (pass.sum == -1)
            continue;
        outcome.passes << json::object(
            {{QStringLiteral("idle"), json::number(pass.sum)},
             {QStringLiteral("steps"), json::number(pass.steps)},
             {QStringLiteral("acceptable"), json::boolean(pass.acceptable)}});
    }
    return outcome;
}

RunOutcome runOptimiseMethod(Session &session, CliPrompts &prompts, const RunChoices &choices,
                             Console &console) {
    RunOutcome outcome;
    OptimiseArrange run(session);
    run.begin(quint32(choices.seed));
    // Here before comes from the search itself, while after is taken from the session once finish
    // has run.
    outcome.before = run.startIdle();
    runOptimiser(run, choices.timeLimitMs, console);
    prompts.clearNotices();
    run.finish(prompts);
    outcome.message = prompts.notices().value(0);
    outcome.after = Okna(session, 2);
    // found alone decides acceptability; passes stays empty and chosenPass stays 0 in the report.
    outcome.acceptable = run.found();
    return outcome;
}

QString jsonReport(const QDate &date, const QString &method, const RunOutcome &outcome,
                   bool saved) {
    using namespace json;
    // Every key is written for both methods, so the JSON has the same fields either way.
    return object({{QStringLiteral("date"), string(DateShort(date))},
                   {QStringLiteral("idleBefore"), number(outcome.before)},
                   {QStringLiteral("idleAfter"), number(outcome.after)},
                   {QStringLiteral("passes"), array(outcome.passes)},
                   {QStringLiteral("chosenPass"), number(outcome.chosenPass)},
                   {QStringLiteral("acceptable"), boolean(outcome.acceptable)},
                   {QStringLiteral("saved"), boolean(saved)},
                   {QStringLiteral("message"), string(outcome.message)},
                   {QStringLiteral("method"), string(method)}});
}

} // namespace

QString ArrangeCommand::summary() const {
    return QStringLiteral("автоподбор расписания на дату; с --save результат сохраняется");
}

QList<CommandOption> ArrangeCommand::options() const {
    return {dateOptionHelp(),
            {PassesOption, QStringLiteral("N"),
             QStringLiteral("количество проходов, 1..40 (по умолчанию из настроек)")},
            {SeedOption, QStringLiteral("S"),
             QStringLiteral("начальное число случайного выбора (по умолчанию от часов)")},
            {MaxStepsOption, QStringLiteral("K"),
             QStringLiteral("проход, не закончившийся за K шагов, останавливает автоподбор, как "
                            "«Стоп» (по умолчанию %1)")
                 .arg(DefaultMaxSteps)},
            {OptimiseOption, QString(),
             QStringLiteral("искать расписание с наименьшим числом окон («Минимум окон») "
                            "вместо проходов")},
            {TimeLimitOption, QStringLiteral("T"),
             QStringLiteral("с --optimise: закончить поиск через T миллисекунд (по умолчанию "
                            "поиск заканчивается сам, не позже чем через %1 с)")
                 .arg(OptimiseArrange::MaxTime.count() / 1000)},
            {SaveOption, QString(), QStringLiteral("сохранить подобранное расписание")},
            {JsonOption, QString(), QStringLiteral("вывод одним объектом JSON")}};
}

int ArrangeCommand::run(const CommandContext &context, const Options &options) {
    Console &console = context.console;
    QDate date;
    RunChoices choices;
    QString error;
    // error holds the message of the first failing step.
    if (!dateOption(options, &date, &error) || !readChoices(options, &choices, &error)) {
        console.error(error);
        return exitStatus::Error;
    }
    CliWorkspace workspace(context.workspace);
    if (!workspace.open(&error) || !workspace.loadDate(date, &error)) {
        console.error(error);
        return exitStatus::Error;
    }
    Session &session = workspace.session();
    CliPrompts &prompts = workspace.prompts();
    // A positive --passes replaces max_prohod in the loaded session; 0 keeps the stored count.
    if (choices.passes > 0)
        session.max_prohod = int(choices.passes);

    // The run starts without the editor's question: nobody is there to answer it, and the
    // file of the day changes only when the result is saved.
    if (AutoArrange(session).refusesEmptyDay(prompts)) {
        console.error(prompts.notices().value(0));
        return exitStatus::Error;
    }
    const QString obstacle = ArrangeObstacles::find(session);
    if (!obstacle.isEmpty()) {
        console.error(obstacle);
        // An obstacle gives Findings rather than Error, the same status as an unacceptable result.
        return exitStatus::Findings;
    }
    const bool optimise = options.isSet(OptimiseOption);
    const RunOutcome outcome = optimise ? runOptimiseMethod(session, prompts, choices, console)
                                        : runPassesMethod(session, prompts, choices, console);
    const bool acceptable = outcome.acceptable;

    bool saved = false;
    // An unacceptable result is never saved, even with --save; the plain output then says it was
    // not saved.
    if (options.isSet(SaveOption) && acceptable) {
        if (!workspace.saveDay(date, &error)) {
            console.error(error);
            return exitStatus::Error;
        }
        saved = true;
    }

    if (options.isSet(JsonOption)) {
        console.out(jsonReport(date,
                               optimise ? QStringLiteral("optimise") : QStringLiteral("passes"),
                               outcome, saved));
    } else {
        console.out(QStringLiteral("Окон до автоподбора: %1").arg(outcome.before));
        console.out(QStringLiteral("Окон после автоподбора: %1").arg(outcome.after));
        // CRLF line ends in the message become LF before printing.
        console.out(QString(outcome.message).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        if (saved)
            console.out(prompts.notices().value(0));
        else if (options.isSet(SaveOption))
            console.out(QStringLiteral("Расписание не сохранено"));
    }
    // The status depends on acceptability, not on saving: an acceptable run without --save still
    // returns Ok.
    return acceptable ? exitStatus::Ok : exitStatus::Findings;
}

} // namespace kranvel
