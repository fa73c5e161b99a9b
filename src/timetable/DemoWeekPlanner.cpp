#include "timetable/DemoWeekPlanner.h"

#include <QVarLengthArray>

namespace kranvel {

namespace {

// A clash outweighs anything a swap can gain elsewhere; a subject given too often on one day
// weighs more than a teacher's idle lesson.
constexpr int ClashWeight = 100;
constexpr int RepeatWeight = 3;

} // namespace

DemoWeekPlanner::DemoWeekPlanner(int teacherCount, int days, int rows, std::mt19937 &random)
    : m_teachers(teacherCount)
    , m_days(days)
    , m_rows(rows)
    , m_random(random)
    , m_busy(days * rows * teacherCount, 0) {
}

int &DemoWeekPlanner::busy(int day, int row, int teacher) {
    return m_busy[(day * m_rows + row) * m_teachers + teacher];
}

int DemoWeekPlanner::busy(int day, int row, int teacher) const {
    return m_busy.at((day * m_rows + row) * m_teachers + teacher);
}

void DemoWeekPlanner::addClass(const QList<Lesson> &lessons, const QList<int> &dayLengths) {
    ClassPlan plan;
    plan.lessons = lessons;
    plan.dayLengths = dayLengths;
    for (int day = 0; day < dayLengths.size(); ++day) {
        for (int row = 0; row < dayLengths.at(day); ++row) {
            plan.dayOf << day;
            plan.rowOf << row;
        }
    }
    Q_ASSERT(plan.dayOf.size() == lessons.size());

    QList<int> count;
    for (const Lesson &lesson : lessons) {
        if (lesson.subject >= count.size())
            count.resize(lesson.subject + 1, 0);
        ++count[lesson.subject];
    }
    plan.subjects = int(count.size());
    for (int number : std::as_const(count))
        plan.allowed << qMax(1, (number + m_days - 1) / m_days);
    plan.perDay = QList<int>(plan.subjects * m_days, 0);

    // A random start: the lessons shuffled over the positions.
    for (int i = 0; i < lessons.size(); ++i)
        plan.placed << i;
    for (qsizetype i = plan.placed.size() - 1; i > 0; --i)
        std::swap(plan.placed[i], plan.placed[drawBelow(m_random, int(i + 1))]);
    m_classes << plan;
    ClassPlan &added = m_classes.last();
    for (int position = 0; position < added.placed.size(); ++position)
        take(added, position, 1);
}

// Puts the lesson at position into its slot (sign 1) or takes it out (sign -1).
void DemoWeekPlanner::take(ClassPlan &plan, int position, int sign) {
    const Lesson &lesson = plan.lessons.at(plan.placed.at(position));
    const int day = plan.dayOf.at(position);
    const int row = plan.rowOf.at(position);
    for (int teacher : lesson.teachers) {
        int &due = busy(day, row, teacher);
        if (sign < 0)
            --due;
        if (due >= 1)
            m_clashes += sign;
        if (sign > 0)
            ++due;
    }
    plan.perDay[lesson.subject * m_days + day] += sign;
}

int DemoWeekPlanner::idle(int day, int teacher) const {
    int first = -1;
    int last = -1;
    int lessons = 0;
    for (int row = 0; row < m_rows; ++row) {
        if (busy(day, row, teacher) == 0)
            continue;
        if (first < 0)
            first = row;
        last = row;
        ++lessons;
    }
    return first < 0 ? 0 : last - first + 1 - lessons;
}

// What is wrong with the lesson at position: a clash of its teachers, its subject given too
// often that day, or (when clashesOnly is false) an idle lesson of its teachers that day.
int DemoWeekPlanner::positionCost(const ClassPlan &plan, int position, bool clashesOnly) const {
    const Lesson &lesson = plan.lessons.at(plan.placed.at(position));
    const int day = plan.dayOf.at(position);
    int cost = 0;
    for (int teacher : lesson.teachers) {
        if (busy(day, plan.rowOf.at(position), teacher) > 1)
            cost += ClashWeight;
        else if (!clashesOnly)
            cost += idle(day, teacher);
    }
    if (!clashesOnly &&
        plan.perDay.at(lesson.subject * m_days + day) > plan.allowed.at(lesson.subject))
        cost += RepeatWeight;
    return cost;
}

// The cost that a swap of the two positions can change: the clashes of their teachers in
// both slots, their idle lessons on both days and the subjects given too often on both days.
int DemoWeekPlanner::localCost(const ClassPlan &plan, int first, int second) const {
    int cost = 0;
    QVarLengthArray<qint64, 16> seen;
    for (int slot : {first, second}) {
        const int day = plan.dayOf.at(slot);
        const int row = plan.rowOf.at(slot);
        for (int position : {first, second}) {
            const Lesson &lesson = plan.lessons.at(plan.placed.at(position));
            for (int teacher : lesson.teachers) {
                const qint64 key = (qint64(day * m_rows + row) << 20) | teacher;
                if (seen.contains(key))
                    continue;
                seen.append(key);
                cost += ClashWeight * qMax(0, busy(day, row, teacher) - 1);
                const qint64 dayKey = (qint64(2) << 40) | (qint64(teacher) << 8) | day;
                if (seen.contains(dayKey))
                    continue;
                seen.append(dayKey);
                cost += idle(day, teacher);
            }
            const qint64 subjectKey = (qint64(1) << 40) | (qint64(lesson.subject) << 8) | day;
            if (seen.contains(subjectKey))
                continue;
            seen.append(subjectKey);
            cost += RepeatWeight * qMax(0, plan.perDay.at(lesson.subject * m_days + day) -
                                               plan.allowed.at(lesson.subject));
        }
    }
    return cost;
}

void DemoWeekPlanner::swap(ClassPlan &plan, int first, int second) {
    take(plan, first, -1);
    take(plan, second, -1);
    std::swap(plan.placed[first], plan.placed[second]);
    take(plan, first, 1);
    take(plan, second, 1);
}

bool DemoWeekPlanner::plan(int steps, int polishSteps) {
    if (m_classes.isEmpty())
        return true;
    for (int step = 0; step < steps && m_clashes > 0; ++step)
        improve(true);
    if (m_clashes > 0)
        return false;
    for (int step = 0; step < polishSteps; ++step)
        improve(false);
    return m_clashes == 0;
}

// One step: a troubled lesson of a random class is swapped with the lesson of the same class
// whose place suits best. Better swaps always, even ones half of the time; while clashes
// remain, now and then any swap, so that the search leaves a dead end.
void DemoWeekPlanner::improve(bool clashesOnly) {
    ClassPlan &plan = m_classes[drawBelow(m_random, int(m_classes.size()))];
    QList<int> troubled;
    for (int position = 0; position < plan.placed.size(); ++position) {
        if (positionCost(plan, position, clashesOnly) > 0)
            troubled << position;
    }
    if (troubled.isEmpty())
        return;
    const int first = troubled.at(drawBelow(m_random, int(troubled.size())));

    int best = 0;
    QList<int> bestSeconds;
    for (int second = 0; second < plan.placed.size(); ++second) {
        if (second == first)
            continue;
        const int before = localCost(plan, first, second);
        swap(plan, first, second);
        const int delta = localCost(plan, first, second) - before;
        swap(plan, first, second);
        if (bestSeconds.isEmpty() || delta < best) {
            best = delta;
            bestSeconds = {second};
        } else if (delta == best) {
            bestSeconds << second;
        }
    }
    const int dice = drawBelow(m_random, 100);
    if (clashesOnly && dice < 2) {
        const int second = drawBelow(m_random, int(plan.placed.size()));
        if (second != first)
            swap(plan, first, second);
    } else if (best < 0 || (best == 0 && dice < 51)) {
        swap(plan, first, bestSeconds.at(drawBelow(m_random, int(bestSeconds.size()))));
    }
}

int DemoWeekPlanner::lessonAt(int klass, int day, int row) const {
    const ClassPlan &plan = m_classes.at(klass);
    if (day < 0 || day >= plan.dayLengths.size() || row < 0 || row >= plan.dayLengths.at(day))
        return -1;
    int position = row;
    for (int d = 0; d < day; ++d)
        position += plan.dayLengths.at(d);
    return plan.placed.at(position);
}

} // namespace kranvel
