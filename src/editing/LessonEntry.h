#pragma once

#include "editing/EntryOutcome.h"

#include <optional>

namespace kranvel {

class DayGrid;
struct GridCell;
struct Session;
class UserPrompts;

// The keys the grid's cells react to; every other key is Other. Left and Right are the
// arrows that leave the cell (an arrow that moves the text cursor is Other); Tab and Backtab
// go on and back in the order a day is typed in; Delete has emptied the cell.
enum class EntryKey { F4, F5, F8, F9, Up, Down, Enter, Left, Right, Tab, Backtab, Delete, Other };

// Whether an edit of a lesson cell starts the refresh: always for the keys that leave the
// cell and for Delete, otherwise unless the text is at most one character and the cell is
// unmarked.
bool refreshNeeded(EntryKey key, const GridCell &cell);

// The row of the nearest unlocked lesson cell above / below row i in column j, if any.
std::optional<int> visibleLessonAbove(const DayGrid &grid, int i, int j);
std::optional<int> visibleLessonBelow(const DayGrid &grid, int i, int j);

// The handlers below expect the view to have stored the texts of the cells in the grid.

// UrokKeyUp: a key released in lesson cell (i, j). F4/F5 lock, F8/F9 switch the display
// mode (the view then ticks the option with radio_but_click = 1), any other key refreshes
// the teachers, marks, subject locks and idle markers and may move to another cell: up,
// down, to the next shown lesson left or right, or (Tab, Backtab) on or back in the typing
// order.
EntryOutcome UrokKeyUp(Session &session, UserPrompts &prompts, EntryKey key, int i, int j);

// KabKeyUp: a key released in room cell (i, j). F4/F5 unlock, F8/F9 switch the display
// option as in the lesson cell above, Up/Down/Enter move in the column, Left/Right to the
// room beside, Tab/Backtab on or back in the typing order; the room clashes are recoloured.
EntryOutcome KabKeyUp(Session &session, EntryKey key, int i, int j);

// ListBox4DblClick: subject chosen from the subject pick list for cell (i, j).
EntryOutcome ListBox4DblClick(Session &session, UserPrompts &prompts, int i, int j,
                              const QString &subject);

// ListBox4DblClick for several lesson cells at once: subjects[k] put into cells[k] as the
// pick list puts it, then the checks run once for all of them.
void putSubjects(Session &session, UserPrompts &prompts, const QList<CellPos> &cells,
                 const QStringList &subjects);

// ListBox1DblClick: room chosen from the room pick list for cell (i, j).
EntryOutcome ListBox1DblClick(Session &session, int i, int j, const QString &room);

// RaspImgClick: click on the lock picture of cell (i, j): go to its room cell.
EntryOutcome RaspImgClick(Session &session, int i, int j);

} // namespace kranvel
