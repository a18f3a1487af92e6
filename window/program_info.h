#pragma once

namespace velmora {

// Window caption and the caption of the error box.
inline constexpr char AppTitle[] = "Velmora";

// Character height of the window's font (Arial), which controls use unless they set their own.
inline constexpr int WindowFontPixels = 12;

// Opened by a click on the maker's logo.
inline constexpr char MakerUrl[] = "https://www.velmora.example/math";

} // namespace velmora
