/*
 * Shows one teacher's week from the template and moves a template lesson to another weekday slot.
 * RaspisanieUcitelya stores the source cell and mode. RaspUchSetki fills m_week, reading the
 * weekday being edited from the live grid. Cell clicks pick the target slot. Rectangle44Click
 * writes the lesson and room into the target day's Setka, empties the source in both Setka and the
 * grid, and redoes the marks within one history step. Each call reads state stored by the one
 * before it, so they must come in this order.
 */
#include "editing/TeacherWeek.h"

#include "editing/EditHistory.h"
#include "editing/GridBounds.h"
#include "editing/IdlePeriods.h"
#include "editing/RoomClashes.h"
#include "editing/TeacherMarks.h"
#include "model/Session.h"
#include "model/TeacherText.h"
#include "model/UserPrompts.h"
#include "timetable/GridShape.h"

#include <QRandomGenerator>

namespace kranvel {

namespace {

// Whether one of the "\r"-terminated lines of a load cell is subject.
bool teaches(const QString &loadCell, const QString &subject) {
    const QStringList lines = loadCell.split(QLatin1Char('\r'));
    // The piece after the last '\r' is skipped, so only terminated lines count. "Физика\r" splits
    // into "Физика" and "", and only the first is compared.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        if (lines.at(k) == subject)
            return true;
    }
    return false;
}

QString &templateCell(TMasRecord2 &table, int row, int column) {
    // The table and the row are both grown first, so the returned reference is always in range.
    // New entries are empty strings.
    if (table.size() <= row)
        table.resize(row + 1);
    QStringList &cells = table[row];
    if (cells.size() <= column)
        cells.resize(column + 1);
    return cells[column];
}

} // namespace

QString TeacherWeekGrid::text(int day, int lesson) const {
    if (day < 1 || day > 7)
        return QString();
    // A lesson outside the stored rows gives an empty text rather than failing.
    return cells.at(day).value(lesson - 1);
}

const QStringList &TeacherWeek::invitations() {
    static const QStringList texts{
        QStringLiteral("Вот сюда хочу"), QStringLiteral("А может сюда?"),
        QStringLiteral("Вот тут будет"), QStringLiteral("Тут хорошо бы"),
        QStringLiteral("Давайте сюда?"),
    };
    return texts;
}

TeacherWeek::TeacherWeek(Session &session, EditHistory *history)
    : m_session(session)
    , m_history(history) {
}

TeacherWeek::Opening TeacherWeek::RaspisanieUcitelya(int y, int x, int reg) {
    Opening opening;
    const DayGrid &grid = m_session.grid;
    if (!isLessonCell(grid, y, x))
        return opening;
    m_yStar = y;
    m_x = x;
    // Any reg other than 1 is treated as 0, the view-only mode.
    m_reg = reg == 1 ? 1 : 0;
    const GridCell &cell = grid.cell(y, x);
    if (cell.teacher.isEmpty()) {
        opening.message =
            cell.lesson.isEmpty()
                ? QStringLiteral("Шутите?\r\nПредмет не указан.")
                : QStringLiteral(
                      "По данному предмету в данном классе\r\nне указан учитель в нагрузке");
        return opening;
    }
    // Only ", " means two teachers. A bare comma takes the single-teacher path with the whole
    // text.
    if (cell.teacher.contains(QLatin1String(", "))) {
        const TeacherNames names = splitTeacherText(cell.teacher);
        opening.choice = QStringList{names.uch1, names.uch2};
    } else {
        opening.teacher = cell.teacher;
    }
    return opening;
}

QString TeacherWeek::templateLesson(int d, int q, int j) const {
    // The weekday being edited is read from the grid, so edits not yet stored in Setka are
    // counted.
    if (m_session.mode == Mode::Template && d == m_session.vibr_den_set)
        return isLessonCell(m_session.grid, q, j) ? m_session.grid.cell(q, j).lesson : QString();
    return m_session.Setka[d].SetkaMasUr.value(q).value(j);
}

