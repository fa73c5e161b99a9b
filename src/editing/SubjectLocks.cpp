/*
 * Applies the subject lock list to the grid. CheckList clamps the row range and groups the lesson
 * cells of those rows by lesson text in a single pass. It then gives each selected list item its
 * cells. applyItem locks the cells of a ticked subject, possibly after one confirmation. For an
 * unticked subject it unlocks the cells outside frozen rows and bold cells. The remaining
 * functions pick the item and range for an edited cell, a changed tick or a full reset.
 */
#include "editing/SubjectLocks.h"

#include "model/GridCells.h"
#include "model/Session.h"
#include "model/UserPrompts.h"

#include <QHash>
#include <QList>

namespace kranvel {

namespace {

using Cells = QList<std::pair<int, int>>;

// The cells of rows y1..y2 by lesson text, each list in row order.
QHash<QStringView, Cells> cellsBySubject(const DayGrid &grid, int y1, int y2) {
    // The keys are views of the cells' lesson strings, so the hash is only valid while the grid
    // stays unchanged within one CheckList call.
    QHash<QStringView, Cells> cells;
    forEachCellIn(grid, y1, 1, y2, grid.klassvis(), [&cells](int i, int j, const GridCell &cell) {
        if (!cell.lesson.isEmpty())
            cells[cell.lesson].append({i, j});
    });
    return cells;
}

QString clashQuestion(const QString &subject) {
    return QStringLiteral("Предмет ") + subject + QStringLiteral(" имеет совпадение") +
           QLatin1Char('\r') + QStringLiteral("Все равно заблокировать?");
}

void applyItem(Session &session, UserPrompts &prompts, int ind, SubjectLockItem &item,
               const Cells &cells) {
    DayGrid &grid = session.grid;
    if (!item.ticked) {
        for (const auto &[i, j] : cells) {
            // Frozen rows and bold cells keep their locks when their subject is unticked.
            if (!grid.row(i).frozen && grid.cell(i, j).style != StyleBold)
                grid.unlock(i, j);
        }
        return;
    }
    // At most one question is asked per item: the first marked, unlocked cell triggers it. A
    // refusal unticks the item and returns before any cell is locked.
    if (ind == 1) {
        for (const auto &[i, j] : cells) {
            const GridCell &cell = grid.cell(i, j);
            if (!cell.marked() || cell.locked())
                continue;
            if (!prompts.ask(clashQuestion(item.subject))) {
                item.ticked = false;
                return;
            }
            break;
        }
    }
    for (const auto &[i, j] : cells) {
        if (!grid.cell(i, j).locked())
            grid.lock(i, j);
    }
}

} // namespace

void CheckList(Session &session, UserPrompts &prompts, int ind, int y1, int y2, int odna_stroka) {
    const DayGrid &grid = session.grid;
    y1 = qMax(y1, 1);
    y2 = qMin(y2, grid.rowCount());
    // For example, with 3 items, odna_stroka 3 returns at once. An empty list with -1 passes the
    // check, but then last is -1 and the loop does nothing.
    if (y1 > y2 || odna_stroka >= session.subjectLocks.size() || odna_stroka < -1)
        return;
    const QHash<QStringView, Cells> cells = cellsBySubject(grid, y1, y2);
    const int first = odna_stroka == -1 ? 0 : odna_stroka;
    const int last = odna_stroka == -1 ? int(session.subjectLocks.size()) - 1 : odna_stroka;
    for (int k = first; k <= last; ++k) {
        SubjectLockItem &item = session.subjectLocks[k];
        // A subject with no lesson in the rows gets an empty list, so ticking locks nothing and
        // unticking unlocks nothing.
        applyItem(session, prompts, ind, item, cells.value(item.subject));
    }
}

int subjectLockIndex(const Session &session, const QString &subject) {
    for (int k = 0; k < session.subjectLocks.size(); ++k) {
        if (session.subjectLocks.at(k).subject == subject)
            return k;
    }
    return -1;
}

void reapplySubjectLockOf(Session &session, UserPrompts &prompts, int i, int j) {
    const int index = subjectLockIndex(session, session.grid.cell(i, j).lesson);
    // A subject missing from the list (index -1) changes nothing. Otherwise its item is applied
    // over the whole grid with asking.
    if (index >= 0)
        CheckList(session, prompts, 1, 1, session.grid.rowCount(), index);
}

void sCheckListBox1ChangeCheck(Session &session, UserPrompts &prompts, int index) {
    // A tick change is ignored unless chek_pderm is 1.
    if (session.chek_pderm == 1)
        CheckList(session, prompts, 1, 1, session.grid.rowCount(), index);
}

void removeAllLocks(Session &session) {
    for (SubjectLockItem &item : session.subjectLocks)
        item.ticked = false;
    DayGrid &grid = session.grid;
    // The frozen flags stay set while every lesson cell is unlocked.
    forEachLessonCell(grid, [&grid](int i, int j, GridCell &) { grid.unlock(i, j); });
}

} // namespace kranvel
