#pragma once

#include <QPalette>

namespace velmora {

// The windows' colours when the desktop asks for high contrast: white text on black, the
// focus and the chosen item in bright cyan with black text, links yellow, what is unavailable
// green, as a high-contrast desktop theme draws them. The drawings that are pictures (the table,
// the Triangle, the Plot) keep their black ink on white, already the highest contrast.
[[nodiscard]] QPalette highContrastPalette();

// Turns the application's colours to highContrastPalette() when the desktop asks for it (on
// Windows its own high-contrast colours are already the application's, which the user chose);
// under the normal theme nothing changes. True when it did.
bool followDesktopContrast();

// Whether the application's colours are high contrast's (on Windows, the desktop's own).
[[nodiscard]] bool inHighContrast();

} // namespace velmora
