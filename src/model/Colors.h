#pragma once

#include <QtGlobal>

#include <array>

namespace kranvel {

// Colours are plain 32-bit ARGB values.
using Argb = quint32;

namespace colors {
inline constexpr Argb White = 0xFFFFFFFF;    // normal background, unmarked cell
inline constexpr Argb Black = 0xFF000000;    // normal text
inline constexpr Argb Red = 0xFFFF0000;      // room clash
inline constexpr Argb Grey = 0xFF7A7A7A;     // cell borders
inline constexpr Argb Active = 0xFF0061B0;   // active tab or weekday button
inline constexpr Argb Inactive = 0xFFE0E0E0; // inactive tab or weekday button
inline constexpr Argb PanelBorder = 0xFF717171;
inline constexpr Argb SG_zagol_fon = 0xFFE0E0E0;  // grid header and flat button fill
inline constexpr Argb SG_zagol_text = 0xFF2D2D2D; // grid header and flat button text
} // namespace colors

// Teacher colours; entry 0 (white) is the colour of a teacher who is not found.
inline constexpr std::array<Argb, 19> colorr = {
    0xFFFFFFFF, 0xFF1F3864, 0xFF8E4A4D, 0xFFD54A4D, 0xFF833C0B, 0xFFE0B083, 0xFFED7D31,
    0xFF806000, 0xFFE1D966, 0xFFE1C000, 0xFF385623, 0xFFA8D08D, 0xFF70AD47, 0xFF171717,
    0xFF767171, 0xFF7030A0, 0xFFCB9BE1, 0xFFC00000, 0xFFE17979,
};

// Red with the given alpha (0..255), the colour of the attention blink.
constexpr Argb GenerateRandomColor(int alpha) {
    return (Argb(alpha & 0xFF) << 24) | 0x00FF0000;
}

} // namespace kranvel
