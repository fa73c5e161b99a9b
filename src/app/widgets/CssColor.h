#pragma once

#include "model/Colors.h"

#include <QString>

namespace kranvel {

// The colour as a style sheet writes it: "#RRGGBB" (the alpha is dropped).
QString cssColor(Argb argb);

} // namespace kranvel
