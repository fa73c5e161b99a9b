#pragma once

#include "editing/CellPos.h"

#include <functional>
#include <optional>

namespace kranvel {

struct Session;
class UserPrompts;

// Zamoroz: the click on the freeze toggle of row y. Freezing locks every cell of the row,
// asking first when it holds a marked, unlocked lesson; unfreezing unlocks the row, reapplies
// the subject locks to it without asking and then the second-shift division
// (VtorayaSmenaBlok(0), supplied by the caller). The teacher marks are redone afterwards
// (focusedLesson as for PoiskUchit). Returns false when the user cancelled.
bool Zamoroz(Session &session, UserPrompts &prompts, int y,
             const std::function<void()> &VtorayaSmenaBlok,
             std::optional<CellPos> focusedLesson = std::nullopt);

} // namespace kranvel
