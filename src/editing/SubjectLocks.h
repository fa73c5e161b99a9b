#pragma once

#include <QString>

namespace kranvel {

struct Session;
class UserPrompts;

// CheckList: applies the subject lock list (session.subjectLocks) to rows y1..y2, for item
// odna_stroka or, when it is -1, for every item. A ticked subject is locked wherever it
// stands; an unticked one is unlocked outside frozen rows. With ind = 1 a marked, unlocked
// lesson of a ticked subject is asked about first, and any answer but "Да" unticks the item
// (the view shows the new tick with chek_pderm = 0).
void CheckList(Session &session, UserPrompts &prompts, int ind, int y1, int y2, int odna_stroka);

// The index of the first item of the subject lock list named subject, or -1.
int subjectLockIndex(const Session &session, const QString &subject);

// After an edit of lesson cell (i, j): reapplies the lock item of its subject, asking.
void reapplySubjectLockOf(Session &session, UserPrompts &prompts, int i, int j);

// sCheckListBox1ChangeCheck: the tick of item index changed by the user.
void sCheckListBox1ChangeCheck(Session &session, UserPrompts &prompts, int index);

// N2 "Снять все блокировки": unticks every item and unlocks every cell of the grid; the
// frozen flags of the rows stay as they are.
void removeAllLocks(Session &session);

} // namespace kranvel
