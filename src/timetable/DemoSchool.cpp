/*
 * Builds a demonstration school: classes of grades 5 to 11, teachers with rooms and teaching
 * loads, a planned weekly template, and a dated week with one damaged day. The constructor runs
 * the steps in a fixed order, because each uses what the previous one filled in. makeTeachers
 * fills m_teachers and m_classLessons, makeTemplate plans those lessons into m_template, and
 * makeDatedWeek copies the template into m_dated. Each random draw comes from m_random, which
 * starts from Seed. A class's lessons list holds one entry per weekly lesson. A subject taught in
 * groups keeps one entry per lesson with both group teachers on it.
 */
#include "timetable/DemoSchool.h"

#include "timetable/DemoWeekPlanner.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace kranvel {

namespace {

constexpr quint32 Seed = 20240902;
constexpr int FirstGrade = 5;
constexpr int Grades = 7; // 5 .. 11
// The counts add up to 31 classes. Only the five letters of the class names exist, so no grade may
// have more than five classes.
constexpr std::array<int, Grades> ClassesPerGrade = {5, 5, 5, 5, 4, 4, 3};
constexpr int PlannerSteps = 400000;
constexpr int PolishSteps = 60000;

// A subject with its lessons a week in grades 5 .. 11; a subject taught in groups has two
// teachers in every class, each with one half of the class.
struct Subject {
    QString name;
    std::array<int, Grades> hours;
    // A group subject gives each class two units of the same hours, one for each half.
    bool groups = false;
};

const QList<Subject> &curriculum() {
    static const QList<Subject> subjects{
        {QStringLiteral("Русский язык"), {6, 6, 4, 3, 3, 2, 2}},
        {QStringLiteral("Литература"), {3, 3, 2, 2, 3, 3, 3}},
        {QStringLiteral("Математика"), {6, 6, 0, 0, 0, 0, 0}},
        {QStringLiteral("Алгебра"), {0, 0, 3, 3, 3, 4, 4}},
        {QStringLiteral("Геометрия"), {0, 0, 2, 2, 2, 3, 3}},
        {QStringLiteral("Вер. и статистика"), {0, 0, 1, 1, 1, 1, 1}},
        {QStringLiteral("Английский язык"), {3, 3, 3, 3, 3, 3, 3}, true},
        {QStringLiteral("Немецкий язык"), {0, 0, 2, 2, 0, 0, 0}},
        {QStringLiteral("История"), {2, 2, 2, 2, 3, 2, 2}},
        {QStringLiteral("Обществознание"), {0, 1, 1, 1, 1, 2, 2}},
        {QStringLiteral("ОДНКНР"), {1, 1, 0, 0, 0, 0, 0}},
        {QStringLiteral("Инд. проект"), {0, 0, 0, 0, 0, 1, 0}},
        {QStringLiteral("География"), {1, 1, 2, 2, 2, 1, 1}},
        {QStringLiteral("Биология"), {1, 1, 1, 2, 2, 2, 2}},
        {QStringLiteral("Химия"), {0, 0, 0, 2, 2, 2, 2}},
        {QStringLiteral("Физика"), {0, 0, 2, 2, 3, 3, 3}},
        {QStringLiteral("Информатика"), {1, 1, 1, 1, 1, 2, 2}, true},
        {QStringLiteral("Музыка"), {1, 1, 1, 1, 0, 0, 0}},
        {QStringLiteral("ИЗО"), {1, 1, 1, 0, 0, 0, 0}},
        {QStringLiteral("Технология"), {2, 2, 2, 1, 0, 0, 0}, true},
        {QStringLiteral("ОБЗР"), {0, 0, 0, 1, 1, 1, 1}},
        {QStringLiteral("Физкультура"), {3, 3, 3, 3, 3, 3, 3}},
    };
    return subjects;
}

// This is a linear search over curriculum(). A name that is not there trips the assertion in debug
// builds; otherwise it falls back to index 0.
int subjectIndex(const QString &name) {
    const QList<Subject> &subjects = curriculum();
    for (int i = 0; i < subjects.size(); ++i) {
        if (subjects.at(i).name == name)
            return i;
    }
    Q_ASSERT(false);
    return 0;
}

// Teachers who share the same subjects, with their rooms. A bundle is what one teacher
// gives in one class (Russian together with literature, say).
struct Pool {
    QList<QStringList> bundles;
    // The number of rooms is the pool's teacher count: the first pool has ten teachers for Russian
    // and literature.
    QStringList rooms; // one per teacher
};

QStringList numberedRooms(int first, int count) {
    QStringList rooms;
    for (int i = 0; i < count; ++i)
        rooms << QString::number(first + i);
    return rooms;
}

QList<Pool> pools() {
    // The pool of ИЗО, Технология and ОБЗР has three bundles. Each becomes a separate unit per
    // class, yet all three share that pool's five teachers.
    return {
        {{{QStringLiteral("Русский язык"), QStringLiteral("Литература")}}, numberedRooms(201, 10)},
        {{{QStringLiteral("Математика"), QStringLiteral("Алгебра"), QStringLiteral("Геометрия"),
           QStringLiteral("Вер. и статистика")}},
         numberedRooms(301, 10)},
        {{{QStringLiteral("Английский язык")}}, numberedRooms(211, 10)},
        {{{QStringLiteral("Немецкий язык")}}, {QStringLiteral("221")}},
        {{{QStringLiteral("История"), QStringLiteral("Обществознание"), QStringLiteral("ОДНКНР"),
           QStringLiteral("Инд. проект")}},
         numberedRooms(311, 6)},
        {{{QStringLiteral("География")}}, numberedRooms(317, 2)},
        {{{QStringLiteral("Биология"), QStringLiteral("Химия")}}, numberedRooms(319, 4)},
        {{{QStringLiteral("Физика")}}, numberedRooms(323, 2)},
        {{{QStringLiteral("Информатика")}}, numberedRooms(225, 4)},
        {{{QStringLiteral("Музыка")}}, {QStringLiteral("101")}},
        {{{QStringLiteral("ИЗО")}, {QStringLiteral("Технология")}, {QStringLiteral("ОБЗР")}},
         {QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104"),
          QStringLiteral("105"), QStringLiteral("106")}},
        {{{QStringLiteral("Физкультура")}},
         {QStringLiteral("Спортзал"), QStringLiteral("Малый зал"), QStringLiteral("Зал борьбы"),
          QStringLiteral("Тренаж.зал"), QStringLiteral("Стадион")}},
    };
}

// There are 82 surnames for the 60 teachers, the rooms of all pools taken together. Teachers take
// them by index after the shuffle, so no two share a surname.
const QStringList &surnames() {
    static const QStringList names =
        QStringLiteral(
            "Иванов Петров Смирнов Кузнецов Попов Васильев Соколов Михайлов Новиков Федоров "
            "Морозов Волков Алексеев Лебедев Семенов Егоров Павлов Козлов Степанов Николаев Орлов "
            "Андреев Макаров Никитин Захаров Зайцев Борисов Яковлев Григорьев Романов Сергеев "
            "Фролов Александров Дмитриев Королев Гусев Киселев Ильин Максимов Поляков Сорокин "
            "Виноградов Ковалев Белов Медведев Антонов Тарасов Жуков Баранов Филиппов Комаров "
            "Давыдов Беляев Герасимов Богданов Осипов Сидоров Матвеев Титов Марков Миронов Крылов "
            "Куликов Карпов Власов Мельников Денисов Гаврилов Тихонов Казаков Афанасьев Данилов "
            "Тимофеев Фомин Чернов Абрамов Мартынов Ефимов Щербаков Назаров Калинин Исаев")
            .split(QLatin1Char(' '));
    return names;
}

// One unit of the teaching load: a bundle of subjects in one class (one of its two groups
// when the subject is taught in groups) and the teacher who gets it.
struct Unit {
    int hours = 0;
    int klass = 0;
    int bundle = 0;
    int group = 0;
    QStringList subjects;
    // This stays -1 until shareUnits picks the teacher.
    int teacher = -1;
};

// Spreads the units over the pool's teachers, evenly: the longest first to the least busy
// teacher, then moves and swaps between the busiest and the least busy while that narrows
// the gap. No teacher gets both groups of one class.
void shareUnits(QList<Unit> &units, const QList<int> &teachers, QHash<int, int> &load) {
    // True when the teacher already has the other half of the same class and bundle. Units taught
    // without groups all have group 0, so for them this is always false.
    const auto holdsPartner = [&units](const Unit &unit, int teacher) {
        for (const Unit &other : units) {
            if (other.klass == unit.klass && other.bundle == unit.bundle &&
                other.group != unit.group && other.teacher == teacher)
                return true;
        }
        return false;
    };
    // Longest units go first. The stable sort keeps the two halves of a group unit in their order,
    // group 0 before group 1, which makeTeachers relies on when it joins the halves.
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit &a, const Unit &b) { return a.hours > b.hours; });
    for (Unit &unit : units) {
        int chosen = -1;
        for (int teacher : teachers) {
            // A tie keeps the teacher found first, since only a strictly lower load replaces the
            // choice.
            if (!holdsPartner(unit, teacher) && (chosen < 0 || load[teacher] < load[chosen]))
                chosen = teacher;
        }
        unit.teacher = chosen;
        load[chosen] += unit.hours;
    }
    // With one teacher there is nothing to balance.
    if (teachers.size() < 2)
        return;
    for (;;) {
        int low = teachers.first();
        int high = teachers.first();
        for (int teacher : teachers) {
            if (load[teacher] < load[low])
                low = teacher;
            if (load[teacher] > load[high])
                high = teacher;
        }
        const int gap = load[high] - load[low];
        int best = gap;
        Unit *moved = nullptr;
        Unit *back = nullptr;
        for (Unit &unit : units) {
            if (unit.teacher != high)
                continue;
            if (!holdsPartner(unit, low)) {
                // Moving a unit of h hours turns the gap into |gap − 2h|. For example, loads of 30
                // and 22 (gap 8) become 27 and 25 after a 3-hour unit moves, leaving a gap of 2.
                const int after = std::abs(gap - 2 * unit.hours);
                if (after < best) {
                    best = after;
                    moved = &unit;
                    back = nullptr;
                }
            }
            for (Unit &other : units) {
                // A swap must hand the busiest teacher a shorter unit from another class or
                // bundle. Neither teacher may end up with both halves of a class.
                if (other.teacher != low || other.hours >= unit.hours ||
                    (other.klass == unit.klass && other.bundle == unit.bundle) ||
                    holdsPartner(unit, low) || holdsPartner(other, high))
                    continue;
                // Swapping h hours for o hours moves h − o hours net, so the gap becomes |gap −
                // 2(h − o)|.
                const int after = std::abs(gap - 2 * (unit.hours - other.hours));
                if (after < best) {
                    best = after;
                    moved = &unit;
                    back = &other;
                }
            }
        }
        // Every step accepted moves d hours with 0 < d < gap from the busiest to the least busy
        // teacher. This lowers the sum of squared loads by 2d(gap − d), so the loop must end.
        if (!moved)
            return;
        moved->teacher = low;
        load[high] -= moved->hours;
        load[low] += moved->hours;
        if (back) {
            back->teacher = high;
            load[low] -= back->hours;
            load[high] += back->hours;
        }
    }
}

