#include "export/TemplateLayout.h"

#include "export/DayLayout.h"
#include "export/LayoutCells.h"
#include "model/Session.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

// Size of the day names in the document, in points.
constexpr int DayNameSize = 12;
// Widths of the day-name and the lesson-number columns in the document, in points.
constexpr double DayColumnWidth = 30;
constexpr double NumberColumnWidth = 16;
// Empty rows between the two tables of "две разные таблицы" in the worksheet.
constexpr int SheetTableGap = 4;

// What every template table reads.
struct Week {
    const Session &session;
    bool rowLayout;
    bool rooms; // "выгружать в сетку"

    QString header(int i) const { return session.grid.header(i); }

    // The template's lesson of weekday k, template row r, class column i, with its room
    // when the rooms go into the export.
    DocCell lesson(int k, int r, int i) const {
        const TSetkaMas &day = session.Setka[k];
        QString text = day.SetkaMasUr.value(r).value(i);
        if (rooms)
            text += QStringLiteral("\r\n") + day.SetkaMasKab.value(r).value(i);
        return layout::plain(text);
    }
};

DocCell dayName(int k, bool document) {
    DocCell cell = layout::bold(daySet(k), false, document ? DayNameSize : 0);
    cell.upward = true;
    return cell;
}

// Writes one template table onto the worksheet: classes x1..x2, the template rows after vt_y,
// smes_y rows above it.
void ExcelSaveSetka(SheetLayout &sheet, const Week &w, const TMas_St &mas_st, int x1, int x2,
                    int vt_y, int smes_y, int max_obs) {
    DocTable &t = sheet.cells;
    const int h = smes_y + 1;
    if (w.rowLayout) {
        for (int i = x1; i <= x2; ++i)
            t.at(h, i - x1 + 3) = layout::bold(w.header(i));
        t.at(h, 2) = layout::bold(layout::numero());
        int s = 2;
        for (int k = 1; k <= 7; ++k) {
            if (mas_st.st[2][k] != 1)
                continue;
            const int n = mas_st.st[1][k];
            t.merge({smes_y + s, 1, smes_y + s + n - 1, 1});
            t.at(smes_y + s, 1) = dayName(k, false);
            for (int j = 1; j <= n; ++j) {
                t.at(smes_y + s + j - 1, 2) = layout::number(j);
                for (int i = x1; i <= x2; ++i)
                    t.at(smes_y + s + j - 1, i - x1 + 3) = w.lesson(k, vt_y + j, i);
            }
            s += n;
        }
        sheet.borders.append({h, 1, smes_y + 1 + mas_st.st[1][8], x2 - x1 + 3});
        return;
    }

    for (int j = 1; j <= max_obs; ++j)
        t.at(h, j + 2) = layout::number(j);
    t.at(h, 2) = layout::bold(layout::numero());
    int s = 2;
    const int c = x2 - x1 + 1;
    for (int k = 1; k <= 7; ++k) {
        if (mas_st.st[2][k] != 1)
            continue;
        t.merge({smes_y + s, 1, smes_y + s + c - 1, 1});
        t.at(smes_y + s, 1) = dayName(k, false);
        for (int i = x1; i <= x2; ++i) {
            const int R = smes_y + s + (i - x1);
            t.at(R, 2) = layout::bold(w.header(i));
            for (int j = 1; j <= max_obs; ++j)
                t.at(R, j + 2) = w.lesson(k, vt_y + j, i);
        }
        s += c;
    }
    sheet.borders.append({h, 1, smes_y + 1 + mas_st.st[2][8], max_obs + 2});
}

