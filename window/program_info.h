#pragma once

namespace velmora {

// Window caption and the caption of the error box.
inline constexpr char AppTitle[] = "Velmora";

// Opened by a click on the maker's logo.
inline constexpr char MakerUrl[] = "https://www.velmora.example/math";

} // namespace velmora
