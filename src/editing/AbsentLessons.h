#pragma once

#include "editing/CellPos.h"

#include <QList>
#include <QStringList>

namespace kranvel {

class DayGrid;
struct GridCell;

// The first name of the cell's teacher text that is one of names (compared whole), or an
// empty text.
QString absentTeacherOf(const GridCell &cell, const QStringList &names);

// The lesson cells taught by one of names, row by row and in each row class by class.
QList<CellPos> lessonsOfTeachers(const DayGrid &grid, const QStringList &names);

} // namespace kranvel