// The lessons of each day of a week of hours: the days fill in turn, Saturday holds at most
// four, the others six in grades 5 and 6 and seven above; the turn starts on another
// weekday for each class, so that the long days differ.
QList<int> dayLengths(int grade, int hours, int start) {
    // Each pass over the weekdays adds at most one lesson per day. The last day (Saturday) is
    // never rotated, and the others are offset by start. A turn that lands on a full day places
    // nothing, so hours must fit within the sum of the day limits for the loop to finish.
    QList<int> lengths(DemoSchool::SchoolDays, 0);
    const int longest = grade <= 6 ? 6 : DemoSchool::Lessons;
    int placed = 0;
    for (int turn = 0; placed < hours; ++turn) {
        const int weekday = turn % DemoSchool::SchoolDays;
        const int day = weekday == DemoSchool::SchoolDays - 1
                            ? weekday
                            : (weekday + start) % (DemoSchool::SchoolDays - 1);
        const int limit = day == DemoSchool::SchoolDays - 1 ? 4 : longest;
        if (lengths.at(day) < limit) {
            ++lengths[day];
            ++placed;
        }
    }
    return lengths;
}

DemoSchool::Day emptyDay(int classes) {
    DemoSchool::Day day;
    // Every row holds one empty string per class. The rooms take the same shape, and the teachers
    // take one empty list per cell.
    day.lessons = QList<QStringList>(DemoSchool::Lessons, QStringList(classes));
    day.rooms = day.lessons;
    day.teachers =
        QList<QList<QList<int>>>(DemoSchool::Lessons, QList<QList<int>>(classes, QList<int>()));
    return day;
}

} // namespace

