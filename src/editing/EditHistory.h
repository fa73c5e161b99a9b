#pragma once

#include "editing/CellPos.h"
#include "model/Session.h"

#include <QDate>
#include <QList>

#include <optional>

namespace kranvel {

// What is checked again after a step is undone or redone.
enum class Recheck {
    Marks,    // teachers, clash colours, room clashes, idle markers
    WholeDay, // the same, the last used lessons and the lessons without a teacher
};

// One undoable change of the day: the cells, rows, template entries and subject lock ticks it
// changed, each as it was before and after.
struct EditStep {
    struct Cell {
        int row = 0;
        int column = 0;
        GridCell before;
        GridCell after;
    };
    struct Row {
        int row = 0;
        GridRow before;
        GridRow after;
    };
    struct TemplateEntry {
        int day = 0;
        int row = 0;
        int column = 0;
        bool room = false; // SetkaMasKab, else SetkaMasUr
        QString before;
        QString after;
    };

    QList<Cell> cells;
    QList<Row> rows;
    QList<TemplateEntry> templateEntries;
    bool ticksChanged = false;
    QList<SubjectLockItem> ticksBefore;
    QList<SubjectLockItem> ticksAfter;
    bool noteChanged = false;
    QString noteBefore;
    QString noteAfter;
    CellPos focusBefore; // the cell to go to after undo; {0, 0}: the focus stays
    CellPos focusAfter;  // after redo
    Recheck recheck = Recheck::Marks;
    int rowCount = 0; // the shape of the grid the step was taken on
    int klassvis = 0;

    bool isEmpty() const;
};

// The undo history of the day or template weekday being edited: a list of steps over the
// grid's records, the weekly template and the subject lock ticks, capped at a number of steps.
//
// A step is recorded by opening it before a change and committing it afterwards: the history
// remembers the day as it stood and keeps only what differs when the step is committed. A
// typed edit is a step that stays open while the user types in one cell and is committed when
// the cell is left; opening any other step commits it first.
class EditHistory {
public:
    static constexpr int DefaultCap = 200;

    explicit EditHistory(Session &session, int cap = DefaultCap);

    // Opens a step; focus is where undo leaves the focus. An open typed edit is committed
    // first; an open step of another kind stays open and this call does nothing.
    void begin(CellPos focus = {});
    // Commits the open step: what changed since begin() becomes a step (no change, no step);
    // focus is where redo leaves the focus. Nothing happens when no step is open.
    void commit(CellPos focus = {}, Recheck recheck = Recheck::Marks);
    // Drops the open step without recording it.
    void cancel();

    // Runs action as one step, the focus going to focus after undo and redo.
    template <typename Action>
    void record(CellPos focus, Action action, Recheck recheck = Recheck::Marks) {
        begin(focus);
        action();
        commit(focus, recheck);
    }

    // A typed edit of cell: opened at the first change of its text, unless one is open for
    // the same cell. Another open typed edit is committed first.
    void beginTyping(CellPos cell);
    // The cell being typed in was left: its typed edit is committed.
    void endTyping();

    bool isOpen() const { return m_open; }
    bool canUndo() const;
    bool canRedo() const;
    int undoCount() const { return int(m_undo.size()); }
    int redoCount() const { return int(m_redo.size()); }

    // Puts the day back as it was before the last step (an open typed edit is committed first)
    // and checks it again; returns the cell to go to. Nothing when there is nothing to undo, a
    // step other than a typed edit is open, or the grid has changed its shape since.
    std::optional<CellPos> undo();
    // Makes the last undone step again and checks the day; returns the cell to go to.
    std::optional<CellPos> redo();

    // Forgets every step; the history now belongs to the day the session shows.
    void restart();
    // After a save: the history is forgotten when the day is saved as another date than the
    // one it belongs to.
    void follow();

private:
    struct Day {
        Mode mode = Mode::Timetable;
        QDate date;
        int weekday = 0;
        bool operator==(const Day &) const = default;
    };

    Day currentDay() const;
    EditStep diff() const;
    std::optional<CellPos> apply(const EditStep &step, bool forward);
    bool fits(const EditStep &step) const;

    Session &m_session;
    int m_cap;
    QList<EditStep> m_undo;
    QList<EditStep> m_redo;
    Day m_day;

    // The open step: the day as it stood when it was opened.
    bool m_open = false;
    bool m_typing = false;
    CellPos m_focus;
    DayGrid m_grid;
    TSetka m_setka;
    QList<SubjectLockItem> m_ticks;
};

} // namespace kranvel