// Fills one template table of the document: the classes x1 + 1..x2, the template rows after
// vt_y.
void WordSaveSetka(DocTable &t, const Week &w, const TMas_St &mas_st, int x1, int x2, int vt_y,
                   int max_obs) {
    t.at(1, 1) = layout::bold(QStringLiteral("День"));
    t.at(1, 2) = layout::bold(layout::numero());
    t.setColumnWidth(1, DayColumnWidth);
    if (w.rowLayout) {
        t.setColumnWidth(2, NumberColumnWidth);
        for (int i = x1 + 1; i <= x2; ++i)
            t.at(1, i - x1 + 2) = layout::bold(w.header(i));
        int s = 2;
        for (int k = 1; k <= 7; ++k) {
            const int n = mas_st.st[1][k];
            if (n <= 0)
                continue;
            t.merge({s, 1, s + n - 1, 1});
            t.at(s, 1) = dayName(k, true);
            for (int j = 1; j <= n; ++j) {
                t.at(s + j - 1, 2) = layout::number(j);
                for (int i = x1 + 1; i <= x2; ++i)
                    t.at(s + j - 1, i - x1 + 2) = w.lesson(k, vt_y + j, i);
            }
            s += n;
        }
        return;
    }

    for (int j = 1; j <= max_obs; ++j)
        t.at(1, j + 2) = layout::number(j);
    int s = 2;
    const int c = x2 - x1;
    for (int k = 1; k <= 7; ++k) {
        if (mas_st.st[2][k] != 1)
            continue;
        t.merge({s, 1, s + c - 1, 1});
        t.at(s, 1) = dayName(k, true);
        for (int i = x1 + 1; i <= x2; ++i) {
            const int R = s + i - x1 - 1;
            t.at(R, 2) = layout::bold(w.header(i));
            for (int j = 1; j <= max_obs; ++j)
                t.at(R, j + 2) = w.lesson(k, vt_y + j, i);
        }
        s += c;
    }
}

// The classes and template rows of each table: one table of all classes, or the first-shift
// classes and then the second-shift classes, whose rows start after vt_sm_y.
struct TablePart {
    int firstClass;
    int lastClass;
    int vt_y;
};

QList<TablePart> tableParts(const Session &session) {
    const int klassvis = qMax(session.grid.klassvis(), 0);
    if (shiftTables(session) != ShiftTables::TwoTables)
        return {{1, klassvis, 0}};
    const int vt_x = qBound(0, session.vt_sm_x, klassvis);
    return {{1, vt_x, 0}, {vt_x + 1, klassvis, session.vt_sm_y}};
}

Week weekOf(const Session &session) {
    return {session, session.settings.classNamesInRow, session.settings.roomsToTemplateExport};
}

} // namespace

int TMas_St::max_obs() const {
    int largest = 0;
    for (int k = 1; k <= 7; ++k)
        largest = qMax(largest, st[1][k]);
    return largest;
}

TMas_St templateCounts(const Session &session, int firstClass, int lastClass, int vt_y) {
    TMas_St counts;
    const int classes = qMax(lastClass - firstClass + 1, 0);
    for (int k = 1; k <= 7; ++k) {
        const TMasRecord2 &lessons = session.Setka[k].SetkaMasUr;
        int last = 0;
        for (int r = session.max_ur; r > vt_y && last == 0; --r) {
            const QStringList cells = lessons.value(r);
            for (int i = firstClass; i <= lastClass; ++i) {
                if (!cells.value(i).isEmpty()) {
                    last = r - vt_y;
                    break;
                }
            }
        }
        counts.st[1][k] = last;
        counts.st[2][k] = last > 0 ? 1 : 0;
        counts.st[1][8] += last;
        counts.st[2][8] += last > 0 ? classes : 0;
    }
    return counts;
}

SheetLayout templateSheet(const Session &session) {
    SheetLayout sheet;
    sheet.name = QStringLiteral("Сетка");
    const Week w = weekOf(session);
    int smes_y = 0;
    for (const TablePart &part : tableParts(session)) {
        const TMas_St counts = templateCounts(session, part.firstClass, part.lastClass, part.vt_y);
        ExcelSaveSetka(sheet, w, counts, part.firstClass, part.lastClass, part.vt_y, smes_y,
                       counts.max_obs());
        // The next table goes below this one; in the column layout this table may run further
        // down than the offset of the row layout, and then the gap is kept instead.
        smes_y = counts.st[1][8] + 5;
        if (!w.rowLayout)
            smes_y = qMax(smes_y, sheet.borders.constLast().lastRow + SheetTableGap);
    }
    return sheet;
}

WordLayout templateDocument(const Session &session) {
    WordLayout doc;
    doc.landscape = !session.settings.portrait;
    const Week w = weekOf(session);
    for (const TablePart &part : tableParts(session)) {
        const TMas_St counts = templateCounts(session, part.firstClass, part.lastClass, part.vt_y);
        const int x1 = part.firstClass - 1;
        const int x2 = part.lastClass;
        DocTable table = w.rowLayout ? DocTable(counts.st[1][8] + 1, x2 - x1 + 2)
                                     : DocTable(counts.st[2][8] + 1, counts.max_obs() + 2);
        table.pointSize = 8;
        WordSaveSetka(table, w, counts, x1, x2, part.vt_y, counts.max_obs());
        doc.tables.append(std::move(table));
    }
    return doc;
}

} // namespace kranvel
