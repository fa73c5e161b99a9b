#pragma once

// A large school for the benchmarks of the day grid: 60 classes, 90 teachers with two or three
// subjects each, a full day of 16 lessons with rooms, "окна" shown.
#include "model/Session.h"
#include "model/SubjectIndex.h"

#include <QMap>

#include <random>

namespace kranvel::bench {

inline constexpr int Classes = 60;
inline constexpr int Lessons = 16;
inline constexpr int Teachers = 90;

inline const QStringList subjects{
    "Русский язык", "Литература",    "Математика", "Алгебра", "Геометрия",      "Физика",
    "Химия",        "Биология",      "География",  "История", "Обществознание", "Английский",
    "Информатика",  "Физкультура",   "Музыка",     "ИЗО",     "Технология",     "ОБЖ",
    "Астрономия",   "Немецкий язык",
};
// Subjects taught in groups: two teachers in one class.
inline const QStringList groupSubjects{"Английский", "Информатика", "Технология"};

inline QString teacherName(int t) {
    static const QStringList surnames{
        "Иванов",   "Петров",  "Сидоров", "Кузнецов", "Смирнов",  "Попов",    "Васильев", "Соколов",
        "Михайлов", "Новиков", "Фёдоров", "Морозов",  "Волков",   "Алексеев", "Лебедев",  "Семёнов",
        "Егоров",   "Павлов",  "Козлов",  "Степанов", "Николаев", "Орлов",    "Андреев",  "Макаров",
        "Никитин",  "Захаров", "Зайцев",  "Соловьёв", "Борисов",  "Яковлев",
    };
    static const QStringList initials{"А.В.", "Е.Н.", "О.П.", "И.С."};
    return surnames.at(t % surnames.size()) + QLatin1Char(' ') +
           initials.at(t / surnames.size() % initials.size());
}

// 60 classes, 90 teachers (or as many as given, at most 120) with two or three subjects each,
// a full day of 16 lessons.
inline Session buildSchool(int teacherCount = Teachers) {
    Session session;
    std::mt19937 random(2024);
    for (int c = 0; c < Classes; ++c)
        session.mas_Klass << QStringList{QString::number(c + 1),
                                         QString::number(5 + c / 10) + QChar(0x0430 + c % 10)};

    // Teachers of each subject, two or three subjects per teacher.
    QMap<QString, QList<int>> teachersOf;
    for (int t = 0; t < teacherCount; ++t) {
        const int count = 2 + t % 2;
        for (int k = 0; k < count; ++k)
            teachersOf[subjects.at((t * 3 + k * 7) % subjects.size())] << t;
    }
    // Load: each class takes every subject from one teacher, group subjects from two.
    QList<QList<QStringList>> load(teacherCount, QList<QStringList>(Classes));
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
    for (int t = 0; t < teacherCount; ++t) {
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

} // namespace kranvel::bench
