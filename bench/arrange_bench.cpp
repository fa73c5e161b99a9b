// Runs the automatic arrangement on a day instance and reports every pass.
//
// arrange_bench INSTANCE.json --passes N --seed S --max-steps K [--out FILE]
//
// The instance is placed into a day grid (first shift only: lessonsPerDay rows,
// firstEmptyAllowed and maxLesson as the first-shift choosers). A pass that reaches K
// repair steps ends there, as if the user had stopped it, and is scored as it stands; the
// run then goes on with the next pass. K = 0 means no cap.

#include "AnswerYes.h"
#include "arrange/ArrangeLimits.h"
#include "arrange/AutoArrange.h"
#include "arrange/DayOptimiser.h"
#include "model/Session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kranvel;

namespace {

// Holds the parsed command line. maxSteps starts at -1 so that passes mode fails unless
// --max-steps is given, while 0 stays a valid cap meaning none; timeLimitMs is read only by the
// optimise mode.
struct Options {
    QString instance;
    QString out;
    int passes = 0;
    quint32 seed = 0;
    int maxSteps = -1;
    bool optimise = false;
    int timeLimitMs = 1000;
};

// Prints both accepted forms and returns 2, the same exit code main uses when the instance cannot
// be read or the output cannot be written.
int usage() {
    std::fprintf(stderr, "usage: arrange_bench INSTANCE.json --passes N --seed S --max-steps K "
                         "[--out FILE]\n"
                         "       arrange_bench INSTANCE.json --method optimise --seed S "
                         "[--time-limit-ms T] [--out FILE]\n");
    return 2;
}

// Walks the arguments from index 1, past the program name. A flag takes the next argument only
// when one exists, so a trailing "--passes" matches no branch and fails, and so does any second
// bare argument. For example "day.json --passes 3 --seed 7 --max-steps 0" gives instance day.json,
// 3 passes, seed 7 and no step cap.
bool parseOptions(const QStringList &args, Options *options) {
    bool seedGiven = false;
    for (qsizetype k = 1; k < args.size(); ++k) {
        const QString &a = args.at(k);
        const bool hasValue = k + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--passes") && hasValue) {
            options->passes = args.at(++k).toInt(&ok);
        } else if (a == QLatin1String("--seed") && hasValue) {
            options->seed = args.at(++k).toUInt(&ok);
            // Seed 0 is a usable seed, so its presence is tracked apart from its value.
            seedGiven = ok;
        } else if (a == QLatin1String("--max-steps") && hasValue) {
            options->maxSteps = args.at(++k).toInt(&ok);
        } else if (a == QLatin1String("--method") && hasValue) {
            const QString method = args.at(++k);
            // Only "passes" and "optimise" are accepted, and a later --method overrides an earlier
            // one.
            ok = method == QLatin1String("passes") || method == QLatin1String("optimise");
            options->optimise = method == QLatin1String("optimise");
        } else if (a == QLatin1String("--time-limit-ms") && hasValue) {
            options->timeLimitMs = args.at(++k).toInt(&ok);
            // A zero or negative limit is rejected as well as non-numeric text.
            ok = ok && options->timeLimitMs > 0;
        } else if (a == QLatin1String("--out") && hasValue) {
            options->out = args.at(++k);
        } else if (!a.startsWith(QLatin1String("--")) && options->instance.isEmpty()) {
            options->instance = a;
        } else {
            return false;
        }
        if (!ok)
            return false;
    }
    // Optimise mode needs only the instance and the seed; --passes and --max-steps are parsed but
    // not checked.
    if (options->optimise)
        return !options->instance.isEmpty() && seedGiven;
    // Passes mode needs at least one pass and an explicit non-negative step cap.
    return !options->instance.isEmpty() && options->passes >= 1 && seedGiven &&
           options->maxSteps >= 0;
}

// Fails on an unreadable file, on invalid JSON and also on valid JSON whose top level is not an
// object.
bool readInstance(const QString &path, QJsonObject *instance, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        *error = parseError.errorString();
        return false;
    }
    *instance = doc.object();
    return true;
}

// The class column of a class name, 0 when it is not in the list.
int columnOf(const QJsonArray &classes, const QString &name) {
    // Returns a 1-based column: in ["A", "B"] the name "B" gives 2.
    for (qsizetype k = 0; k < classes.size(); ++k) {
        if (classes.at(k).toString() == name)
            return int(k) + 1;
    }
    return 0;
}

