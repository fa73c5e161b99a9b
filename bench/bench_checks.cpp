// The checks that follow every keystroke in a lesson cell, on a large school day.
#include "AnswerYes.h"
#include "editing/IdlePeriods.h"
#include "editing/LessonEntry.h"
#include "editing/RoomClashes.h"
#include "editing/SubjectLocks.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"
#include "model/SubjectIndex.h"

#include <benchmark/benchmark.h>

#include <QMap>

#include <random>

using namespace kranvel;

namespace {

constexpr int Classes = 60;
constexpr int Lessons = 16;
constexpr int Teachers = 90;

const QStringList subjects{
    "Русский язык", "Литература",    "Математика", "Алгебра", "Геометрия",      "Физика",
    "Химия",        "Биология",      "География",  "История", "Обществознание", "Английский",
    "Информатика",  "Физкультура",   "Музыка",     "ИЗО",     "Технология",     "ОБЖ",
    "Астрономия",   "Немецкий язык",
};
// Subjects taught in groups: two teachers in one class.
const QStringList groupSubjects{"Английский", "Информатика", "Технология"};

QString teacherName(int t) {
    static const QStringList surnames{
        "Иванов",   "Петров",  "Сидоров", "Кузнецов", "Смирнов",  "Попов",    "Васильев", "Соколов",
        "Михайлов", "Новиков", "Фёдоров", "Морозов",  "Волков",   "Алексеев", "Лебедев",  "Семёнов",
        "Егоров",   "Павлов",  "Козлов",  "Степанов", "Николаев", "Орлов",    "Андреев",  "Макаров",
        "Никитин",  "Захаров", "Зайцев",  "Соловьёв", "Борисов",  "Яковлев",
    };
    static const QStringList initials{"А.В.", "Е.Н.", "О.П."};
    return surnames.at(t % surnames.size()) + QLatin1Char(' ') +
           initials.at(t / surnames.size() % initials.size());
}

// 60 classes, 90 teachers with two or three subjects each, a full day of 16 lessons.
Session buildSchool() {
    Session session;
    std::mt19937 random(2024);
    for (int c = 0; c < Classes; ++c)
        session.mas_Klass << QStringList{QString::number(c + 1),
                                         QString::number(5 + c / 10) + QChar(0x0430 + c % 10)};

    // Teachers of each subject, two or three subjects per teacher.
    QMap<QString, QList<int>> teachersOf;
    for (int t = 0; t < Teachers; ++t) {
        const int count = 2 + t % 2;
        for (int k = 0; k < count; ++k)
            teachersOf[subjects.at((t * 3 + k * 7) % subjects.size())] << t;
    }
    // Load: each class takes every subject from one teacher, group subjects from two.
    QList<QList<QStringList>> load(Teachers, QList<QStringList>(Classes));
    for (int c = 0; c < Classes; ++c) {
        for (const QString &subject : subjects) {
            const QList<int> &teachers = teachersOf.value(subject);
            if (teachers.isEmpty())
                continue;
            const int first = teachers.at(int(random() % teachers.size()));
            load[first][c] << subject;
            if (groupSubjects.contains(subject) && teachers.size() > 1) {
                const int second = teachers.at((teachers.indexOf(first) + 1) % teachers.size());
                load[second][c] << subject;
            }
        }
    }
    for (int t = 0; t < Teachers; ++t) {
        QStringList row{QString::number(t + 1), teacherName(t), QString::number(t % 18 + 1)};
        for (int c = 0; c < Classes; ++c) {
            QString cell;
            for (const QString &subject : load.at(t).at(c))
                cell += subject + QLatin1Char('\r');
            row << cell;
        }
        session.mas_Nagruzka << row;
        session.mas_Ped << QStringList{row.at(0), row.at(1)};
    }
    session.RaspUrPredm = buildSubjectIndex(session.mas_Nagruzka);
    session.subjectLocks = subjectLockItems(session.RaspUrPredm);
    for (SubjectLockItem &item : session.subjectLocks)
        item.ticked = item.subject == QStringLiteral("Физкультура");

    session.max_ur = Lessons;
    session.grid.resize(Lessons, Classes);
    for (int j = 1; j <= Classes; ++j) {
        session.grid.setHeader(j, session.mas_Klass.at(j - 1).at(1));
        for (int i = 1; i <= Lessons; ++i) {
            GridCell &cell = session.grid.cell(i, j);
            cell.lesson = subjects.at(int(random() % subjects.size()));
            const int room = int(random() % 70) + 1;
            cell.room = groupSubjects.contains(cell.lesson)
                            ? QString::number(room) + QLatin1Char('/') + QString::number(room + 1)
                            : QString::number(room);
        }
    }
    session.showIdle = true;
    return session;
}

// The refresh after a key released in a lesson cell whose text is longer than one letter.
void BM_RefreshAfterKeystroke(benchmark::State &state) {
    Session session = buildSchool();
    bench::AnswerYes prompts;
    UrokKeyUp(session, prompts, EntryKey::Other, 1, 1);
    int step = 0;
    for (auto _ : state) {
        ++step;
        UrokKeyUp(session, prompts, EntryKey::Other, step % Lessons + 1, step % Classes + 1);
        benchmark::DoNotOptimize(session.grid.cell(1, 1).background);
    }
}
BENCHMARK(BM_RefreshAfterKeystroke)->Unit(benchmark::kMillisecond);

void BM_TeacherMarks(benchmark::State &state) {
    Session session = buildSchool();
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
    for (auto _ : state)
        CheckList(session, prompts, 0, 1, Lessons, -1);
}
BENCHMARK(BM_SubjectLocks)->Unit(benchmark::kMillisecond);

void BM_IdleMarkers(benchmark::State &state) {
    Session session = buildSchool();
    PoiskUchit(session, QString(), 1);
    for (auto _ : state)
        Okna(session, 1);
}
BENCHMARK(BM_IdleMarkers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
