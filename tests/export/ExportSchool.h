#pragma once

#include "model/Session.h"

#include <QDate>
#include <QTemporaryDir>

namespace kranvel::test {

// A workspace folder and a session over classes named "5а", "5б", "6а", ... (one name per
// column) whose grid has maxUr lesson rows, all empty. The target date is Wednesday,
// 3 September 2025.
struct ExportSchool {
    QTemporaryDir dir;
    Session session;

    explicit ExportSchool(int classes, int maxUr = 8) {
        session.adr = dir.path();
        session.max_ur = maxUr;
        session.grid.resize(maxUr, classes);
        for (int c = 1; c <= classes; ++c)
            session.grid.setHeader(c, className(c));
        session.targetDate = QDate(2025, 9, 3);
        session.editDate = session.targetDate;
        for (int k = 1; k <= 7; ++k) {
            session.Setka[k].SetkaMasUr = TMasRecord2(maxUr + 1, QStringList(classes + 1));
            session.Setka[k].SetkaMasKab = TMasRecord2(maxUr + 1, QStringList(classes + 1));
        }
    }

    static QString className(int column) {
        static const QString letters = QStringLiteral("аб");
        return QString::number(5 + (column - 1) / 2) + letters.at((column - 1) % 2);
    }

    // The lesson "у<row>.<column>" and the room "к<row>.<column>" in grid cell (row, column).
    void fill(int row, int column) {
        session.grid.cell(row, column).lesson = lessonAt(row, column);
        session.grid.cell(row, column).room = roomAt(row, column);
    }
    void fill(int firstRow, int lastRow, int firstColumn, int lastColumn) {
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = firstColumn; c <= lastColumn; ++c)
                fill(r, c);
        }
    }
    static QString lessonAt(int row, int column) {
        return QStringLiteral("у%1.%2").arg(row).arg(column);
    }
    static QString roomAt(int row, int column) {
        return QStringLiteral("к%1.%2").arg(row).arg(column);
    }
    // The text of the lesson cell of grid row row, class column column.
    static QString cellText(int row, int column) {
        return lessonAt(row, column) + QStringLiteral("\r\n") + roomAt(row, column);
    }

    // The template lesson (and room) of weekday day, row row, class column column.
    void fillTemplate(int day, int row, int column) {
        session.Setka[day].SetkaMasUr[row][column] = templateLesson(day, row, column);
        session.Setka[day].SetkaMasKab[row][column] = QStringLiteral("%1%2").arg(row).arg(column);
    }
    static QString templateLesson(int day, int row, int column) {
        return QStringLiteral("д%1у%2.%3").arg(day).arg(row).arg(column);
    }

    // The layout settings.
    void layout(bool rowLayout, bool secondShift, bool oneTable, int vt_x, int vt_y) {
        session.settings.classNamesInRow = rowLayout;
        session.settings.secondShift = secondShift;
        session.settings.shiftsInOneTable = oneTable;
        session.vt_sm_x = vt_x;
        session.vt_sm_y = vt_y;
    }

    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace kranvel::test
