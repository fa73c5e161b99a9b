// The checks that follow every keystroke in a lesson cell, on a large school day.
#include "AnswerYes.h"
#include "LargeSchool.h"
#include "editing/IdlePeriods.h"
#include "editing/LessonEntry.h"
#include "editing/RoomClashes.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"

#include <benchmark/benchmark.h>

using namespace kranvel;
using namespace kranvel::bench;

namespace {

// The refresh after a key released in a lesson cell whose text is longer than one letter.
void BM_RefreshAfterKeystroke(benchmark::State &state) {
    // The first call happens before the loop, so the timed loop does not include it.
    Session session = buildSchool();
    bench::AnswerYes prompts;
    UrokKeyUp(session, prompts, EntryKey::Other, 1, 1);
    int step = 0;
    for (auto _ : state) {
        ++step;
        // The edited cell moves each iteration: step 1 hits row 2, column 2, and step 16 hits row
        // 1, column 17.
        UrokKeyUp(session, prompts, EntryKey::Other, step % Lessons + 1, step % Classes + 1);
        benchmark::DoNotOptimize(session.grid.cell(1, 1).background);
    }
}
BENCHMARK(BM_RefreshAfterKeystroke)->Unit(benchmark::kMillisecond);

void BM_TeacherMarks(benchmark::State &state) {
    Session session = buildSchool();
    // The call with 1 runs once before timing; only the calls with 0 are measured.
    PoiskUchit(session, QString(), 1);
    for (auto _ : state)
        PoiskUchit(session, QString(), 0);
}
BENCHMARK(BM_TeacherMarks)->Unit(benchmark::kMillisecond);

void BM_RoomClashes(benchmark::State &state) {
    Session session = buildSchool();
    for (auto _ : state)
        KabPoisk(session);
}
BENCHMARK(BM_RoomClashes)->Unit(benchmark::kMillisecond);

void BM_SubjectLocks(benchmark::State &state) {
    Session session = buildSchool();
    bench::AnswerYes prompts;
    // Checks rows 1 to 16 on every iteration.
    for (auto _ : state)
        CheckList(session, prompts, 0, 1, Lessons, -1);
}
BENCHMARK(BM_SubjectLocks)->Unit(benchmark::kMillisecond);

void BM_IdleMarkers(benchmark::State &state) {
    Session session = buildSchool();
    // PoiskUchit runs once beforehand, so only Okna is timed.
    PoiskUchit(session, QString(), 1);
    for (auto _ : state)
        Okna(session, 1);
}
BENCHMARK(BM_IdleMarkers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
