// The hours report over a school year of stored days: 200 timetable files of a school of 40
// classes, counted by the core alone and by the report window with its progress shown.
#include "AnswerYes.h"
#include "app/ReportWindow.h"
#include "app/widgets/DatePicker.h"
#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "db/Workspace.h"
#include "model/Session.h"
#include "reports/HoursReport.h"
#include "timetable/GridShape.h"
#include "timetable/TimetableFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace kranvel;

namespace {

constexpr int Classes = 40;
constexpr int Lessons = 8;
// Only weekdays are counted, so the 200 saved files span 40 calendar weeks.
constexpr int Days = 200;

const QStringList Subjects{
    "Математика",  "Алгебра",        "Геометрия", "Русский язык", "Литература", "Английский",
    "История",     "Обществознание", "География", "Биология",     "Физика",     "Химия",
    "Информатика", "Музыка",         "ИЗО",       "Физ-ра",       "Технология", "ОБЖ",
    "Астрономия",  "Немецкий",       "Право",     "Экономика",    "Черчение",   "МХК"};

// A workspace of 40 classes and 200 stored school days (Monday to Friday from 1 September),
// seven lessons a day with rooms.
struct School {
    // The workspace lives in this temporary directory for as long as the School exists.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Session session;
    bench::AnswerYes prompts;
    QDate first{2025, 9, 1};
    // last is set inside the loop to the date of the last file saved, so first..last covers
    // exactly the saved days.
    QDate last;

    School() {
        QString path;
        QString error;
        Workspace::prepare(dir.path(), &path, &error);
        db = std::make_unique<Database>(path);
        db->transaction([this] {
            for (int k = 1; k <= Classes; ++k) {
                db->Dob_v_Tabl_Stroku(
                    QStringLiteral("Klass"),
                    QStringLiteral("%1%2").arg(5 + k / 6).arg(QChar(char16_t(0x430 + k % 6))),
                    QStringLiteral("klass"));
                const QString column = Database::classColumn(QString::number(k));
                // Each class gets a column, keyed by its number k, in every class table.
                for (const QString &table : TemplateSchema::classTables())
                    db->Dob_v_Tabl_Stolbec(table, column);
            }
            return true;
        });
        session.adr = dir.path();
        session.max_ur = Lessons;
        session.mas_Klass = db->SpisZapis(QStringLiteral("klass"), QStringLiteral("Klass"));
        KlassCreate(session);

        QDate date = first;
        // date moves on every pass, but day moves only after a save; Saturdays and Sundays
        // continue without counting.
        for (int day = 0; day < Days; date = date.addDays(1)) {
            if (date.dayOfWeek() > 5)
                continue;
            for (int i = 1; i <= Lessons; ++i) {
                for (int j = 1; j <= Classes; ++j) {
                    GridCell &cell = session.grid.cell(i, j);
                    // Row 8 stays empty, so each class has seven lessons. For row 1, class 1, day
                    // 0: (7 + 3 + 0) % 24 = 10, which is "Физика".
                    cell.lesson = i < Lessons ? Subjects.at((i * 7 + j * 3 + day) % Subjects.size())
                                              : QString();
                    // Only a filled cell gets a room: class 3 gets "103".
                    cell.room = cell.lesson.isEmpty() ? QString() : QString::number(100 + j);
                }
            }
            // The same grid is refilled and saved for each day, so every file holds that day's
            // pattern.
            RaspSave(session, prompts, timetableFile(date), QString());
            last = date;
            ++day;
        }
    }
};

School &school() {
    // The function-local static builds the school once, on the first call, outside any timed loop.
    // Both benchmarks share it.
    static School instance;
    return instance;
}

void BM_DatedReportCore(benchmark::State &state) {
    School &s = school();
    for (auto _ : state) {
        // Each iteration reads all 200 saved files for the range first..last.
        const HoursTable table = datedHours(s.session, *s.db, s.first, s.last);
        benchmark::DoNotOptimize(table.rows().size());
    }
    state.counters["files"] = Days;
}
BENCHMARK(BM_DatedReportCore)->Unit(benchmark::kMillisecond);

// Pressing "Выполнить" in the shown report window until its table is filled, the progress bar
// and the date being read repainted between the slices.
void BM_DatedReportWindow(benchmark::State &state) {
    School &s = school();
    ReportWindow window(
        s.session, [](bool) {}, nullptr);
    window.setDatabase(s.db.get());
    window.open();
    // Pending events are handled so that the window is shown and laid out before timing starts.
    QApplication::processEvents();
    for (auto _ : state) {
        // Choosing a date empties the table and enables "Выполнить" again.
        window.startPicker()->setDate(s.first);
        window.endPicker()->setDate(s.last);
        // The signal is emitted the way the picker emits it on closing, so the window takes up the
        // new range.
        Q_EMIT window.endPicker()->pickerClosed(s.last);
        // A fresh loop for each iteration: it quits on filled, so the timed part covers every
        // slice and repaint until the table is complete.
        QEventLoop loop;
        QObject::connect(&window, &ReportWindow::filled, &loop, &QEventLoop::quit);
        // The button is found by its object name. findChild returns null when no such child
        // exists.
        window.findChild<QPushButton *>(QStringLiteral("Rectangle45"))->click();
        loop.exec();
    }
    window.close();
}
BENCHMARK(BM_DatedReportWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // offscreen is set only when no platform was chosen, so a run can still name its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Calibri requests fall back to Carlito where Calibri is not installed.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    // The QApplication exists before any benchmark, since the report window needs it.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
