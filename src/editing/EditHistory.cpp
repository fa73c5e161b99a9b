/*
 * Records undo steps as differences between a snapshot and the session. begin copies the grid, the
 * weekly template Setka and the subject lock ticks. commit compares them with the session and
 * keeps only the changed cells, row frozen flags, template entries, ticks and note; it then clears
 * the redo list and drops the oldest step past the cap. undo and redo write the before or after
 * values back through apply and run the day's checks again. restart and follow drop the whole
 * history when the grid's shape or the day being edited changes.
 */
#include "editing/EditHistory.h"

#include "editing/GridBounds.h"
#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/TeacherMarks.h"
#include "model/GridChecks.h"
#include "timetable/LessonTotals.h"

namespace kranvel {

namespace {

// The part of a cell a step restores; colours and idle markers are checked again instead.
bool sameContent(const GridCell &a, const GridCell &b) {
    // Fields not compared here never enter a step, so a change to them alone gives an empty step,
    // which commit drops.
    return a.lesson == b.lesson && a.room == b.room && a.teacher == b.teacher &&
           a.style == b.style && a.lockLabel == b.lockLabel;
}

bool sameTicks(const QList<SubjectLockItem> &a, const QList<SubjectLockItem> &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype k = 0; k < a.size(); ++k) {
        // Subject and tick are compared position by position, so the same ticks in another order
        // count as a change.
        if (a.at(k).subject != b.at(k).subject || a.at(k).ticked != b.at(k).ticked)
            return false;
    }
    return true;
}

// Ticks are ignored here: apply uses this to restore ticks only onto a list with the same subjects
// in the same order.
bool sameSubjects(const QList<SubjectLockItem> &a, const QList<SubjectLockItem> &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (a.at(k).subject != b.at(k).subject)
            return false;
    }
    return true;
}

// The entries of one template table that differ.
void diffTable(const TMasRecord2 &before, const TMasRecord2 &after, int day, bool room,
               QList<EditStep::TemplateEntry> &entries) {
    if (before == after)
        return;
    // Index 0 of rows and columns is skipped. value() gives an empty list or string past the end,
    // so a row missing on one side is compared with empty: with 3 rows before and 5 after, rows 3
    // and 4 are compared with empty lists.
    const qsizetype rows = qMax(before.size(), after.size());
    for (qsizetype i = 1; i < rows; ++i) {
        const QStringList rowBefore = before.value(i);
        const QStringList rowAfter = after.value(i);
        if (rowBefore == rowAfter)
            continue;
        const qsizetype columns = qMax(rowBefore.size(), rowAfter.size());
        for (qsizetype j = 1; j < columns; ++j) {
            const QString was = rowBefore.value(j);
            const QString is = rowAfter.value(j);
            if (was != is)
                entries.append({day, int(i), int(j), room, was, is});
        }
    }
}

// The cell (row, column) of a template table, which grows to hold it.
QString &templateCell(TMasRecord2 &table, int row, int column) {
    // Resizing fills with empty rows and strings, so restoring an entry beyond the table's current
    // size extends the table.
    if (table.size() <= row)
        table.resize(row + 1);
    QStringList &cells = table[row];
    if (cells.size() <= column)
        cells.resize(column + 1);
    return cells[column];
}

// The checks that follow an undone or redone step; the selected teacher is the one of focus.
void recheckDay(Session &session, CellPos focus, Recheck recheck) {
    std::optional<CellPos> focusedLesson;
    // Only an unlocked focus inside the grid is handed to PoiskUchit; otherwise it gets none.
    if (isLessonCell(session.grid, focus.row, focus.column) &&
        !session.grid.cell(focus.row, focus.column).locked())
        focusedLesson = focus;
    PoiskUchit(session, QString(), 1, focusedLesson);
    KabPoisk(session);
    // With showIdle off, mode 0 clears the idle markers instead of writing them.
    Okna(session, session.showIdle ? 1 : 0);
    if (recheck == Recheck::WholeDay) {
        MaxUrVsego(session);
        // Without a checks object the missing-teacher check is skipped.
        if (session.checks)
            session.checks->checkMissingTeachers();
    }
}

} // namespace

bool EditStep::isEmpty() const {
    // rowCount, klassvis, focus and recheck are not content, so a step holding only them is empty.
    return cells.isEmpty() && rows.isEmpty() && templateEntries.isEmpty() && !ticksChanged &&
           !noteChanged;
}

EditHistory::EditHistory(Session &session, int cap)
    : m_session(session)
    , m_cap(qMax(cap, 1))
    , m_day(currentDay()) {
}

EditHistory::Day EditHistory::currentDay() const {
    Day day;
    day.mode = m_session.mode;
    // Template mode is keyed by weekday and timetable mode by date; the unused field stays
    // default, so it never affects equality.
    if (day.mode == Mode::Template)
        day.weekday = m_session.vibr_den_set;
    else
        day.date = m_session.targetDate;
    return day;
}

void EditHistory::begin(CellPos focus) {
    // While a non-typed step is open, further begin calls are ignored and that step keeps
    // collecting changes until its commit.
    if (m_open && !m_typing)
        return;
    if (m_open)
        commit(m_focus);
    m_open = true;
    m_typing = false;
    m_focus = focus;
    // Full copies: the snapshot is later compared cell by cell with the session.
    m_grid = m_session.grid;
    m_setka = m_session.Setka;
    m_ticks = m_session.subjectLocks;
}

void EditHistory::beginTyping(CellPos cell) {
    // Further keystrokes in the same cell stay in one step.
    if (m_open && m_typing && m_focus == cell)
        return;
    // A non-typed open step is never turned into a typed edit.
    if (m_open && !m_typing)
        return;
    begin(cell);
    m_typing = true;
}

