/*
 * Gathers what the grid marks for the day into DayFindings lists. collect first redoes the teacher
 * clash marks and the room marks on the session, so it writes to the grid as well as reading it.
 * It then folds each reported clash pair into one entry per row and name, lists the lessons
 * without a teacher, and totals each teacher's lessons and idle periods. Okna is called in mode 2,
 * which sums the gaps without writing idle markers.
 */
#include "editing/DayFindings.h"

#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/TeacherMarks.h"
#include "model/GridCells.h"
#include "model/RussianOrder.h"
#include "model/Session.h"
#include "model/TeacherText.h"

#include <algorithm>

namespace kranvel {

namespace {

// Adds the pair of columns to the entry of (row, name), made when there is none yet.
template <typename Entry, typename Name>
void addPair(QList<Entry> &entries, int row, const QString &name, Name nameOf, int a, int b) {
    // The entry is found by row and by the name field that nameOf exposes.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry &entry) {
        return entry.row == row && nameOf(entry) == name;
    });
    if (it == entries.end()) {
        Entry entry;
        entry.row = row;
        // nameOf returns a reference, so the same lambda reads the name in the search and sets it
        // here.
        nameOf(entry) = name;
        entries.append(entry);
        // The iterator is taken again after the append, which may reallocate the list; it now
        // points at the new last entry.
        it = std::prev(entries.end());
    }
    // Both columns of a pair are added, skipping those already listed: pairs (2, 5) and (5, 7) of
    // one teacher in one row give {2, 5, 7}.
    for (const int column : {a, b}) {
        if (!it->columns.contains(column))
            it->columns.append(column);
    }
}

template <typename Entry>
void sortEntries(QList<Entry> &entries) {
    for (Entry &entry : entries)
        std::sort(entry.columns.begin(), entry.columns.end());
    // A stable sort by row only, so entries of the same row keep the order addPair created them
    // in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.row < b.row; });
}

QStringList teacherNames(const DayGrid &grid) {
    QStringList names;
    forEachLessonCell(grid, [&names](int, int, const GridCell &cell) {
        // A teacher text may hold two names; each non-empty one is listed once for the whole day.
        const TeacherNames split = splitTeacherText(cell.teacher);
        for (const QString &name : {split.uch1, split.uch2}) {
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    });
    sortRussian(names);
    return names;
}

} // namespace

DayFindings DayFindings::collect(Session &session) {
    DayFindings findings;
    for (const TeacherClash &clash : markTeacherClashes(session)) {
        addPair(
            findings.teacherClashes, clash.row, clash.name,
            [](auto &entry) -> auto & { return entry.teacher; }, clash.start, clash.partner);
    }
    sortEntries(findings.teacherClashes);

    KabPoisk(session);
    for (const RoomClash &clash : kranvel::roomClashes(session.grid)) {
        addPair(
            findings.roomClashes, clash.row, clash.room,
            [](auto &entry) -> auto & { return entry.room; }, clash.first, clash.second);
    }
    sortEntries(findings.roomClashes);

    findings.withoutTeacher = lessonsWithoutTeacher(session.grid);

    const QHash<QString, int> idle = idleByTeacher(session);
    for (const QString &name : teacherNames(session.grid))
        findings.teachers.append({name, KolUrUUchVDen(session, name), idle.value(name)});
    findings.idleTotal = Okna(session, 2);
    return findings;
}

} // namespace kranvel
