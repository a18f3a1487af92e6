#pragma once

namespace velmora {

// Whether the desktop asks for high contrast, one source file for each platform: GNOME's
// accessibility setting (or a high-contrast GTK theme) on Linux, Windows' high-contrast mode, the
// browser's "more contrast" or forced colours in a page.
[[nodiscard]] bool desktopAsksForHighContrast();

} // namespace velmora
