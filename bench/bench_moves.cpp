// Moving lessons and taking changes back on a large school day: a drag exchange with every
// mark redone and recorded in the history, and the undo and redo of an arrangement run.
#include "AnswerYes.h"
#include "LargeSchool.h"
#include "arrange/AutoArrange.h"
#include "editing/DayChecks.h"
#include "editing/EditHistory.h"
#include "editing/LessonMoves.h"
#include "editing/TeacherMarks.h"

#include <benchmark/benchmark.h>

using namespace kranvel;
using namespace kranvel::bench;

namespace {

// Drags lesson `from` of class column j to row `to` and lets Timer1 make the exchange.
void dragAndExchange(LessonMoves &moves, int j, int from, int to) {
    moves.UrokMouseDown(PressButton::Left, true, from, j, 5);
    moves.UrokMouseMove(LessonMoves::rowTop(to) + 5);
    moves.UrokMouseUp(false);
    moves.Timer1Timer();
}

void BM_DragExchange(benchmark::State &state) {
    Session session = buildSchool();
    PoiskUchit(session, QString(), 1);
    EditHistory history(session);
    LessonMoves moves(session, &history);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int j = step % Classes + 1;
        dragAndExchange(moves, j, 2, Lessons - 1);
        benchmark::DoNotOptimize(session.grid.cell(2, j).lesson);
    }
}
BENCHMARK(BM_DragExchange)->Unit(benchmark::kMillisecond);

// A day arranged once, recorded as one step of the history.
struct ArrangedDay {
    Session session = buildSchool();
    AnswerYes prompts;
    DayChecks checks{session, prompts, {}};
    EditHistory history{session};
    AutoArrange arrange{session};

    ArrangedDay() {
        session.checks = &checks;
        PoiskUchit(session, QString(), 1);
        arrange.setStepCap(300);
        history.begin();
        arrange.begin(11);
        while (arrange.advance() != AutoArrange::Event::Finished) {
        }
        arrange.finish(prompts);
        history.commit();
    }
};

void BM_UndoArrangement(benchmark::State &state) {
    ArrangedDay day;
    for (auto _ : state) {
        day.history.undo();
        state.PauseTiming();
        day.history.redo();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(Classes * Lessons);
}
BENCHMARK(BM_UndoArrangement)->Unit(benchmark::kMillisecond);

void BM_RedoArrangement(benchmark::State &state) {
    ArrangedDay day;
    for (auto _ : state) {
        state.PauseTiming();
        day.history.undo();
        state.ResumeTiming();
        day.history.redo();
    }
}
BENCHMARK(BM_RedoArrangement)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
