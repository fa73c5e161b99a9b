/*
 * Builds, from a starting day, the integer view that the optimising arrangement works on. For each
 * class it holds the lessons, which of them are locked, and the rows where the class's block of
 * lessons may begin. For each lesson it holds the teacher ids under the two splitting rules.
 * Teacher names are interned on first sight, with one lesson list per id for the clash names. The
 * other methods take one row per lesson, indexed by lesson id as startRows() returns them:
 * acceptable() checks the rows, idleTotal() scores them and snapshot() turns them back into a day
 * by moving the cells with their texts.
 */
#include "arrange/OptimiseModel.h"

#include "model/TeacherText.h"

#include <algorithm>

namespace kranvel {

namespace {

// Rows first .. last as a mask; empty when last < first.
quint32 rowSpan(int first, int last) {
    quint32 mask = 0;
    // Rows below 1 are dropped, so a range starting at 0 begins at row 1.
    for (int r = std::max(first, 1); r <= last; ++r)
        mask |= rowBit(r);
    return mask;
}

} // namespace

OptimiseModel::OptimiseModel(const DaySnapshot &start, const ArrangeLimits &limits)
    : m_start(start)
    , m_rows(start.rows())
    , m_classes(size_t(start.columns())) {
    for (int j = 1; j <= start.columns(); ++j) {
        Klass &k = m_classes[size_t(j - 1)];
        const ClassRange &r = limits.range(j);
        // The range ends at the day's last row when ur_kon lies beyond it.
        k.range = rowSpan(r.ur_nach, std::min(r.ur_kon, m_rows));
        for (int i = 1; i <= m_rows; ++i) {
            const SnapshotCell &cell = start.cell(i, j);
            const bool locked = cell.style == StyleLocked;
            // An empty cell is no lesson; a locked one is kept only as a row the block must not
            // cover.
            if (cell.lesson.isEmpty()) {
                if (locked)
                    k.lockedEmpty |= rowBit(i);
                continue;
            }
            Lesson lesson;
            lesson.klass = j - 1;
            lesson.startRow = i;
            lesson.locked = locked;
            if (!cell.teacher.isEmpty()) {
                const TeacherNames exact = splitTeacherTextExact(cell.teacher, QLatin1Char('@'));
                lesson.clash[0] = teacher(exact.uch1);
                // A second clash name is taken only from a text containing ", ", and only when it
                // differs from the first, so one name written twice is not compared twice.
                if (cell.teacher.contains(QLatin1String(", ")) && exact.uch2 != exact.uch1)
                    lesson.clash[1] = teacher(exact.uch2);
                // The idle names use the substring splitting and are kept even when both are
                // equal.
                const TeacherNames names = splitTeacherText(cell.teacher);
                if (!names.uch1.isEmpty())
                    lesson.idle[0] = teacher(names.uch1);
                if (!names.uch2.isEmpty())
                    lesson.idle[1] = teacher(names.uch2);
            }
            const int id = int(m_lessons.size());
            m_lessons.push_back(lesson);
            // Lesson ids are given column by column, top row first, so each class's lessons list
            // follows its starting rows.
            k.lessons.push_back(id);
            if (locked)
                k.lockedLessons |= rowBit(i);
            else
                k.movable.push_back(id);
            for (const int t : lesson.clash) {
                if (t != NoTeacher)
                    m_lessonsOf[size_t(t)].push_back(id);
            }
        }

        // A block may begin where the leading empty lessons are allowed, or where every
        // row before it in the range is locked; it may not cover a locked empty cell and
        // must cover every locked lesson.
        const int n = int(k.lessons.size());
        if (n == 0)
            continue;
        bool lockedLead = true;
        // s starts at ur_nach and goes on while the n-row block still ends inside the range.
        // lockedLead stays true only while every row from ur_nach to s-1 is locked. Example: with
        // ur_nach 1, ur_kon 6, 6 rows and 4 lessons, s takes the values 1, 2 and 3. If perv_ur +
        // dop_ur is 1, s = 3 passes only when rows 1 and 2 are locked.
        for (int s = r.ur_nach; s >= 1 && s + n - 1 <= std::min(r.ur_kon, m_rows); ++s) {
            if (s > r.ur_nach)
                lockedLead = lockedLead && start.cell(s - 1, j).style == StyleLocked;
            const quint32 block = rowSpan(s, s + n - 1);
            const bool leadOk = s - 1 <= r.perv_ur + r.dop_ur || lockedLead;
            if (!leadOk || (block & k.lockedEmpty) != 0)
                continue;
            // openStarts ignores the locked lessons; starts also needs every locked lesson inside
            // the block.
            k.openStarts |= rowBit(s);
            if ((k.lockedLessons & ~block) == 0)
                k.starts |= rowBit(s);
        }
    }
}

int OptimiseModel::teacher(const QString &name) {
    const auto found = m_teacherIds.constFind(name);
    if (found != m_teacherIds.cend())
        return *found;
    const int id = int(m_teacherNames.size());
    m_teacherNames << name;
    m_teacherIds.insert(name, id);
    // Each new id gets an empty lesson list, so m_lessonsOf stays indexed by teacher id.
    m_lessonsOf.emplace_back();
    return id;
}

bool OptimiseModel::blockFits(int k, quint32 occupied) const {
    const Klass &c = m_classes[size_t(k)];
    // An empty set of rows fits only a class without lessons.
    if (occupied == 0)
        return c.lessons.empty();
    // Shifting out the trailing zeros puts the run at bit 0, and the run is unbroken when adding 1
    // carries through it: rows 3..5 give run 0b111, and 0b111 & 0b1000 is 0. The expression
    // occupied & (0u - occupied) keeps only the lowest bit, the block's first row, and that row
    // must be in starts.
    const quint32 run = occupied >> std::countr_zero(occupied);
    return (run & (run + 1)) == 0 && std::popcount(occupied) == int(c.lessons.size()) &&
           (c.starts & (occupied & (0u - occupied))) != 0;
}

std::vector<int> OptimiseModel::startRows() const {
    std::vector<int> rows(m_lessons.size());
    for (size_t l = 0; l < m_lessons.size(); ++l)
        rows[l] = m_lessons[l].startRow;
    return rows;
}

DaySnapshot OptimiseModel::snapshot(const std::vector<int> &rowOf) const {
    DaySnapshot day = m_start;
    std::vector<const SnapshotCell *> placed(size_t(m_rows) + 1);
    std::vector<int> fillers;
    for (int k = 0; k < classCount(); ++k) {
        const int column = k + 1;
        std::fill(placed.begin(), placed.end(), nullptr);
        // Each lesson's starting cell is put at its new row, so its lesson, room and teacher texts
        // move together.
        for (const int l : m_classes[size_t(k)].lessons)
            placed[size_t(rowOf[size_t(l)])] = &m_start.cell(m_lessons[size_t(l)].startRow, column);
        // The unlocked cells without a lesson keep their row when it is free, and otherwise
        // take the free rows in order.
        fillers.clear();
        for (int i = 1; i <= m_rows; ++i) {
            const SnapshotCell &cell = m_start.cell(i, column);
            if (cell.style == StyleLocked || !cell.lesson.isEmpty())
                continue;
            if (placed[size_t(i)] == nullptr)
                placed[size_t(i)] = &cell;
            else
                fillers.push_back(i);
        }
        // Example: lessons in rows 1 and 2 moved to rows 2 and 3 turn the empty cell of row 3 into
        // a filler, which then goes to row 1, the first free unlocked row.
        size_t next = 0;
        for (int i = 1; i <= m_rows && next < fillers.size(); ++i) {
            if (placed[size_t(i)] == nullptr && m_start.cell(i, column).style != StyleLocked)
                placed[size_t(i)] = &m_start.cell(fillers[next++], column);
        }
        for (int i = 1; i <= m_rows; ++i) {
            SnapshotCell &to = day.cell(i, column);
            const SnapshotCell *from = placed[size_t(i)];
            // Locked rows, and rows with nothing placed, keep the copied content; only the three
            // texts are written, and the rest of each cell stays as it was at the start.
            if (m_start.cell(i, column).style == StyleLocked || from == nullptr)
                continue;
            to.lesson = from->lesson;
            to.room = from->room;
            to.teacher = from->teacher;
        }
    }
    return day;
}

bool OptimiseModel::acceptable(const std::vector<int> &rowOf) const {
    for (int k = 0; k < classCount(); ++k) {
        quint32 occupied = 0;
        for (const int l : m_classes[size_t(k)].lessons) {
            const Lesson &lesson = m_lessons[size_t(l)];
            const int row = rowOf[size_t(l)];
            // Each lesson must be within 1..rows, alone in its class's row, and at its starting
            // row when locked.
            if (row < 1 || row > m_rows || (occupied & rowBit(row)) != 0 ||
                (lesson.locked && row != lesson.startRow))
                return false;
            occupied |= rowBit(row);
        }
        if (!blockFits(k, occupied))
            return false;
    }
    std::vector<quint32> busy(m_teacherNames.size(), 0);
    for (size_t l = 0; l < m_lessons.size(); ++l) {
        for (const int t : m_lessons[l].clash) {
            if (t == NoTeacher)
                continue;
            // Only clash names count here; one teacher named by two lessons in one row makes the
            // day fail.
            if (busy[size_t(t)] & rowBit(rowOf[l]))
                return false;
            busy[size_t(t)] |= rowBit(rowOf[l]);
        }
    }
    return true;
}

int OptimiseModel::idleTotal(const std::vector<int> &rowOf) const {
    // At every lesson, for each of its idle names, the rows until that name's next lesson.
    std::vector<quint32> busy(m_teacherNames.size(), 0);
    for (size_t l = 0; l < m_lessons.size(); ++l) {
        for (const int t : m_lessons[l].idle) {
            if (t != NoTeacher)
                busy[size_t(t)] |= rowBit(rowOf[l]);
        }
    }
    int total = 0;
    for (size_t l = 0; l < m_lessons.size(); ++l) {
        for (const int t : m_lessons[l].idle) {
            if (t == NoTeacher)
                continue;
            // later keeps the rows above this lesson's row, and its lowest bit is the name's next
            // lesson. With rows 2 and 5, the row-2 lesson adds 5 - 2 - 1 = 2 and the row-5 lesson
            // adds nothing. A name given twice by one lesson, or two lessons of one name in one
            // row, add the gap twice.
            const quint32 later = busy[size_t(t)] & ~((rowBit(rowOf[l]) << 1) - 1);
            if (later != 0)
                total += std::countr_zero(later) - rowOf[l] - 1;
        }
    }
    return total;
}

} // namespace kranvel
