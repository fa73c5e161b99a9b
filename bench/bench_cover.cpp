// The cover of an absent teacher on a large school day: 60 classes, 16 lessons, 120 teachers.
#include "AnswerYes.h"
#include "LargeSchool.h"
#include "editing/AbsentLessons.h"
#include "editing/CoverPlan.h"
#include "editing/TeacherDayLoad.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"

#include <benchmark/benchmark.h>

using namespace kranvel;
using namespace kranvel::bench;

namespace {

constexpr int CoverTeachers = 120;

// The school with its teachers resolved and one teacher absent: the first with `lessons`
// lessons that day or, for 0, the one with the most. The day's lessons are drawn at random,
// so the busiest teacher is due in several classes at once.
struct CoverSchool {
    Session session;
    QString absent;
    QList<CellPos> lessons;

    explicit CoverSchool(int wanted = 0)
        : session(buildSchool(CoverTeachers)) {
        PoiskUchit(session, QString(), 1);
        const TeacherDayLoad load(session.grid);
        int most = -1;
        for (const QStringList &teacher : session.mas_Ped) {
            const int lessonsThatDay = load.lessons(teacher.at(1));
            if (wanted > 0 ? lessonsThatDay == wanted && absent.isEmpty() : lessonsThatDay > most) {
                most = lessonsThatDay;
                absent = teacher.at(1);
            }
        }
        session.absentTeachers = {absent};
        lessons = lessonsOfTeachers(session.grid, {absent});
    }
};

// The candidates of one lesson of the busiest teacher, from the day as it stands (the look-ups
// of the day built anew each time).
void BM_CoverCandidatesOfOneLesson(benchmark::State &state) {
    const CoverSchool school;
    qsizetype next = 0;
    qsizetype offered = 0;
    for (auto _ : state) {
        const CellPos &cell = school.lessons.at(next++ % school.lessons.size());
        const LessonCover cover =
            coverOf(school.session, school.session.absentTeachers, cell.row, cell.column);
        offered += cover.candidates.size();
        benchmark::DoNotOptimize(cover.candidates.data());
    }
    state.counters["lessons"] = double(school.lessons.size());
    state.counters["candidates"] =
        benchmark::Counter(double(offered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CoverCandidatesOfOneLesson)->Unit(benchmark::kMicrosecond);

// "Заменить всё" over the absent teacher's whole day, every choice through the lesson entry:
// a teacher with a full day of 8 lessons, and the busiest one (argument 0).
void BM_CoverWholeDay(benchmark::State &state) {
    const CoverSchool school(int(state.range(0)));
    AnswerYes prompts;
    qsizetype covered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session session = school.session;
        state.ResumeTiming();
        const CoverReport report = coverAll(session, prompts, session.absentTeachers);
        covered += report.covered.size();
        benchmark::DoNotOptimize(report.covered.data());
    }
    state.counters["lessons"] = double(school.lessons.size());
    state.counters["covered"] =
        benchmark::Counter(double(covered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CoverWholeDay)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
