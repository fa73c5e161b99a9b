#include "export/DayLayout.h"

#include "export/LayoutCells.h"
#include "model/Session.h"
#include "timetable/LessonTotals.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

// Width of a column of lesson numbers in the document, in points.
constexpr double NumberColumnWidth = 24;
// Height of a shift's title row in the column layout of the worksheet, in points.
constexpr double ShiftTitleHeight = 30;
// Empty rows between the two tables of "две разные таблицы" in the worksheet.
constexpr int SheetTableGap = 3;

// What every table of the day reads.
struct Day {
    const DayGrid &grid;
    int max_ur;
    bool rowLayout; // "в строчку"
    QString title;  // DayName + " " + DateWords
    QString memo;

    // The lesson cell of grid row g, class column i.
    DocCell lesson(int g, int i) const {
        const GridCell &cell = grid.cell(g, i);
        return layout::lesson(cell.lesson, cell.room);
    }
};

// The offset of class column i's place in a table of kind reg: the second shift of a shared
// table sits one column (row) further on, the second table starts at its first class.
int shiftOf(int i, int vt_x, int reg) {
    if (reg == 1 && i >= vt_x + 1)
        return 1;
    if (reg == 2)
        return -vt_x;
    return 0;
}

// The grid row of lesson r of class column i: second-shift lessons start after vt_y rows.
int gridRow(int r, int i, int vt_x, int vt_y, int reg) {
    return (reg == 1 && i >= vt_x + 1) || reg == 2 ? r + vt_y : r;
}

// Writes one table of the day onto the worksheet: classes x1..x2, max_strok lesson lines,
// y_dop rows above it; reg is 0 (plain), 1 (both shifts) or 2 (the second-shift table).
void ExcelSaveRasp(SheetLayout &sheet, const Day &d, int x1, int x2, int max_strok, int vt_x,
                   int vt_y, int x_dop, int y_dop, int reg) {
    DocTable &t = sheet.cells;
    if (d.rowLayout) {
        const int W = x2 - x1 + x_dop + 2;
        t.at(y_dop + 1, 1) = layout::bold(d.title);
        t.merge({y_dop + 1, 1, y_dop + 1, W});
        t.at(y_dop + 2, 1) = layout::bold(layout::numero());
        if (reg == 1)
            t.at(y_dop + 2, vt_x + 2) = layout::bold(layout::numero());
        for (int i = x1; i <= x2; ++i)
            t.at(y_dop + 2, i + 1 + shiftOf(i, vt_x, reg)) = layout::bold(d.grid.header(i));
        for (int r = 1; r <= max_strok; ++r) {
            const int y = y_dop + 2 + r;
            t.at(y, 1) = layout::number(r);
            if (reg == 1)
                t.at(y, vt_x + 2) = layout::number(r);
            for (int i = x1; i <= x2; ++i) {
                const int g = gridRow(r, i, vt_x, vt_y, reg);
                if (g <= d.max_ur)
                    t.at(y, i + 1 + shiftOf(i, vt_x, reg)) = d.lesson(g, i);
            }
        }
        sheet.borders.append({y_dop + 1, 1, y_dop + 2 + max_strok, W});
        return;
    }

    const int H = max_strok + 1;
    t.at(y_dop + 1, 2) =
        layout::bold(reg == 1 ? d.title + QStringLiteral("\r\nПервая смена") : d.title);
    t.merge({y_dop + 1, 2, y_dop + 1, H});
    if (reg == 1) {
        t.setRowHeight(y_dop + 1, ShiftTitleHeight);
        const int T = y_dop + vt_x + 3;
        t.at(T, 2) = layout::bold(d.title + QStringLiteral("\r\nВторая смена"));
        t.merge({T, 2, T, H});
        t.setRowHeight(T, ShiftTitleHeight);
    }
    t.at(y_dop + 2, 1) = layout::bold(layout::numero());
    for (int p = 1; p <= max_strok; ++p)
        t.at(y_dop + 2, p + 1) = layout::number(p);
    for (int i = x1; i <= x2; ++i) {
        const int R = i + y_dop + 2 + shiftOf(i, vt_x, reg);
        t.at(R, 1) = layout::bold(d.grid.header(i));
        for (int p = 1; p <= max_strok; ++p) {
            const int g = gridRow(p, i, vt_x, vt_y, reg);
            if (g <= d.max_ur)
                t.at(R, p + 1) = d.lesson(g, i);
        }
    }
    sheet.borders.append({y_dop + 1, 1, y_dop + (x2 - x1) + 3 + x_dop, H});
}

