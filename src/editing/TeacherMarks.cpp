/*
 * Recolours the lesson cells for teacher marks. Every pass first resets the cells to black text on
 * white. With reg 1 it then fills empty teacher texts through TeacherResolver. Depending on the
 * display mode, it colours teacher clashes within each row or the lessons of one selected teacher.
 * Colours come from the load through a cache that lives for one call, and the cache keys view
 * names inside the grid's teacher texts.
 */
#include "editing/TeacherMarks.h"

#include "editing/GridBounds.h"
#include "editing/TeacherResolver.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/TeacherText.h"

#include <QHash>
#include <QVarLengthArray>

namespace kranvel {

namespace {

// Teacher colours of the current load, looked up once per name and call.
class ColourCache {
public:
    explicit ColourCache(const TMasRecord2 &load)
        : m_load(load) {}

    Argb of(QStringView name) {
        // Keys are views into the cells' teacher strings, valid only during the one pass that owns
        // the cache.
        auto it = m_colours.constFind(name);
        if (it == m_colours.constEnd())
            it = m_colours.insert(name, teacherColor(m_load, name.toString()));
        return *it;
    }

private:
    const TMasRecord2 &m_load;
    QHash<QStringView, Argb> m_colours;
};

// Gives the cell the colour of its names, the second winning, and white text.
void markCell(GridCell &cell, TeacherNameViews names, ColourCache &colours) {
    if (!names.uch1.isEmpty())
        cell.background = colours.of(names.uch1);
    // When both names are present, the second name's colour overwrites the first.
    if (!names.uch2.isEmpty())
        cell.background = colours.of(names.uch2);
    cell.lessonColor = colors::White;
}

void resetMarks(DayGrid &grid) {
    forEachLessonCell(grid, [](int, int, GridCell &cell) {
        cell.lessonColor = colors::Black;
        cell.background = colors::White;
    });
}

void resolveTeachers(Session &session) {
    TeacherResolver resolver(session);
    forEachLessonCell(session.grid, [&resolver](int, int column, GridCell &cell) {
        if (!cell.lesson.isEmpty() && cell.teacher.isEmpty())
            cell.teacher = resolver.teachersOf(cell.lesson, column);
    });
}

// Marks the clashes of the rows; each pair met is added to found when it is given.
void markClashes(Session &session, QList<TeacherClash> *found = nullptr) {
    DayGrid &grid = session.grid;
    const int columns = grid.klassvis();
    ColourCache colours(session.mas_Nagruzka);
    // Index 0 is unused, so columns 1..columns fit. Up to 63 columns need no heap allocation.
    QVarLengthArray<QStringView, 64> teachers(columns + 1);
    for (int b = 1; b <= grid.rowCount(); ++b) {
        for (int a = 1; a <= columns; ++a)
            teachers[a] = grid.cell(b, a).teacher;
        for (int a = 1; a <= columns; ++a) {
            GridCell &start = grid.cell(b, a);
            // A cell coloured earlier in the row, for example as a partner, starts no search of
            // its own.
            if (start.lesson.isEmpty() || start.marked() || start.teacher.isEmpty())
                continue;
            const TeacherNameViews names = splitTeacherView(start.teacher);
            for (int i = 1; i <= columns; ++i) {
                // The test is a substring test of the start's names inside the partner's whole
                // teacher text, so it need not hold in the other direction.
                if (i == a || !(containsName(teachers[i], names.uch1) ||
                                containsName(teachers[i], names.uch2)))
                    continue;
                markCell(start, names, colours);
                markCell(grid.cell(b, i), names, colours);
                if (!found)
                    continue;
                // One entry is added per matching name, so a partner that holds both names gives
                // two clashes for the same pair.
                for (const QStringView name : {names.uch1, names.uch2}) {
                    if (containsName(teachers[i], name))
                        found->append({b, a, i, name.toString()});
                }
            }
        }
    }
}

void markTeacher(Session &session, const QString &uchitel, std::optional<CellPos> focusedLesson) {
    DayGrid &grid = session.grid;
    QString selected = uchitel;
    if (selected.isEmpty()) {
        // With no focus, or focus outside the lesson cells, nothing is marked.
        if (!focusedLesson || !isLessonCell(grid, focusedLesson->row, focusedLesson->column))
            return;
        selected = grid.cell(focusedLesson->row, focusedLesson->column).teacher;
    }
    ColourCache colours(session.mas_Nagruzka);
    forEachLessonCell(grid, [&](int, int, GridCell &cell) {
        if (cell.teacher.isEmpty() || cell.marked())
            return;
        const TeacherNameViews names = splitTeacherView(cell.teacher);
        // Here a cell's names are looked for inside the selected teacher text, the reverse of the
        // clash test.
        if (containsName(selected, names.uch1) || containsName(selected, names.uch2))
            markCell(cell, names, colours);
    });
}

} // namespace

void PoiskUchit(Session &session, const QString &uchitel, int reg,
                std::optional<CellPos> focusedLesson) {
    resetMarks(session.grid);
    // Resolution runs before marking, so the filled-in teachers take part in it.
    if (reg == 1)
        resolveTeachers(session);
    switch (session.displayMode) {
    case DisplayMode::Clashes:
        markClashes(session);
        break;
    case DisplayMode::SelectedTeacher:
        markTeacher(session, uchitel, focusedLesson);
        break;
    case DisplayMode::None:
        break;
    }
}

QList<TeacherClash> markTeacherClashes(Session &session) {
    // markClashes only adds colours, so the old marks must be cleared first.
    resetMarks(session.grid);
    QList<TeacherClash> found;
    markClashes(session, &found);
    return found;
}

} // namespace kranvel
