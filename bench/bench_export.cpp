// The documents of a large school: the .xlsx and the .docx of a day of 60 classes with 16
// full lessons, and of a weekly template of those classes with six full days, each in the row
// and in the column layout (argument 1 and 0).
#include "export/DocumentExport.h"
#include "model/Session.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace kranvel;

namespace {

// Sized the same as the shared large school, but built here with a single subject in every cell.
constexpr int Classes = 60;
constexpr int Lessons = 16;
constexpr int SchoolDays = 6;

// The session writes its documents into the temporary directory. It holds a full day grid and
// seven template days, with day arrays sized one larger in both directions for 1-based indexing.
struct School {
    QTemporaryDir dir;
    Session session;

    School() {
        session.adr = dir.path();
        session.max_ur = Lessons;
        session.grid.resize(Lessons, Classes);
        session.targetDate = QDate(2025, 9, 3);
        session.cbox12 = Lessons;
        session.settings.roomsToTemplateExport = true;
        session.grid.note = QStringLiteral("Сокращенный день");
        for (int j = 1; j <= Classes; ++j) {
            session.grid.setHeader(j, QStringLiteral("%1к").arg(j));
            for (int i = 1; i <= Lessons; ++i) {
                session.grid.cell(i, j).lesson = QStringLiteral("Математика");
                session.grid.cell(i, j).room = QString::number(100 + j);
            }
        }
        for (int k = 1; k <= 7; ++k) {
            TSetkaMas &day = session.Setka[k];
            day.SetkaMasUr = TMasRecord2(Lessons + 1, QStringList(Classes + 1));
            day.SetkaMasKab = TMasRecord2(Lessons + 1, QStringList(Classes + 1));
            // The condition on k stops the inner loop for day 7, which keeps only empty strings.
            for (int i = 1; k <= SchoolDays && i <= Lessons; ++i) {
                for (int j = 1; j <= Classes; ++j) {
                    day.SetkaMasUr[i][j] = QStringLiteral("Русский язык");
                    day.SetkaMasKab[i][j] = QString::number(200 + j);
                }
            }
        }
    }
};

// Shared by all four benchmarks and built on the first call, before any timed loop.
School &school() {
    static School instance;
    return instance;
}

// Argument 1 selects class names in a row and 0 selects the column layout; each iteration
// overwrites the same file for its day or week.
void run(benchmark::State &state, DocumentKind kind, bool week) {
    Session &session = school().session;
    // The setting stays in the shared session, so every run sets it before writing.
    session.settings.classNamesInRow = state.range(0) != 0;
    const QString path =
        school().dir.filePath(week ? QStringLiteral("week") : QStringLiteral("day"));
    QString error;
    for (auto _ : state) {
        const bool written =
            week ? writeTemplateDocument(session, kind, path, &error)
                 : writeDayDocument(session, session.targetDate, kind, path, &error);
        if (!written)
            state.SkipWithError(qPrintable(error));
    }
}

// Day spreadsheet.
void BM_DayXlsx(benchmark::State &state) {
    run(state, DocumentKind::Spreadsheet, false);
}

// Day text document.
void BM_DayDocx(benchmark::State &state) {
    run(state, DocumentKind::Text, false);
}

// Template spreadsheet.
void BM_WeekXlsx(benchmark::State &state) {
    run(state, DocumentKind::Spreadsheet, true);
}

// Template text document.
void BM_WeekDocx(benchmark::State &state) {
    run(state, DocumentKind::Text, true);
}

} // namespace

BENCHMARK(BM_DayXlsx)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayDocx)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekXlsx)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekDocx)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