// Fills one table of the document: the classes x1 + 1..x2, max_strok lesson lines; reg as in
// ExcelSaveRasp.
void WordSaveRasp(DocTable &t, const Day &d, int x1, int x2, int max_strok, int vt_x, int vt_y,
                  int reg) {
    if (d.rowLayout) {
        const int W = reg == 1 ? x2 - x1 + 2 : x2 - x1 + 1;
        const int L = max_strok + 3;
        t.merge({1, 1, 1, W});
        t.merge({L, 1, L, W});
        t.at(1, 1) = layout::bold(d.title, true, 14);
        t.at(2, 1) = layout::bold(layout::numero());
        t.setColumnWidth(1, NumberColumnWidth);
        if (reg == 1) {
            t.at(2, vt_x + 2) = layout::bold(layout::numero());
            t.setColumnWidth(vt_x + 2, NumberColumnWidth);
        }
        t.at(L, 1) = layout::plain(d.memo);
        for (int i = x1 + 1; i <= x2; ++i)
            t.at(2, i + 1 + shiftOf(i, vt_x, reg)) = layout::bold(d.grid.header(i));
        for (int q = 1; q <= max_strok; ++q) {
            t.at(q + 2, 1) = layout::number(q);
            if (reg == 1)
                t.at(q + 2, vt_x + 2) = layout::number(q);
            for (int i = x1 + 1; i <= x2; ++i) {
                const int g = gridRow(q, i, vt_x, vt_y, reg);
                if (g <= d.max_ur)
                    t.at(q + 2, i + 1 + shiftOf(i, vt_x, reg)) = d.lesson(g, i);
            }
        }
        return;
    }

    const int F = max_strok + 1;
    const int D = x2 - x1;
    const int M = reg == 1 ? D + 4 : D + 3;
    t.merge({1, 1, 1, F});
    t.merge({M, 1, M, F});
    t.at(1, 1) =
        layout::bold(reg == 1 ? d.title + QStringLiteral("\r\nПервая смена") : d.title, true, 14);
    t.at(2, 1) = layout::bold(layout::numero());
    for (int q = 1; q <= max_strok; ++q)
        t.at(2, q + 1) = layout::number(q);
    if (reg == 1) {
        t.merge({vt_x + 3, 1, vt_x + 3, F});
        t.at(vt_x + 3, 1) = layout::bold(d.title + QStringLiteral("\r\nВторая смена"), true, 14);
    }
    t.at(M, 1) = layout::plain(d.memo);
    for (int i = x1 + 1; i <= x2; ++i) {
        const int row = i + 2 + shiftOf(i, vt_x, reg);
        t.at(row, 1) = layout::bold(d.grid.header(i));
        for (int q = 1; q <= max_strok; ++q) {
            const int g = gridRow(q, i, vt_x, vt_y, reg);
            if (g <= d.max_ur)
                t.at(row, q + 1) = d.lesson(g, i);
        }
    }
}

Day dayOf(const Session &session, const QDate &date) {
    return {session.grid, session.grid.rowCount(), session.settings.classNamesInRow,
            day(date) + QLatin1Char(' ') + DataSlov(date), session.grid.note};
}

int classCount(const Session &session) {
    return qMax(session.grid.klassvis(), 0);
}

} // namespace