DemoSchool::DemoSchool()
    : m_random(Seed) {
    static const QString letters = QStringLiteral("абвгд");
    for (int g = 0; g < Grades; ++g) {
        for (int k = 0; k < ClassesPerGrade.at(g); ++k) {
            m_classes << QString::number(FirstGrade + g) + letters.at(k);
            m_grades << FirstGrade + g;
        }
    }
    // Physical education lessons are locked: makeDatedWeek never exchanges them.
    m_blocked << QStringLiteral("Физкультура");
    makeTeachers();
    makeTemplate();
    makeDatedWeek();
}

void DemoSchool::makeTeachers() {
    QStringList family = surnames();
    // This shuffles the surnames with m_random, so which surname goes to which pool depends only
    // on the draws.
    for (qsizetype i = family.size() - 1; i > 0; --i)
        std::swap(family[i], family[drawBelow(m_random, int(i + 1))]);
    static const QString firstInitials = QStringLiteral("АВГДЕИЛМНОСТЮЯ");
    static const QString middleInitials = QStringLiteral("АБВГДИКМНПРСФЮ");

    m_classLessons = QList<QList<ClassLesson>>(m_classes.size());
    int bundleNumber = 0;
    for (const Pool &pool : pools()) {
        QList<int> members;
        QHash<int, int> load;
        for (const QString &room : pool.rooms) {
            Teacher teacher;
            QString surname = family.at(m_teachers.size());
            if (drawBelow(m_random, 4) != 0)
                surname += QStringLiteral("а");
            teacher.name =
                QStringLiteral("%1 %2.%3.")
                    .arg(surname)
                    .arg(firstInitials.at(drawBelow(m_random, int(firstInitials.size()))))
                    .arg(middleInitials.at(drawBelow(m_random, int(middleInitials.size()))));
            teacher.room = room;
            teacher.load = QStringList(m_classes.size());
            // A teacher is known by its index in m_teachers. members holds this pool's indices,
            // and each starts with load 0.
            members << int(m_teachers.size());
            load[int(m_teachers.size())] = 0;
            // Pools may list a room another pool already has; m_rooms keeps each room once.
            if (!m_rooms.contains(room))
                m_rooms << room;
            m_teachers << teacher;
        }

        QList<Unit> units;
        for (const QStringList &bundle : pool.bundles) {
            // The groups flag of a bundle is taken from its first subject.
            const bool groups = curriculum().at(subjectIndex(bundle.first())).groups;
            for (int k = 0; k < m_classes.size(); ++k) {
                Unit unit;
                unit.klass = k;
                unit.bundle = bundleNumber;
                for (const QString &subject : bundle) {
                    const int hours = curriculum()
                                          .at(subjectIndex(subject))
                                          .hours.at(std::size_t(m_grades.at(k) - FirstGrade));
                    if (hours > 0) {
                        unit.hours += hours;
                        unit.subjects << subject;
                    }
                }
                // A class whose grade has no hours for any of the bundle's subjects gets no unit.
                // For example, German has 0 hours in grade 5.
                if (unit.hours == 0)
                    continue;
                // The same unit is added once per group, only its group number changing. English
                // in grade 5 gives two 3-hour units.
                for (int group = 0; group < (groups ? 2 : 1); ++group) {
                    unit.group = group;
                    units << unit;
                }
            }
            ++bundleNumber;
        }
        shareUnits(units, members, load);

        for (const Unit &unit : std::as_const(units)) {
            Teacher &teacher = m_teachers[unit.teacher];
            teacher.hours += unit.hours;
            for (const QString &subject : unit.subjects) {
                // Each subject a teacher gives in the class is listed in that class's load, ended
                // by '\r'.
                teacher.load[unit.klass] += subject + QLatin1Char('\r');
                const int hours = curriculum()
                                      .at(subjectIndex(subject))
                                      .hours.at(std::size_t(m_grades.at(unit.klass) - FirstGrade));
                QList<ClassLesson> &lessons = m_classLessons[unit.klass];
                // The second group's teacher joins the lessons of the first.
                bool joined = false;
                for (ClassLesson &lesson : lessons) {
                    if (lesson.subject == subject && !lesson.teachers.contains(unit.teacher) &&
                        lesson.teachers.size() == 1 && unit.group == 1) {
                        lesson.teachers << unit.teacher;
                        joined = true;
                    }
                }
                if (!joined) {
                    // Without joining, the subject gives one lesson per weekly hour.
                    for (int h = 0; h < hours; ++h)
                        lessons << ClassLesson{subject, {unit.teacher}};
                }
            }
        }
    }
}

