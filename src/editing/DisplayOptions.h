#pragma once

#include "editing/EntryOutcome.h"

namespace kranvel {

struct Session;

// The options of the group "Показывать". The view ticks the option in
// session.displayMode, then calls its change handler.

// RBut2Click: marks the clashes, then goes to lesson cell (i, j) unless it is locked.
// Does nothing unless "совпадения" is ticked.
EntryOutcome RBut2Click(Session &session, int i, int j);

// RBut4Click: marks every lesson of the teacher of cell (i, j), then goes to it unless it
// is locked. Does nothing unless "выбранного учителя" is ticked.
EntryOutcome RBut4Click(Session &session, int i, int j);

// Change handlers of sRadioButton2 ("совпадения"), sRadioButton3 ("не выделять цветом")
// and sRadioButton4 ("выбранного учителя"): each starts from cell (1, 1). While
// radio_but_click is 1 (F8/F9 tick the option themselves) the first and the last do nothing.
EntryOutcome sRadioButton2Change(Session &session);
EntryOutcome sRadioButton3Change(Session &session);
EntryOutcome sRadioButton4Change(Session &session);

} // namespace kranvel