void EditHistory::endTyping() {
    if (m_open && m_typing)
        commit(m_focus);
}

void EditHistory::cancel() {
    m_open = false;
    m_typing = false;
    m_grid = DayGrid();
    m_setka = TSetka();
    m_ticks.clear();
}

void EditHistory::commit(CellPos focus, Recheck recheck) {
    if (!m_open)
        return;
    EditStep step = diff();
    step.focusBefore = m_focus;
    step.focusAfter = focus;
    step.recheck = recheck;
    // The open state and snapshot are cleared before the step is stored, whether or not it turns
    // out empty.
    cancel();
    if (step.isEmpty())
        return;
    // The redo steps followed from the state before this new step, so they are dropped.
    m_redo.clear();
    m_undo.append(std::move(step));
    // A commit adds one step, so removing the oldest one keeps the list at the cap.
    if (m_undo.size() > m_cap)
        m_undo.removeFirst();
}

EditStep EditHistory::diff() const {
    EditStep step;
    const DayGrid &now = m_session.grid;
    step.rowCount = now.rowCount();
    step.klassvis = now.klassvis();
    // With a changed shape the step carries only rowCount and klassvis, so it is empty and commit
    // drops it.
    if (m_grid.rowCount() != now.rowCount() || m_grid.klassvis() != now.klassvis())
        return step;
    for (int i = 1; i <= now.rowCount(); ++i) {
        for (int j = 1; j <= now.klassvis(); ++j) {
            const GridCell &before = m_grid.cell(i, j);
            const GridCell &after = now.cell(i, j);
            if (!sameContent(before, after))
                step.cells.append({i, j, before, after});
        }
        if (m_grid.row(i).frozen != now.row(i).frozen)
            step.rows.append({i, m_grid.row(i), now.row(i)});
    }
    // Weekdays 1 to 7 are compared; index 0 of Setka is not.
    for (int d = 1; d <= 7; ++d) {
        diffTable(m_setka[d].SetkaMasUr, m_session.Setka[d].SetkaMasUr, d, false,
                  step.templateEntries);
        diffTable(m_setka[d].SetkaMasKab, m_session.Setka[d].SetkaMasKab, d, true,
                  step.templateEntries);
    }
    if (!sameTicks(m_ticks, m_session.subjectLocks)) {
        step.ticksChanged = true;
        step.ticksBefore = m_ticks;
        step.ticksAfter = m_session.subjectLocks;
    }
    if (m_grid.note != now.note) {
        step.noteChanged = true;
        step.noteBefore = m_grid.note;
        step.noteAfter = now.note;
    }
    return step;
}

bool EditHistory::canUndo() const {
    // While typing, undo is allowed even with an empty list, because undo first commits the typed
    // edit.
    return (!m_open || m_typing) && (!m_undo.isEmpty() || m_typing);
}

bool EditHistory::canRedo() const {
    return !m_open && !m_redo.isEmpty();
}

bool EditHistory::fits(const EditStep &step) const {
    return step.rowCount == m_session.grid.rowCount() && step.klassvis == m_session.grid.klassvis();
}

std::optional<CellPos> EditHistory::undo() {
    if (m_open && !m_typing)
        return std::nullopt;
    endTyping();
    if (m_undo.isEmpty())
        return std::nullopt;
    // A step taken on a grid of another shape cannot be written back cell by cell, so the whole
    // history is dropped.
    if (!fits(m_undo.last())) {
        restart();
        return std::nullopt;
    }
    EditStep step = m_undo.takeLast();
    const std::optional<CellPos> focus = apply(step, false);
    m_redo.append(std::move(step));
    return focus;
}

std::optional<CellPos> EditHistory::redo() {
    if (m_open || m_redo.isEmpty())
        return std::nullopt;
    if (!fits(m_redo.last())) {
        restart();
        return std::nullopt;
    }
    EditStep step = m_redo.takeLast();
    const std::optional<CellPos> focus = apply(step, true);
    m_undo.append(std::move(step));
    return focus;
}

std::optional<CellPos> EditHistory::apply(const EditStep &step, bool forward) {
    DayGrid &grid = m_session.grid;
    for (const EditStep::Cell &cell : step.cells)
        grid.cell(cell.row, cell.column) = forward ? cell.after : cell.before;
    for (const EditStep::Row &row : step.rows)
        grid.row(row.row) = forward ? row.after : row.before;
    for (const EditStep::TemplateEntry &entry : step.templateEntries) {
        TSetkaMas &day = m_session.Setka[entry.day];
        templateCell(entry.room ? day.SetkaMasKab : day.SetkaMasUr, entry.row, entry.column) =
            forward ? entry.after : entry.before;
    }
    // Ticks come back only while the current subject list matches the step's, so a list whose
    // subjects have changed keeps its current ticks.
    if (step.ticksChanged && sameSubjects(step.ticksBefore, m_session.subjectLocks))
        m_session.subjectLocks = forward ? step.ticksAfter : step.ticksBefore;
    if (step.noteChanged)
        grid.note = forward ? step.noteAfter : step.noteBefore;
    const CellPos focus = forward ? step.focusAfter : step.focusBefore;
    recheckDay(m_session, focus, step.recheck);
    return focus;
}

void EditHistory::restart() {
    cancel();
    m_undo.clear();
    m_redo.clear();
    m_day = currentDay();
}

void EditHistory::follow() {
    // Day has only an equality operator, so a difference is tested by negating it.
    if (!(currentDay() == m_day))
        restart();
}

} // namespace kranvel