void DemoSchool::makeTemplate() {
    DemoWeekPlanner planner(int(m_teachers.size()), SchoolDays, Lessons, m_random);
    QList<QList<int>> lengths;
    for (int k = 0; k < m_classes.size(); ++k) {
        QList<DemoWeekPlanner::Lesson> lessons;
        QStringList subjects;
        for (const ClassLesson &lesson : std::as_const(m_classLessons.at(k))) {
            if (!subjects.contains(lesson.subject))
                subjects << lesson.subject;
            // Subjects are numbered by first appearance within the class, so all lessons of one
            // subject share a number for the planner.
            lessons << DemoWeekPlanner::Lesson{int(subjects.indexOf(lesson.subject)),
                                               lesson.teachers};
        }
        // Passing the class index as the start makes each class begin its rotation on a different
        // weekday.
        lengths << dayLengths(m_grades.at(k), int(lessons.size()), k);
        planner.addClass(lessons, lengths.last());
    }
    planner.plan(PlannerSteps, PolishSteps);

    for (int d = 0; d < SchoolDays; ++d) {
        Day day = emptyDay(int(m_classes.size()));
        for (int k = 0; k < m_classes.size(); ++k) {
            for (int row = 0; row < Lessons; ++row) {
                // A negative index is an empty slot.
                const int index = planner.lessonAt(k, d, row);
                if (index < 0)
                    continue;
                const ClassLesson &lesson = m_classLessons.at(k).at(index);
                QStringList rooms;
                for (int teacher : lesson.teachers)
                    rooms << m_teachers.at(teacher).room;
                day.lessons[row][k] = lesson.subject;
                // A lesson with two teachers shows both rooms joined by '/', such as "211/212".
                day.rooms[row][k] = rooms.join(QLatin1Char('/'));
                day.teachers[row][k] = lesson.teachers;
            }
        }
        // Template days are numbered from 0, in the same order as the planner's days.
        m_template[std::size_t(d)] = day;
    }
    m_template[0].note = QStringLiteral("Линейка в 8:15 перед первым уроком");
}