// Fills the session's grid and choosers from the instance.
bool loadInstance(const QJsonObject &instance, Session *session, QString *error) {
    const int rows = instance.value(QLatin1String("lessonsPerDay")).toInt();
    const QJsonArray classes = instance.value(QLatin1String("classes")).toArray();
    const QJsonArray days = instance.value(QLatin1String("days")).toArray();
    // Only the first entry of "days" is used; any further days are ignored.
    if (rows < 1 || rows > DayGrid::MaxLessonRows || days.isEmpty()) {
        *error = QStringLiteral("lessonsPerDay must be 1..16 and one day must be given");
        return false;
    }
    const QJsonArray day = days.at(0).toArray();
    // The day must hold one array of cells per class, in the order of "classes".
    if (day.size() != classes.size()) {
        *error = QStringLiteral("the day has %1 classes, the instance %2")
                     .arg(day.size())
                     .arg(classes.size());
        return false;
    }

    DayGrid &grid = session->grid;
    grid.resize(rows, int(classes.size()));
    // Grid rows and columns count from 1, the JSON arrays from 0, hence the j - 1 and i - 1.
    for (int j = 1; j <= grid.klassvis(); ++j) {
        grid.setHeader(j, classes.at(j - 1).toString());
        const QJsonArray cells = day.at(j - 1).toArray();
        // Every class must give exactly lessonsPerDay cells.
        if (cells.size() != rows) {
            *error = QStringLiteral("class %1 has %2 cells").arg(j).arg(cells.size());
            return false;
        }
        for (int i = 1; i <= rows; ++i) {
            const QJsonObject lesson = cells.at(i - 1).toObject();
            // A null cell or an empty object both read as an empty object, and the grid cell is
            // left untouched.
            if (lesson.isEmpty())
                continue;
            QStringList teachers;
            for (const QJsonValue &t : lesson.value(QLatin1String("teachers")).toArray())
                teachers << t.toString();
            // Teachers are joined with ", ", the separator writeDay splits on when it writes the
            // day back.
            grid.cell(i, j).lesson = lesson.value(QLatin1String("subject")).toString();
            grid.cell(i, j).teacher = teachers.join(QLatin1String(", "));
        }
    }
    for (const QJsonValue &value : instance.value(QLatin1String("locked")).toArray()) {
        const QJsonObject lock = value.toObject();
        const QJsonValue klass = lock.value(QLatin1String("class"));
        // A lock names its class either by name or by 0-based index; {"class": 2, "row": 3} locks
        // column 3, row 3, and an unknown name gives column 0, which the bounds check rejects.
        const int column =
            klass.isString() ? columnOf(classes, klass.toString()) : klass.toInt() + 1;
        const int row = lock.value(QLatin1String("row")).toInt();
        if (column < 1 || column > grid.klassvis() || row < 1 || row > rows) {
            *error = QStringLiteral("a locked cell lies outside the day");
            return false;
        }
        grid.lock(row, column);
    }

    // The first shift takes every row and the second is switched off; firstEmptyAllowed and
    // maxLesson fill the first-shift choosers, defaulting to 0 and to the row count when absent.
    session->max_ur = rows;
    session->settings.secondShift = false;
    session->vt_sm_x = 0;
    session->vt_sm_y = 0;
    session->cbox11 = instance.value(QLatin1String("firstEmptyAllowed")).toInt(0);
    session->cbox12 = instance.value(QLatin1String("maxLesson")).toInt(rows);
    session->cbox21 = 0;
    session->cbox22 = rows;
    return true;
}

// Writes the instance back with "days" replaced by a single day built from the grid; an empty
// lesson becomes null, which loadInstance reads back as an empty cell.
bool writeDay(const QJsonObject &instance, const DayGrid &grid, const QString &path,
              QString *error) {
    QJsonArray day;
    for (int j = 1; j <= grid.klassvis(); ++j) {
        QJsonArray cells;
        for (int i = 1; i <= grid.rowCount(); ++i) {
            const GridCell &c = grid.cell(i, j);
            if (c.lesson.isEmpty()) {
                cells.append(QJsonValue::Null);
                continue;
            }
            QJsonArray teachers;
            // SkipEmptyParts turns an empty teacher text into an empty array rather than [""].
            for (const QString &t : c.teacher.split(QLatin1String(", "), Qt::SkipEmptyParts))
                teachers.append(t);
            cells.append(QJsonObject{{QStringLiteral("subject"), c.lesson},
                                     {QStringLiteral("teachers"), teachers}});
        }
        day.append(cells);
    }
    QJsonObject solution = instance;
    solution.insert(QStringLiteral("days"), QJsonArray{day});

    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file in
    // place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(solution).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The optimising arrangement: every better day found, then the best day into the grid.
void runOptimise(const Options &options, Session *session) {
    // Captures the grid as the start day, prints whether it is acceptable, then runs for the time
    // limit while the callback prints each progress report with the best idle count so far.
    const DaySnapshot start = DaySnapshot::capture(session->grid);
    DayOptimiser optimiser(start, ArrangeLimits::fromSession(*session), options.seed);
    std::printf("start: idle %d, %s\n", optimiser.startIdle(),
                optimiser.startAcceptable() ? "acceptable" : "not acceptable");
    OptimiseLimits limits;
    limits.time = std::chrono::milliseconds(options.timeLimitMs);
    optimiser.run(limits, nullptr, [](const OptimiseProgress &p) {
        std::printf("%8lld ms %12lld steps: idle %d\n", qint64(p.elapsed.count()), p.steps,
                    p.bestIdle);
    });
    if (optimiser.found()) {
        std::printf("best idle %d after %lld steps\n", optimiser.bestIdle(), optimiser.steps());
    } else {
        std::printf("no acceptable day after %lld steps; clashes remain for %s\n",
                    optimiser.steps(), qPrintable(optimiser.clashingTeachers().join(", ")));
    }
    // The best day is put back into the grid so that main can write it with writeDay.
    optimiser.bestDay().show(session->grid);
}

} // namespace

