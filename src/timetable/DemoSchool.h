#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <random>

namespace kranvel {

// A believable school for a first look: classes 5 to 11, teachers with their teaching load,
// rooms, a weekly template for Monday to Saturday and a week of dated timetables, one of
// them with clashes and idle periods to repair. Made from a fixed seed: every build gives the
// same school.
class DemoSchool {
public:
    static constexpr int Lessons = 7;    // lessons per day
    static constexpr int SchoolDays = 6; // Monday to Saturday
    // The dated day whose lessons were shuffled and wait for a repair.
    static constexpr int DayToRepair = 3; // Wednesday

    struct Teacher {
        QString name;     // "Фамилия И.О."
        QString room;     // the room where the teacher gives lessons
        QStringList load; // one cell per class: its subjects, each followed by "\r"
        int hours = 0;    // lessons a week
    };

    // One day of the grid: lessons[row - 1][class] and rooms likewise, with the day's note.
    struct Day {
        QList<QStringList> lessons;
        QList<QStringList> rooms;
        QString note;
        // The teachers of each lesson, by index into teachers(): [row - 1][class].
        QList<QList<QList<int>>> teachers;
    };

    DemoSchool();

    const QStringList &classes() const { return m_classes; }
    const QList<Teacher> &teachers() const { return m_teachers; }
    const QStringList &rooms() const { return m_rooms; }
    const QStringList &blockedSubjects() const { return m_blocked; }
    // The weekly template of day 1 (Monday) .. SchoolDays.
    const Day &templateDay(int day) const { return m_template.at(day - 1); }
    // The dated timetable of the week's day 1 (Monday) .. SchoolDays.
    const Day &datedDay(int day) const { return m_dated.at(day - 1); }

    // Teachers due in two classes at once on the day, counted per lesson row.
    static int clashes(const Day &day);

private:
    void makeTeachers();
    void makeTemplate();
    void makeDatedWeek();

    std::mt19937 m_random;
    QStringList m_classes;
    QList<int> m_grades;
    QList<Teacher> m_teachers;
    QStringList m_rooms;
    QStringList m_blocked;
    // The lessons of each class with their teachers, as the teaching load gives them.
    struct ClassLesson {
        QString subject;
        QList<int> teachers;
    };
    QList<QList<ClassLesson>> m_classLessons;
    std::array<Day, SchoolDays> m_template;
    std::array<Day, SchoolDays> m_dated;
};

} // namespace kranvel
