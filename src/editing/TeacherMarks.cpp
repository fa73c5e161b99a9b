#include "editing/TeacherMarks.h"

#include "editing/GridBounds.h"
#include "model/GridCells.h"
#include "model/Session.h"
#include "model/TeacherText.h"

#include <QHash>
#include <QVarLengthArray>

namespace kranvel {

namespace {

// Whether one "\r"-terminated line of a load cell equals subject.
bool loadCellHasLine(QStringView cell, QStringView subject) {
    const qsizetype length = subject.size();
    for (qsizetype at = cell.indexOf(subject); at >= 0; at = cell.indexOf(subject, at + 1)) {
        const bool startsLine = at == 0 || cell.at(at - 1) == QLatin1Char('\r');
        const bool endsLine =
            at + length < cell.size() && cell.at(at + length) == QLatin1Char('\r');
        if (startsLine && endsLine)
            return true;
    }
    return false;
}

// The per-call lookups of teacher resolution, built on first use.
class TeacherResolver {
public:
    explicit TeacherResolver(const Session &session)
        : m_session(session) {}

    // The teachers of subject in class column, joined by ", ", in the order of the index.
    QString teachersOf(const QString &subject, int column) {
        buildIndex();
        const int k = m_subjects.value(subject, -1);
        if (k < 0)
            return QString();
        QString teachers;
        const QString &names = m_session.RaspUrPredm.uchitel.at(k);
        qsizetype start = 0;
        for (qsizetype end = names.indexOf(QLatin1Char(',')); end >= 0;
             start = end + 1, end = names.indexOf(QLatin1Char(','), start)) {
            const QStringView name = QStringView(names).mid(start, end - start);
            if (name.isEmpty() || !teaches(name, subject, column))
                continue;
            if (!teachers.isEmpty())
                teachers += QLatin1String(", ");
            teachers += name;
        }
        return teachers;
    }

private:
    void buildIndex() {
        if (m_built)
            return;
        m_built = true;
        const TUchPredm &index = m_session.RaspUrPredm;
        const qsizetype subjects =
            qMin(qMin(qsizetype(index.Count), index.predmet.size()), index.uchitel.size());
        for (qsizetype k = subjects - 1; k >= 0; --k)
            m_subjects.insert(index.predmet.at(k), int(k));
        const TMasRecord2 &load = m_session.mas_Nagruzka;
        const qsizetype teachers = qMin(m_session.mas_Ped.size(), load.size());
        for (qsizetype r = teachers - 1; r >= 0; --r) {
            if (load.at(r).size() > 1)
                m_teacherRows.insert(QStringView(load.at(r).at(1)), int(r));
        }
    }

    // Whether the first load row named name lists subject for the class column.
    bool teaches(QStringView name, const QString &subject, int column) const {
        const int r = m_teacherRows.value(name, -1);
        if (r < 0)
            return false;
        const QStringList &row = m_session.mas_Nagruzka.at(r);
        const int field = column + NagruzkaFirstClassField - 1;
        return field < row.size() && loadCellHasLine(row.at(field), subject);
    }

    const Session &m_session;
    bool m_built = false;
    QHash<QString, int> m_subjects;
    QHash<QStringView, int> m_teacherRows;
};

// Teacher colours of the current load, looked up once per name and call.
class ColourCache {
public:
    explicit ColourCache(const TMasRecord2 &load)
        : m_load(load) {}

    Argb of(QStringView name) {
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
    QVarLengthArray<QStringView, 64> teachers(columns + 1);
    for (int b = 1; b <= grid.rowCount(); ++b) {
        for (int a = 1; a <= columns; ++a)
            teachers[a] = grid.cell(b, a).teacher;
        for (int a = 1; a <= columns; ++a) {
            GridCell &start = grid.cell(b, a);
            if (start.lesson.isEmpty() || start.marked() || start.teacher.isEmpty())
                continue;
            const TeacherNameViews names = splitTeacherView(start.teacher);
            for (int i = 1; i <= columns; ++i) {
                if (i == a || !(containsName(teachers[i], names.uch1) ||
                                containsName(teachers[i], names.uch2)))
                    continue;
                markCell(start, names, colours);
                markCell(grid.cell(b, i), names, colours);
                if (!found)
                    continue;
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
        if (!focusedLesson || !isLessonCell(grid, focusedLesson->row, focusedLesson->column))
            return;
        selected = grid.cell(focusedLesson->row, focusedLesson->column).teacher;
    }
    ColourCache colours(session.mas_Nagruzka);
    forEachLessonCell(grid, [&](int, int, GridCell &cell) {
        if (cell.teacher.isEmpty() || cell.marked())
            return;
        const TeacherNameViews names = splitTeacherView(cell.teacher);
        if (containsName(selected, names.uch1) || containsName(selected, names.uch2))
            markCell(cell, names, colours);
    });
}

} // namespace

void PoiskUchit(Session &session, const QString &uchitel, int reg,
                std::optional<CellPos> focusedLesson) {
    resetMarks(session.grid);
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
    resetMarks(session.grid);
    QList<TeacherClash> found;
    markClashes(session, &found);
    return found;
}

} // namespace kranvel