// Takes the first element of "days" from the instance file, places it in the grid and runs either
// the optimiser or the pass-based arrangement on it, then prints the results and optionally writes
// the day out.
int main(int argc, char **argv) {
    QStringList args;
    for (int k = 0; k < argc; ++k)
        args << QString::fromLocal8Bit(argv[k]);
    Options options;
    if (!parseOptions(args, &options))
        return usage();

    QJsonObject instance;
    Session session;
    QString error;
    // Loading runs only when reading succeeded, and both report into the same error string.
    if (!readInstance(options.instance, &instance, &error) ||
        !loadInstance(instance, &session, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(options.instance), qPrintable(error));
        return 2;
    }
    if (options.optimise) {
        runOptimise(options, &session);
        if (!options.out.isEmpty() && !writeDay(instance, session.grid, options.out, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(options.out), qPrintable(error));
            return 2;
        }
        return 0;
    }
    // The pass count is set on the session before AutoArrange is built from it.
    session.max_prohod = options.passes;

    AutoArrange arrange(session);
    // Zero lifts the cap; any other value ends a pass after that many repair steps.
    arrange.setStepCap(options.maxSteps);
    const auto runStart = std::chrono::steady_clock::now();
    // runStart is taken before begin, so the total and the first pass time both include begin's
    // own work.
    arrange.begin(options.seed);
    auto passStart = runStart;
    std::vector<double> passTimes;
    // Each PassEnded closes one pass time, measured from the previous pass end, and the loop stops
    // at Finished.
    for (;;) {
        const AutoArrange::Event event = arrange.advance();
        if (event == AutoArrange::Event::Finished)
            break;
        if (event == AutoArrange::Event::PassEnded) {
            const auto now = std::chrono::steady_clock::now();
            passTimes.push_back(milliseconds(now - passStart));
            passStart = now;
        }
    }
    // finish gets prompts that answer every question yes, so it runs to the end without a user;
    // its time counts in the total.
    bench::AnswerYes prompts;
    arrange.finish(prompts);
    const double total = milliseconds(std::chrono::steady_clock::now() - runStart);

    std::vector<int> steps;
    long long allSteps = 0;
    int acceptable = 0;
    // Pass outcomes and passTimes are both in pass order, so index p - 1 pairs a pass with its
    // time.
    for (int p = 1; p <= arrange.passCount(); ++p) {
        const PassOutcome &o = arrange.passes().at(p - 1);
        std::printf("pass %d: steps %d, %s, idle %d, %.3f ms\n", p, o.steps,
                    o.acceptable ? "acceptable" : "not acceptable", o.sum, passTimes.at(p - 1));
        steps.push_back(o.steps);
        allSteps += o.steps;
        acceptable += o.acceptable ? 1 : 0;
    }
    // chosenPass is 1-based, like the pass numbers printed above.
    const int chosen = arrange.chosenPass();
    const PassOutcome &c = arrange.passes().at(chosen - 1);
    std::sort(steps.begin(), steps.end());
    // The median over sorted step counts: {3, 5, 8} gives 5 and {3, 5, 8, 10} gives (5 + 8) / 2 =
    // 6.5.
    const double median = steps.size() % 2
                              ? steps[steps.size() / 2]
                              : (steps[steps.size() / 2 - 1] + steps[steps.size() / 2]) / 2.0;
    std::printf("chosen pass %d: idle %d, %s\n", chosen, c.sum,
                c.acceptable ? "acceptable" : "not acceptable");
    // Passes per second is passCount * 1000 / total ms, and microseconds per step is total * 1000
    // / allSteps, printed as 0 when no step was taken.
    std::printf("total %.3f ms, %.1f passes/s, median steps %.1f, %.3f us per step, "
                "%d of %d passes acceptable\n",
                total, arrange.passCount() * 1000.0 / total, median,
                allSteps > 0 ? total * 1000.0 / double(allSteps) : 0.0, acceptable,
                arrange.passCount());

    // Writes the grid as finish left it.
    if (!options.out.isEmpty() && !writeDay(instance, session.grid, options.out, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(options.out), qPrintable(error));
        return 2;
    }
    return 0;
}