ExportRows exportRows(const Session &session) {
    const QStringList numbers = MaxStrokRasp(session).split(QLatin1Char(';'));
    ExportRows rows;
    rows.max_strok = numbers.value(0).toInt();
    rows.max_strok2 = numbers.value(1).toInt();
    rows.dop = numbers.value(2).toInt();
    return rows;
}

ShiftTables shiftTables(const Session &session) {
    if (!session.settings.secondShift || session.vt_sm_x < 1 || session.vt_sm_y < 1)
        return ShiftTables::Plain;
    return session.settings.shiftsInOneTable ? ShiftTables::OneTable : ShiftTables::TwoTables;
}

SheetLayout daySheet(const Session &session, const QDate &date) {
    SheetLayout sheet;
    sheet.name = day(date) + QLatin1Char(' ') + DateShort(date);
    const Day d = dayOf(session, date);
    const ExportRows rows = exportRows(session);
    const int klassvis = classCount(session);
    const int vt_x = qBound(0, session.vt_sm_x, klassvis);
    const int vt_y = session.vt_sm_y;
    switch (shiftTables(session)) {
    case ShiftTables::Plain:
        ExcelSaveRasp(sheet, d, 1, klassvis, rows.max_strok, vt_x, vt_y, rows.dop, 0, 0);
        break;
    case ShiftTables::OneTable:
        ExcelSaveRasp(sheet, d, 1, klassvis, rows.max_strok, vt_x, vt_y, rows.dop, 0, 1);
        break;
    case ShiftTables::TwoTables: {
        ExcelSaveRasp(sheet, d, 1, vt_x, rows.max_strok, vt_x, vt_y, rows.dop, 0, 0);
        // Below the first table; in the column layout the first table may run further down
        // than the offset of the row layout, and then the gap is kept instead.
        int y_dop = rows.max_strok + 5;
        if (!d.rowLayout)
            y_dop = qMax(y_dop, sheet.borders.constFirst().lastRow + SheetTableGap);
        ExcelSaveRasp(sheet, d, vt_x + 1, klassvis, rows.max_strok2, vt_x, vt_y, rows.dop, y_dop,
                      2);
        break;
    }
    }
    return sheet;
}

WordLayout dayDocument(const Session &session, const QDate &date) {
    WordLayout doc;
    doc.landscape = !session.settings.portrait;
    const Day d = dayOf(session, date);
    const ExportRows rows = exportRows(session);
    const int klassvis = classCount(session);
    const int vt_x = qBound(0, session.vt_sm_x, klassvis);
    const int vt_y = session.vt_sm_y;
    const auto table = [&doc](int rowCount, int columnCount) -> DocTable & {
        doc.tables.append(DocTable(rowCount, columnCount));
        doc.tables.last().pointSize = 11;
        return doc.tables.last();
    };
    const ShiftTables mode = shiftTables(session);
    if (mode == ShiftTables::TwoTables) {
        if (d.rowLayout) {
            WordSaveRasp(table(rows.max_strok + 3, vt_x + 1), d, 0, vt_x, rows.max_strok, vt_x,
                         vt_y, 0);
            WordSaveRasp(table(rows.max_strok2 + 3, klassvis - vt_x + 1), d, vt_x, klassvis,
                         rows.max_strok2, vt_x, vt_y, 2);
        } else {
            WordSaveRasp(table(vt_x + 3, rows.max_strok + 1), d, 0, vt_x, rows.max_strok, vt_x,
                         vt_y, 0);
            WordSaveRasp(table(klassvis - vt_x + 3, rows.max_strok2 + 1), d, vt_x, klassvis,
                         rows.max_strok2, vt_x, vt_y, 2);
        }
        return doc;
    }
    const int reg = mode == ShiftTables::OneTable ? 1 : 0;
    DocTable &t = d.rowLayout ? table(rows.max_strok + 3, klassvis + 1 + rows.dop)
                              : table(klassvis + 3 + rows.dop, rows.max_strok + 1);
    WordSaveRasp(t, d, 0, klassvis, rows.max_strok, vt_x, vt_y, reg);
    return doc;
}

} // namespace kranvel