const TeacherWeekGrid &TeacherWeek::RaspUchSetki(const QString &uch) {
    TeacherWeekGrid week;
    const int rows = m_session.grid.rowCount();
    const int columns = m_session.grid.klassvis();
    week.rows = rows;
    if (m_reg == 1) {
        const GridCell &cell = m_session.grid.cell(m_yStar, m_x);
        week.title = QStringLiteral("На какой день перенести ") + cell.lesson.toUpper() +
                     QStringLiteral(" для ") + m_session.grid.header(m_x) +
                     QStringLiteral(" класса ?");
    } else {
        week.title = viewTitle();
    }

    const QStringList *load = nullptr;
    // The first load row whose field 1 equals uch is used. With none, the q loop never runs and
    // every day stays empty.
    for (const QStringList &row : std::as_const(m_session.mas_Nagruzka)) {
        if (row.value(1) == uch) {
            load = &row;
            break;
        }
    }
    int lines = 0;
    for (int d = 1; d <= 7; ++d) {
        QStringList &day = week.cells[d];
        day = QStringList(rows);
        for (int q = 1; q <= rows && load; ++q) {
            QString text;
            for (int j = 1; j <= columns; ++j) {
                const QString u = templateLesson(d, q, j);
                // A lesson is listed only when the teacher's load for that class has its subject
                // as a terminated line.
                if (u.isEmpty() || !teaches(load->value(NagruzkaFirstClassField + j - 1), u))
                    continue;
                text += u + QStringLiteral(" ( ") +
                        NamKlass(m_session, m_session.mas_Klass.value(j - 1).value(1)) +
                        QStringLiteral(" )") + QLatin1Char('\r');
            }
            if (!text.isEmpty()) {
                // The count is taken before the trailing '\r' is chopped, so it equals the line
                // count. Two lines give a rowHeight of 42.
                lines = qMax(lines, int(text.count(QLatin1Char('\r'))));
                text.chop(1);
            }
            day[q - 1] = text;
        }
    }
    week.rowHeight = TeacherWeekGrid::LineHeight * qMax(lines, 1);

    if (m_reg == 1) {
        for (int k = 1; k <= 7; ++k) {
            for (int q = 1; q <= rows; ++q) {
                QString &text = week.cells[k][q - 1];
                // In move mode, the whole current weekday is crossed out, and so is each slot
                // where the class already has a lesson while the teacher is free. Slots showing
                // the teacher's own lessons are already non-empty.
                if (k == m_session.vibr_den_set ||
                    (!templateLesson(k, q, m_x).isEmpty() && text.isEmpty()))
                    text = crossedOut();
            }
        }
    }
    m_week = week;
    return m_week;
}

void TeacherWeek::shown() {
    m_dayNew = 1;
    m_rowNew = 1;
}

std::optional<QString> TeacherWeek::StringGrid3CellClick(int i, int j, QRandomGenerator &random) {
    // Column 0 is the number column and is accepted here.
    if (m_reg != 1 || m_week.rows < 1 || i < 0 || i >= m_week.rows || j < 0 || j > 7)
        return std::nullopt;
    // bounded(1, 6) yields 1..5, so the index covers the five invitations.
    QString text = invitations().at(int(random.bounded(1, 6)) - 1);
    // The number column's text is never empty, so it always gives the refusal. It still sets
    // m_dayNew to 0, which Rectangle44Click then treats as not free.
    const QString cell = j == 0 ? QString::number(i + 1) : m_week.cells[j].value(i);
    if (!cell.isEmpty())
        text = refusal();
    m_dayNew = j;
    m_rowNew = i + 1;
    return text;
}

bool TeacherWeek::Rectangle44Click(bool rowSelected, UserPrompts &prompts) {
    if (!rowSelected) {
        prompts.inform(QStringLiteral("Выберите свободный урок"));
        return false;
    }
    const bool free = m_dayNew >= 1 && m_dayNew <= 7 && m_rowNew >= 1 && m_rowNew <= m_week.rows &&
                      m_week.text(m_dayNew, m_rowNew).isEmpty();
    if (!free) {
        prompts.inform(QStringLiteral("Вы же видите, что тут занято"));
        return false;
    }
    DayGrid &grid = m_session.grid;
    if (!isLessonCell(grid, m_yStar, m_x))
        return false;
    // The history step opens before any change and closes after the marks are redone.
    if (m_history)
        m_history->begin({m_yStar, m_x});
    GridCell &cell = grid.cell(m_yStar, m_x);
    TSetkaMas &target = m_session.Setka[m_dayNew];
    templateCell(target.SetkaMasUr, m_rowNew, m_x) = cell.lesson;
    templateCell(target.SetkaMasKab, m_rowNew, m_x) = cell.room;
    TSetkaMas &source = m_session.Setka[m_session.vibr_den_set];
    // The source is cleared in the Setka of the weekday shown, vibr_den_set.
    templateCell(source.SetkaMasUr, m_yStar, m_x).clear();
    templateCell(source.SetkaMasKab, m_yStar, m_x).clear();

    grid.unlock(m_yStar, m_x);
    cell.lesson.clear();
    cell.room.clear();
    // An empty cell keeps no teacher, or it would clash and count idle periods.
    cell.teacher.clear();
    // Teacher marks, room marks and, when shown, idle counts are redone for the grid without the
    // moved lesson.
    PoiskUchit(m_session, QString(), 0);
    KabPoisk(m_session);
    if (m_session.showIdle)
        Okna(m_session, 1);
    if (m_history)
        m_history->commit({m_yStar, m_x});
    return true;
}

} // namespace kranvel
