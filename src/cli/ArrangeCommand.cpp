#include "cli/ArrangeCommand.h"

#include "arrange/AutoArrange.h"
#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/InterruptWatch.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "db/SettingsStore.h"
#include "editing/IdlePeriods.h"
#include "timetable/DatedTimetables.h"
#include "timetable/Weekdays.h"

#include <limits>

namespace kranvel {

namespace {

const QString PassesOption = QStringLiteral("passes");
const QString SeedOption = QStringLiteral("seed");
const QString MaxStepsOption = QStringLiteral("max-steps");
const QString SaveOption = QStringLiteral("save");
const QString JsonOption = QStringLiteral("json");

struct RunChoices {
    qint64 passes = 0; // 0: the stored number of passes
    qint64 seed = 0;
    qint64 maxSteps = ArrangeCommand::DefaultMaxSteps;
};

bool readChoices(const Options &options, RunChoices *choices, QString *error) {
    choices->seed = ArrangeRandom::clockSeed();
    return options.number(PassesOption, SettingsStore::MinPasses, SettingsStore::MaxPasses,
                          &choices->passes, error) &&
           options.number(SeedOption, 0, std::numeric_limits<quint32>::max(), &choices->seed,
                          error) &&
           options.number(MaxStepsOption, 1, std::numeric_limits<int>::max(), &choices->maxSteps,
                          error);
}

// Runs the passes; a pass that reaches maxSteps repair steps, and Ctrl+C, request the stop.
void runPasses(AutoArrange &arrange, qint64 maxSteps, Console &console) {
    const InterruptWatch interrupt;
    console.beginProgress();
    qint64 steps = 0;
    for (;;) {
        const AutoArrange::Event event = arrange.advance();
        if (event == AutoArrange::Event::Finished)
            break;
        steps = event == AutoArrange::Event::PassEnded ? 0 : steps + 1;
        if (steps >= maxSteps || interrupt.requested())
            arrange.stop();
        console.progress(arrange.progressText());
    }
    console.endProgress();
}

QString jsonReport(const QDate &date, int before, int after, const AutoArrange &arrange,
                   bool acceptable, bool saved, const QString &message) {
    using namespace json;
    QStringList passes;
    for (const PassOutcome &pass : arrange.passes()) {
        if (pass.sum == -1)
            continue;
        passes << object({{QStringLiteral("idle"), number(pass.sum)},
                          {QStringLiteral("steps"), number(pass.steps)},
                          {QStringLiteral("acceptable"), boolean(pass.acceptable)}});
    }
    return object({{QStringLiteral("date"), string(DateShort(date))},
                   {QStringLiteral("idleBefore"), number(before)},
                   {QStringLiteral("idleAfter"), number(after)},
                   {QStringLiteral("passes"), array(passes)},
                   {QStringLiteral("chosenPass"), number(arrange.chosenPass())},
                   {QStringLiteral("acceptable"), boolean(acceptable)},
                   {QStringLiteral("saved"), boolean(saved)},
                   {QStringLiteral("message"), string(message)}});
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
            {SaveOption, QString(), QStringLiteral("сохранить подобранное расписание")},
            {JsonOption, QString(), QStringLiteral("вывод одним объектом JSON")}};
}

int ArrangeCommand::run(const CommandContext &context, const Options &options) {
    Console &console = context.console;
    QDate date;
    RunChoices choices;
    QString error;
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
    if (choices.passes > 0)
        session.max_prohod = int(choices.passes);

    // The run starts without the editor's question: nobody is there to answer it, and the
    // file of the day changes only when the result is saved.
    AutoArrange arrange(session);
    if (arrange.refusesEmptyDay(prompts)) {
        console.error(prompts.notices().value(0));
        return exitStatus::Error;
    }
    const int before = Okna(session, 2);
    arrange.begin(quint32(choices.seed));
    runPasses(arrange, choices.maxSteps, console);
    prompts.clearNotices();
    arrange.finish(prompts);
    const QString message = prompts.notices().value(0);
    const int after = Okna(session, 2);
    const int chosen = arrange.chosenPass();
    const bool acceptable = chosen > 0 && arrange.passes().at(chosen - 1).acceptable;

    bool saved = false;
    if (options.isSet(SaveOption) && acceptable) {
        prompts.clearNotices();
        if (refuseForbiddenCharacters(session, prompts) ||
            !saveDatedTimetable(session, prompts, date)) {
            console.error(workspace.failure(QStringLiteral("Расписание не сохранено")));
            return exitStatus::Error;
        }
        saved = true;
    }

    if (options.isSet(JsonOption)) {
        console.out(jsonReport(date, before, after, arrange, acceptable, saved, message));
    } else {
        console.out(QStringLiteral("Окон до автоподбора: %1").arg(before));
        console.out(QStringLiteral("Окон после автоподбора: %1").arg(after));
        console.out(message);
        if (saved)
            console.out(prompts.notices().value(0));
        else if (options.isSet(SaveOption))
            console.out(QStringLiteral("Расписание не сохранено"));
    }
    return acceptable ? exitStatus::Ok : exitStatus::Findings;
}

} // namespace kranvel
