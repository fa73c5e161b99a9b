#pragma once

#include "editing/EntryOutcome.h"

#include <QStringView>

namespace kranvel {

struct Session;
class UserPrompts;

// The question asked before locking a lesson that clashes.
QString lockClashQuestion();

// BlokUrYachejka: locks lesson cell (i, j) whatever it holds; the focus goes to its room cell.
EntryOutcome BlokUrYachejka(Session &session, int i, int j);

// RazBlokUrYachejka: unlocks lesson cell (i, j); the focus goes back to it.
EntryOutcome RazBlokUrYachejka(Session &session, int i, int j);

// BlokUch: rez = 1 locks, rez = 2 unlocks every lesson whose teacher text has uch as its
// first or second name.
void BlokUch(Session &session, QStringView uch, int rez);

// BlokUrUchitel / RazBlokUrUchitel: lock / unlock every lesson of the teachers of cell (i, j)
// when it has a lesson and a teacher; the focus goes to its room / lesson cell.
EntryOutcome BlokUrUchitel(Session &session, int i, int j);
EntryOutcome RazBlokUrUchitel(Session &session, int i, int j);

// BlokUchNach: locks the lessons of the teachers of cell (i, j), asking first when one of
// them has a marked lesson (a clash, or in "выбранного учителя" two marked lessons in a row).
// Does nothing while "не выделять цветом" is ticked.
EntryOutcome BlokUchNach(Session &session, UserPrompts &prompts, int i, int j);

} // namespace kranvel
