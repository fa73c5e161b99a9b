#pragma once

#include "model/Colors.h"

#include <QList>
#include <QString>

namespace kranvel {

// Font style bytes of a lesson cell: bold is a normal cell, bold + strike-out a locked one.
inline constexpr quint8 StyleBold = 1;
inline constexpr quint8 StyleLocked = 9;

// Everything one crossing of a lesson row and a class column shows.
struct GridCell {
    QString lesson;  // subject, at most 20 characters
    QString room;    // room, at most 10 characters
    QString teacher; // teacher names resolved from the load, "A" or "A, B"
    Argb background = colors::White;
    Argb lessonColor = colors::Black;
    Argb roomColor = colors::Black;
    quint8 style = StyleBold;
    QString lockLabel; // the lesson text at the moment of locking
    bool idleShown = false;
    QString idleCount;

    bool locked() const { return style == StyleLocked; }
    bool marked() const { return background != colors::White; }
};

// Per-row state: the freeze toggle.
struct GridRow {
    bool frozen = false;
};

// The grid of one school day: rows 0..rowCount (row 0 holds the class headers),
// columns 0..klassvis (column 0 exists but holds nothing).
class DayGrid {
public:
    static constexpr int MaxLessonRows = 16;
    static constexpr int LessonMaxLength = 20;
    static constexpr int RoomMaxLength = 10;

    // Lesson rows as built (max_ur at the last build); 0 before the first build.
    int rowCount() const { return m_rows; }
    // Class columns as built; -1 before the first build.
    int klassvis() const { return m_columns; }
    bool isBuilt() const { return m_columns >= 0; }

    // Reshapes to rows x columns; cells that exist in both shapes keep their state.
    void resize(int rows, int columns);

    GridCell &cell(int row, int column);
    const GridCell &cell(int row, int column) const;

    QString header(int column) const { return m_headers.value(column); }
    void setHeader(int column, const QString &text);

    GridRow &row(int row) { return m_rowStates[row]; }
    const GridRow &row(int row) const { return m_rowStates.at(row); }

    // The day's note (several lines joined by "\n").
    QString note;

    // Lock and unlock one lesson cell.
    void lock(int row, int column);
    void unlock(int row, int column);

    // Cell addresses carried by the cell elements: the tag and the "row;column" hint.
    static int tag(int row, int column) { return (row + 100) * 1000 + 100 + column; }
    static int rowOfTag(int tag) { return tag / 1000 - 100; }
    static int columnOfTag(int tag) { return tag % 1000 - 100; }
    static QString address(int row, int column);
    static bool parseAddress(const QString &address, int *row, int *column);

private:
    int index(int row, int column) const { return row * (m_columns + 1) + column; }

    int m_rows = 0;
    int m_columns = -1;
    QList<GridCell> m_cells;
    QStringList m_headers;
    QList<GridRow> m_rowStates{GridRow()};
};

} // namespace kranvel