// The dated week follows the template; on the day to repair a few classes had lessons
// exchanged (never a locked one), which leaves teachers due in two classes at once and idle
// between lessons.
void DemoSchool::makeDatedWeek() {
    m_dated = m_template;
    // DayToRepair counts days from 1.
    Day &day = m_dated[DayToRepair - 1];
    day.note = QStringLiteral("Замены после болезни учителей: проверить совпадения и окна");
    const int classes = int(m_classes.size());
    // At least eight exchanges are made. The loop goes on until the day has at least six clashes,
    // so the damage is always visible.
    for (int exchanged = 0; exchanged < 8 || clashes(day) < 6;) {
        const int k = drawBelow(m_random, int(classes));
        const int first = drawBelow(m_random, Lessons);
        const int second = drawBelow(m_random, Lessons);
        const QString &one = day.lessons.at(first).at(k);
        const QString &other = day.lessons.at(second).at(k);
        // Locked lessons stay: the day must remain one the arrangement can repair.
        if (first == second || one.isEmpty() || other.isEmpty() || one == other ||
            m_blocked.contains(one) || m_blocked.contains(other))
            continue;
        // Lesson, room and teachers move together, so every cell stays self-consistent and only
        // its placement changes.
        std::swap(day.lessons[first][k], day.lessons[second][k]);
        std::swap(day.rooms[first][k], day.rooms[second][k]);
        std::swap(day.teachers[first][k], day.teachers[second][k]);
        ++exchanged;
    }
}

int DemoSchool::clashes(const Day &day) {
    int count = 0;
    for (const QList<QList<int>> &row : day.teachers) {
        QHash<int, int> due;
        for (const QList<int> &teachers : row) {
            for (int teacher : teachers) {
                // A teacher due n times in one lesson row adds n − 1. Being due in three classes
                // at once adds 2.
                if (due[teacher]++ >= 1)
                    ++count;
            }
        }
    }
    return count;
}

} // namespace kranvel
