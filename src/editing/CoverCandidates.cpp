/*
 * Finds substitute lessons for a day with absent teachers. CoverFinder is built once per list of
 * absent names; it keeps the ticked subject locks, a TeacherResolver and a TeacherDayLoad of the
 * grid, and caches each class's subject pick list on first use. candidatesFor gathers the other
 * classes' teachers of the row once, drops subjects whose teachers are busy, absent or missing,
 * scores the rest by idle change and sorts them; freeTeachers adds teachers who teach that class
 * nothing. After the grid's lessons change, gridChanged must be called so that the load figures
 * match the grid again.
 */
#include "editing/CoverCandidates.h"

#include "editing/GridBounds.h"
#include "editing/PickLists.h"
#include "model/Session.h"
#include "model/TeacherText.h"

#include <algorithm>

namespace kranvel {

namespace {

// Duplicates are dropped, so a text naming the same teacher twice yields one name and is not
// counted twice.
QList<QStringView> namesOf(QStringView text) {
    const TeacherNameViews views = splitTeacherView(text);
    QList<QStringView> names;
    for (const QStringView name : {views.uch1, views.uch2}) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

// Whether a load cell lists no subject.
bool teachesNothing(const QString &cell) {
    // An empty cell, or one holding only line breaks, counts as no subject.
    for (const QChar c : cell) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

template <typename Item>
void sortBest(QList<Item> &items, int (*lessons)(const Item &)) {
    // The sort is stable, so ties keep the pick list or load order. It puts the smallest idle
    // change first, then the fewest lessons; the captureless lambdas passed in convert to the
    // function pointer.
    std::stable_sort(items.begin(), items.end(), [lessons](const Item &a, const Item &b) {
        if (a.idleChange != b.idleChange)
            return a.idleChange < b.idleChange;
        return lessons(a) < lessons(b);
    });
}

} // namespace

QString signedChange(int change) {
    if (change > 0)
        return QLatin1Char('+') + QString::number(change);
    // A negative change is shown with the minus sign and its absolute value, so −2 becomes "−2".
    if (change < 0)
        return QChar(0x2212) + QString::number(-change);
    return QStringLiteral("0");
}

int CoverCandidate::lessonsThatDay() const {
    // Zero when teacherLessons is empty.
    int most = 0;
    for (const int n : teacherLessons)
        most = qMax(most, n);
    return most;
}

CoverFinder::CoverFinder(const Session &session, const QStringList &absent)
    : m_session(session)
    , m_absent(absent.cbegin(), absent.cend())
    , m_resolver(session)
    , m_load(session.grid) {
    for (const SubjectLockItem &item : session.subjectLocks) {
        if (item.ticked)
            m_blocked.insert(item.subject);
    }
}

const QStringList &CoverFinder::subjectsOf(int column) {
    // Cached for the finder's lifetime; gridChanged does not refresh it.
    auto it = m_subjects.find(column);
    if (it == m_subjects.end())
        it = m_subjects.insert(column, subjectPickList(m_session, column));
    return *it;
}

bool CoverFinder::blocked(const QString &subject) const {
    return m_blocked.contains(subject);
}

bool CoverFinder::RowTeachers::busy(QStringView teacherText) const {
    const TeacherNameViews own = splitTeacherView(teacherText);
    for (const QStringView name : {own.uch1, own.uch2}) {
        // exact finds a name equal to another class's name; joined finds a name that is part of
        // another text, such as "Ivan" inside "Ivanova\n".
        if (!name.isEmpty() && (exact.contains(name) || joined.contains(name)))
            return true;
    }
    // A name of another class that is part of this text: only a shorter one can be.
    for (const QStringView other : names) {
        if (other.size() < teacherText.size() && teacherText.contains(other))
            return true;
    }
    return false;
}

// The views in names and exact point into the grid's cell texts, so they stay valid only while the
// grid is unchanged.
CoverFinder::RowTeachers CoverFinder::rowTeachers(int row, int column) const {
    RowTeachers others;
    const DayGrid &grid = m_session.grid;
    for (int j = 1; j <= grid.klassvis(); ++j) {
        const QString &text = grid.cell(row, j).teacher;
        // The cell's own column is skipped, so the lesson being replaced does not make its own
        // teacher busy.
        if (j == column || text.isEmpty())
            continue;
        others.joined += text + QLatin1Char('\n');
        const TeacherNameViews names = splitTeacherView(text);
        for (const QStringView name : {names.uch1, names.uch2}) {
            if (!name.isEmpty()) {
                others.names << name;
                others.exact.insert(name);
            }
        }
    }
    return others;
}

bool CoverFinder::clashes(int row, int column, QStringView teacherText) const {
    return rowTeachers(row, column).busy(teacherText);
}

void CoverFinder::gridChanged() {
    m_load = TeacherDayLoad(m_session.grid);
}

int CoverFinder::idleChange(int row, QStringView oldText, QStringView newText) const {
    const QList<QStringView> before = namesOf(oldText);
    const QList<QStringView> after = namesOf(newText);
    int change = 0;
    // Absent names are not counted. delta is +1 when the name gains this row and −1 when it loses
    // it; the name adds its idle count with that delta minus its present idle count.
    const auto count = [&](QStringView name) {
        if (m_absent.contains(name.toString()))
            return;
        const int delta = int(after.contains(name)) - int(before.contains(name));
        if (delta != 0)
            change += m_load.idleWith(name, row, delta) - m_load.idle(name);
    };
    for (const QStringView name : before)
        count(name);
    // Names in both texts were already counted above with delta 0; for old "A" and new "B", A is
    // counted with −1 and B with +1.
    for (const QStringView name : after) {
        if (!before.contains(name))
            count(name);
    }
    return change;
}

LessonCover CoverFinder::candidatesFor(int row, int column) {
    LessonCover cover;
    cover.row = row;
    cover.column = column;
    const DayGrid &grid = m_session.grid;
    if (!isLessonCell(grid, row, column))
        return cover;
    const GridCell &cell = grid.cell(row, column);
    cover.lesson = cell.lesson;
    cover.teacher = cell.teacher;
    cover.locked = cell.locked();
    // A locked lesson returns before any search, with no candidates and no free teachers.
    if (cover.locked)
        return cover;

    const RowTeachers others = rowTeachers(row, column);
    for (const QString &subject : subjectsOf(column)) {
        // The lesson already there and the ticked subjects are not offered.
        if (subject == cell.lesson || blocked(subject))
            continue;
        CoverCandidate candidate;
        candidate.lesson = subject;
        candidate.teacherText = m_resolver.teachersOf(subject, column);
        const QList<QStringView> names = namesOf(candidate.teacherText);
        // Subjects whose teachers cannot be resolved, or who teach another class in the row, are
        // skipped.
        if (names.isEmpty() || others.busy(candidate.teacherText))
            continue;
        bool absent = false;
        // Every name is recorded even after an absent one is found; the whole candidate is dropped
        // just below.
        for (const QStringView name : names) {
            absent = absent || m_absent.contains(name.toString());
            candidate.teachers << name.toString();
            candidate.teacherLessons << m_load.lessons(name);
        }
        if (absent)
            continue;
        candidate.idleChange = idleChange(row, cell.teacher, candidate.teacherText);
        cover.candidates << candidate;
    }
    sortBest<CoverCandidate>(cover.candidates,
                             [](const CoverCandidate &c) { return c.lessonsThatDay(); });
    cover.freeTeachers = freeTeachers(column, row, others);
    return cover;
}

QList<FreeTeacher> CoverFinder::freeTeachers(int column, int row, const RowTeachers &others) const {
    QList<FreeTeacher> free;
    // The load field of the class: column 1 maps to NagruzkaFirstClassField.
    const int field = column + NagruzkaFirstClassField - 1;
    for (const QStringList &teacher : m_session.mas_Nagruzka) {
        // value(1) gives an empty text for a short row, and such rows are skipped.
        const QString name = teacher.value(1);
        // Only a hint: the name as a whole is enough to find the teacher busy.
        if (name.isEmpty() || m_absent.contains(name) || !teachesNothing(teacher.value(field)) ||
            others.exact.contains(QStringView(name)))
            continue;
        FreeTeacher item;
        item.name = name;
        item.lessonsThatDay = m_load.lessons(name);
        // The idle change if the teacher had one more lesson in this row.
        item.idleChange = m_load.idleWith(name, row, 1) - m_load.idle(name);
        free << item;
    }
    sortBest<FreeTeacher>(free, [](const FreeTeacher &t) { return t.lessonsThatDay; });
    return free;
}

} // namespace kranvel
