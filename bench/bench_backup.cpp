// The daily backup copy of a large school's database (60 classes, 90 teachers with their
// load, a weekly template of 16 full lessons on seven days), as the first start of a day
// makes it; and the check of the database that every start runs before it.
#include "LargeSchool.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseCheck.h"
#include "db/TemplateSchema.h"
#include "db/Workspace.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace kranvel;

namespace {

// The temporary directory holds the workspace for the whole run; the constructor writes the
// generated school into its database in one transaction.
struct School {
    QTemporaryDir dir;
    QString path;

    School() {
        QString error;
        // The database path comes back through path; a preparation error is not checked.
        Workspace::prepare(dir.path(), &path, &error);
        const Session large = bench::buildSchool();
        Database db(path);
        db.transaction([&] {
            for (const QStringList &klass : large.mas_Klass) {
                // Each class gets a row in Klass and its own column in each class table.
                db.Dob_v_Tabl_Stroku(QStringLiteral("Klass"), klass.at(1), QStringLiteral("klass"));
                for (const QString &table : TemplateSchema::classTables())
                    db.Dob_v_Tabl_Stolbec(table, Database::classColumn(klass.at(0)));
            }
            QStringList columns{QStringLiteral("fio"), QStringLiteral("color")};
            columns << Database::classColumns(large.mas_Klass);
            for (const QStringList &teacher : large.mas_Nagruzka)
                db.Dob_v_Tabl_Stroku(QStringLiteral("Nagruzka"), teacher.at(1),
                                     QStringLiteral("fio"));
            db.writeRows(QStringLiteral("Nagruzka"), columns, large.mas_Nagruzka);
            TMasRecord2 lessons;
            // Each row of lessons starts with its lesson number, followed by one lesson per class
            // taken from the generated grid.
            for (int row = 1; row <= bench::Lessons; ++row) {
                QStringList cells{QString::number(row)};
                for (int c = 1; c <= bench::Classes; ++c)
                    cells << large.grid.cell(row, c).lesson;
                lessons << cells;
            }
            for (const QString &table : TemplateSchema::templateTables()) {
                // Rows are added from DefaultLessonsPerDay up to 16, so each template table can
                // hold all 16 lessons.
                for (int row = TemplateSchema::DefaultLessonsPerDay; row < bench::Lessons; ++row)
                    db.Dob_v_Tabl_Stroku(table, QStringLiteral("."), QStringLiteral("nam"));
                db.writeRows(table, Database::classColumns(large.mas_Klass), lessons);
            }
            return true;
        });
    }
};

// A function-local static, built on the first call and shared by both benchmarks; that first call
// comes before the timed loop.
School &school() {
    static School instance;
    return instance;
}

void BM_DailyBackup(benchmark::State &state) {
    School &s = school();
    const QDate day(2026, 12, 13);
    for (auto _ : state) {
        QString error;
        if (!DatabaseBackup::makeDaily(s.dir.path(), s.path, day, &error))
            state.SkipWithError(qPrintable(error));
        // The copy is removed with timing paused, so every iteration makes a fresh copy and only
        // the copy itself is measured.
        state.PauseTiming();
        QFile::remove(DatabaseBackup::copyPath(s.dir.path(), day));
        state.ResumeTiming();
    }
    // Reports the size of the copied database in KiB beside the time.
    state.counters["database_KiB"] = double(QFileInfo(s.path).size()) / 1024.0;
}
BENCHMARK(BM_DailyBackup)->Unit(benchmark::kMillisecond);

void BM_StartupCheck(benchmark::State &state) {
    School &s = school();
    for (auto _ : state) {
        QString reason;
        if (!DatabaseCheck::verify(s.path, &reason))
            state.SkipWithError(qPrintable(reason));
    }
}
BENCHMARK(BM_StartupCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
