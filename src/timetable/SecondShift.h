#pragma once

namespace kranvel {

class Database;
struct Session;

// Locks every cell of rows k1..k2, columns m1..m2 whose lesson text is empty.
void BlokYach(Session &session, int k1, int m1, int k2, int m2);

// Unlocks every cell of rows k1..k2, columns m1..m2.
void RazBlokYach(Session &session, int k1, int m1, int k2, int m2);

// Applies the second-shift division: with ind = 1 every cell is unlocked first (and the
// subject locks reapplied when chek_pderm = 1); when vt_sm_x > 0 and vt_sm_y > 0 the empty
// cells of rows 1..vt_sm_y in the second-shift columns are locked.
void VtorayaSmenaBlok(Session &session, int ind);

// The sliders of the division moved (TrackBar1: first-shift columns, TrackBar2: rows the
// second shift does not use): the value is stored as a setting and the division reapplied;
// the column slider also recounts the last used lessons. False when the write failed.
bool TrackBar1Change(Session &session, Database &db, int value);
bool TrackBar2Change(Session &session, Database &db, int value);

// After the grid was rebuilt: vt_sm_x is brought into 0 .. klassvis - 1 and vt_sm_y into
// 0 .. max_ur - 1, the ranges of their sliders, and a changed value is stored. False when
// the write failed.
bool fitSecondShift(Session &session, Database &db);

} // namespace kranvel
