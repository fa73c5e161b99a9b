// The day grid of a large school: building the view, clearing it and reloading a day from
// its file, each measured with the painting of the visible part of the window; and saving
// the weekly template of that school.
#include "AnswerYes.h"
#include "app/grid/GridView.h"
#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "db/TemplateStore.h"
#include "db/Workspace.h"
#include "model/Session.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"
#include "timetable/WeeklyTemplate.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace kranvel;

namespace {

constexpr int Classes = 60;
constexpr int Lessons = 16;

// A workspace with 60 classes and a stored day of 16 full lessons.
struct School {
    // Holds the workspace and its database for the whole run.
    QTemporaryDir dir;
    // Created in the constructor, once Workspace::prepare has given the database path.
    std::unique_ptr<Database> db;
    bench::AnswerYes prompts;
    QString file = timetableFile(QDate(2025, 3, 12));

    School() {
        QString path;
        QString error;
        Workspace::prepare(dir.path(), &path, &error);
        db = std::make_unique<Database>(path);
        // Adds 60 classes with their columns in the class tables, then extends the template tables
        // to 16 rows.
        db->transaction([this] {
            for (int k = 1; k <= Classes; ++k) {
                db->Dob_v_Tabl_Stroku(QStringLiteral("Klass"), QStringLiteral("%1к").arg(k),
                                      QStringLiteral("klass"));
                const QString column = Database::classColumn(QString::number(k));
                for (const QString &table : TemplateSchema::classTables())
                    db->Dob_v_Tabl_Stolbec(table, column);
            }
            for (const QString &table : TemplateSchema::templateTables()) {
                for (int row = TemplateSchema::DefaultLessonsPerDay; row < Lessons; ++row)
                    db->Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam"));
            }
            return true;
        });
        // Builds the day from the stored classes, fills every cell and saves it to file, so that
        // the load benchmarks have a full day to read.
        Session session = newSession();
        KlassCreate(session);
        for (int i = 1; i <= Lessons; ++i) {
            for (int j = 1; j <= Classes; ++j) {
                session.grid.cell(i, j).lesson = QStringLiteral("Математика");
                session.grid.cell(i, j).room = QString::number(100 + j);
            }
        }
        session.grid.note = QStringLiteral("Сокращенный день");
        RaspSave(session, prompts, file, QString());
    }

    // Returns a fresh session on the workspace with the class list read from the database;
    // KlassCreate then builds its grid.
    Session newSession() const {
        Session session;
        session.adr = dir.path();
        session.max_ur = Lessons;
        session.mas_Klass = db->SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
        return session;
    }
};

School &school() {
    static School instance;
    return instance;
}

// refresh brings the view up to date and grab renders it into a pixmap, so painting is timed along
// with the update.
void showAndPaint(GridView &view) {
    view.refresh();
    benchmark::DoNotOptimize(view.grab());
}

void BM_BuildView(benchmark::State &state) {
    for (auto _ : state) {
        Session session = school().newSession();
        KlassCreate(session);
        GridView view(session, nullptr);
        // A fixed size keeps the painted part the same from one iteration to the next.
        view.resize(1300, 800);
        showAndPaint(view);
    }
}

void BM_ClearView(benchmark::State &state) {
    Session session = school().newSession();
    KlassCreate(session);
    GridView view(session, nullptr);
    view.resize(1300, 800);
    // Loads the day before timing, so the first timed clear works on a full grid; later reloads
    // run with timing paused.
    RaspLoad(session, *school().db, school().prompts, school().file, 1);
    showAndPaint(view);
    for (auto _ : state) {
        RaspClear(session);
        showAndPaint(view);
        state.PauseTiming();
        RaspLoad(session, *school().db, school().prompts, school().file, 1);
        state.ResumeTiming();
    }
}

void BM_ReloadFromFile(benchmark::State &state) {
    Session session = school().newSession();
    KlassCreate(session);
    GridView view(session, nullptr);
    view.resize(1300, 800);
    showAndPaint(view);
    for (auto _ : state) {
        // Each iteration reloads the day from file into a view that already shows it.
        RaspLoad(session, *school().db, school().prompts, school().file, 1);
        showAndPaint(view);
    }
}

void BM_SaveTemplate(benchmark::State &state) {
    Session session = school().newSession();
    KlassCreate(session);
    // The template and the day are both loaded before timing, so only SetkaSave is measured.
    LoadSetkaDB(session, *school().db);
    RaspLoad(session, *school().db, school().prompts, school().file, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SetkaSave(session, *school().db, school().prompts));
}

} // namespace

BENCHMARK(BM_BuildView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTemplate)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Set before QApplication is created, so the widgets render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Requests for Calibri are served by Carlito.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
