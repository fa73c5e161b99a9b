#pragma once

#include <QList>

#include <random>

namespace kranvel {

// A number 0 .. count - 1 drawn from random, the same on every platform.
inline int drawBelow(std::mt19937 &random, int count) {
    return int(random() % std::mt19937::result_type(count));
}

// Places the lessons of a week into each class's school days so that no teacher is due in
// two classes at once, teachers have few idle lessons and a subject is spread over the week:
// a search that swaps two lessons of one class at a time, driven by the lessons still in
// trouble. The random source decides every choice, so one seed gives one week.
class DemoWeekPlanner {
public:
    struct Lesson {
        int subject = 0;     // any number naming the subject within its class
        QList<int> teachers; // 0 .. teacherCount - 1; two for a class taught in two groups
    };

    DemoWeekPlanner(int teacherCount, int days, int rows, std::mt19937 &random);

    // A class with its lessons of the week and the number of lessons of each day; the days
    // hold exactly as many lessons as given.
    void addClass(const QList<Lesson> &lessons, const QList<int> &dayLengths);

    // Searches at most steps swaps for a week without clashes, then polishes it for
    // polishSteps more (fewer idle lessons, subjects spread) without bringing a clash back.
    // True when no teacher clash remains.
    bool plan(int steps, int polishSteps);

    // The lesson (index into the class's lessons) at day 0.., row 0..; -1 past the day's end.
    int lessonAt(int klass, int day, int row) const;
    // Teachers due in two classes at once, counted per lesson row.
    int clashes() const { return m_clashes; }

private:
    struct ClassPlan {
        QList<Lesson> lessons;
        QList<int> dayLengths;
        QList<int> dayOf;   // position -> day
        QList<int> rowOf;   // position -> row
        QList<int> placed;  // position -> lesson
        QList<int> perDay;  // subject * days + day -> lessons of the subject that day
        QList<int> allowed; // subject -> lessons a day without a penalty
        int subjects = 0;
    };

    int &busy(int day, int row, int teacher);
    int busy(int day, int row, int teacher) const;
    void take(ClassPlan &plan, int position, int sign);
    int idle(int day, int teacher) const;
    int positionCost(const ClassPlan &plan, int position, bool clashesOnly) const;
    void improve(bool clashesOnly);
    int localCost(const ClassPlan &plan, int first, int second) const;
    void swap(ClassPlan &plan, int first, int second);

    int m_teachers;
    int m_days;
    int m_rows;
    std::mt19937 &m_random;
    QList<int> m_busy; // (day * rows + row) * teachers + teacher -> lessons due
    QList<ClassPlan> m_classes;
    int m_clashes = 0;
};

} // namespace kranvel
