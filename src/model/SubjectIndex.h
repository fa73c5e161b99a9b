#pragma once

#include "model/Session.h"

namespace kranvel {

// The subject index of a teaching load (rows: id, fio, color, then one cell per class):
// every distinct "\r"-terminated subject line in the order first met, with its teachers.
// Empty lines are skipped; text after a cell's last "\r" is not a subject.
TUchPredm buildSubjectIndex(const TMasRecord2 &mas_Nagruzka);

// The items of the subject lock list for an index: every subject, unticked, in Russian
// alphabetical order.
QList<SubjectLockItem> subjectLockItems(const TUchPredm &index);

} // namespace kranvel
